/*
 * Gives every test of the server its own temporary data folder and a real GameServer on it, which
 * commands reach as HTTP posts. Send adds the session id of whoever signed in last; Ok and Refuses
 * build on it and turn the reply into JSON or a verdict. Time comes from a value in the fixture,
 * so it moves only when a test changes it. DumpDatabase goes past the server and reads the
 * database file directly, which lets Refuses compare the rows before and after a command.
 */
#include "server/ServerTest.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>

namespace urchin::test {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp overwrites the X's in place, so the string ends up naming the folder.
  std::string pattern = std::filesystem::temp_directory_path() / "urchin-server-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

template <class Sender>
Response Exchange(const std::string& url, Sender send) {
  // Splits the URL into host and path: the path starts at "/mb/", which the URL has to contain,
  // since substr throws when it is missing.
  const size_t pathStart = url.find("/mb/");
  httplib::Client client(url.substr(0, pathStart));
  client.set_tcp_nodelay(true);
  client.set_url_encode(false);
  const httplib::Result result = send(client, url.substr(pathStart));
  return result ? Response{result->status, result->body} : Response{};
}

std::vector<std::string> Cells(sqlite3* database, const std::string& sql) {
  std::vector<std::string> cells;
  const auto collect = [](void* into, int count, char** values, char**) {
    // SQLite keeps these values only for the length of the call, so they are copied; returning 0
    // asks for the next row.
    auto& all = *static_cast<std::vector<std::string>*>(into);
    all.insert(all.end(), values, values + count);
    return 0;
  };
  if (sqlite3_exec(database, sql.c_str(), collect, &cells, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
  return cells;
}

}  // namespace

Response Post(const std::string& url, const Form& form) {
  return Exchange(url, [&](httplib::Client& client, const std::string& path) {
    return client.Post(path, httplib::Params(form.begin(), form.end()));
  });
}

Response Get(const std::string& url) {
  return Exchange(url, [](httplib::Client& client, const std::string& path) { return client.Get(path); });
}

std::vector<int> Column(const Json& list, const char* key) {
  std::vector<int> values;
  for (const Json& record : list) values.push_back(Int(record.at(key)));
  return values;
}

std::string RequestKey(int serial) { return fmt::format("{:032x}", serial); }

Form Gains(const std::string& unis, int coin, const std::string& materials) {
  return {{"add_unis", unis}, {"add_coin", std::to_string(coin)}, {"add_materials", materials}};
}

ServerTest::ServerTest() : dataDir(MakeTemporaryFolder()) { Restart(); }

ServerTest::~ServerTest() {
  // The server has to be gone before the folder it writes to is removed.
  server.reset();
  std::filesystem::remove_all(dataDir);
}

void ServerTest::Restart() {
  server.reset();
  // The clock is read on the server's threads, so now has to be atomic. The seed is the same each
  // time, so a restarted server begins its draws from the start.
  server.emplace(server::ServerOptions{.dataDir = dataDir,
                                       .contentDir = contentDir,
                                       .clock = [this] { return now.load(); },
                                       .seed = 1,
                                       .durable = false});
}

void ServerTest::SignIn(const PlayerSeed& player) {
  userId = player.Create(dataDir, contentDir, now);
  sessionId = Ok("top/title", {{"user_id", userId}})["session_id"];
}

void ServerTest::Register() {
  const Json reply = Ok("top/register", {{"name", "うに 太郎"}});
  userId = reply.at("user_id");
  sessionId = reply.at("session_id");
}

Response ServerTest::Send(const std::string& command, Form form) const {
  // emplace leaves a session_id that is already in the form, so a test can send another one.
  if (!sessionId.empty()) form.emplace("session_id", sessionId);
  return Post(server->BaseUrl() + command, form);
}

Json ServerTest::Ok(const std::string& command, const Form& form) const {
  const Response response = Send(command, form);
  // No answer at all has status 0 and throws as well.
  if (response.status != 200)
    throw std::runtime_error(command + ": " + std::to_string(response.status) + response.body);
  return Json::parse(response.body);
}

::testing::AssertionResult ServerTest::Refuses(const std::string& command, const Form& form) const {
  const std::string before = DumpDatabase();
  const auto [status, body] = Send(command, form);
  const auto failure = [&] {
    return ::testing::AssertionFailure() << command << " " << ::testing::PrintToString(form);
  };
  if (status != 501 || !body.starts_with("<p>") || !body.ends_with("</p>"))
    return failure() << " gave " << status << body;
  if (DumpDatabase() != before) return failure() << " changed the database";
  return ::testing::AssertionSuccess();
}

std::string ServerTest::DumpDatabase() const {
  sqlite3* database = nullptr;
  sqlite3_open_v2((dataDir / "server.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
  std::string dump;
  for (const std::string& table : Cells(database, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    for (const std::string& cell : Cells(database, "SELECT * FROM " + table)) dump += table + ":" + cell + "\n";
  }
  return dump;
}

}  // namespace urchin::test
