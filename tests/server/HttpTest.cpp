// The server as a program on a port: pictures, limits, stopping and being killed.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "server/ServerTest.h"
#include "support/ChildProcess.h"

namespace urchin::test {
namespace {

using HttpTest = ServerTest;

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// A connection that says exactly what it is given and stays open.
class RawConnection {
 public:
  // The socket already exists here, because members are initialised before the constructor's body
  // runs.
  explicit RawConnection(const std::string& url) {
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(PortOf(url))), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(socketHandle); }

  std::string StatusOf(const std::string& request) const {
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the whole
    // test program with SIGPIPE.
    send(socketHandle, request.data(), request.size(), MSG_NOSIGNAL);
    // Room for just the 12 characters up to the status: "HTTP/1.1 404" gives "404". If the
    // connection closes early the blanks remain, and they match no status.
    std::string line(std::string_view("HTTP/1.1 200").size(), ' ');
    recv(socketHandle, line.data(), line.size(), MSG_WAITALL);
    return line.substr(line.size() - 3);
  }

 private:
  int socketHandle = socket(AF_INET, SOCK_STREAM, 0);
};

/// The urchin-server executable, once it has said where it listens.
struct ServerProcess : ChildProcess {
  explicit ServerProcess(const std::filesystem::path& dataDir)
      : ChildProcess("urchin-server", {"--data-dir", dataDir}) {
    // The address is in the first line, so it can be read only after that line has ended.
    EXPECT_TRUE(WaitFor("\n"));
    baseUrl = Output().substr(0, Output().find('\n'));
  }

  std::string baseUrl;
};

TEST_F(HttpTest, ServesPicturesAndNothingOutsideTheirFolder) {
  const Response picture = Get(server->BaseUrl() + "data/boss/boss01.png");
  EXPECT_EQ(picture.status, 200);
  EXPECT_EQ(picture.body.size(), std::filesystem::file_size(contentDir / "pictures/boss/boss01.png"));

  // An absolute path. Joined to a folder with std::filesystem it would replace the folder, so this
  // picture must be refused although it exists.
  const std::string outside = std::filesystem::canonical(contentDir / "pictures/boss/boss01.png");
  for (const std::string& path :
       {std::string("data"), std::string("data/boss"), std::string("data/boss/boss99.png"),
        std::string("data/../tables/gacha.json"), std::string("data/../pictures/boss/boss01.png"),
        std::string("data/%2e%2e/pictures/boss/boss01.png"), "data/" + outside}) {
    EXPECT_EQ(Get(server->BaseUrl() + path).status, 404) << path;
  }
  EXPECT_EQ(Send("user/cheat").status, 404);
}

TEST_F(HttpTest, RefusesABodyThatIsTooLargeOrOfUnknownSize) {
  EXPECT_EQ(Send("top/register", {{"name", std::string(9000, 'a')}}).status, 413);
  const std::string head = "POST /mb/top/register HTTP/1.1\r\n";
  // No body follows in either request, so the server has to answer from the headers alone.
  EXPECT_EQ(RawConnection(server->BaseUrl()).StatusOf(head + "Transfer-Encoding: chunked\r\n\r\n"), "411");
  // The length given here is that of the packed body and says nothing about its size once
  // unpacked.
  EXPECT_EQ(RawConnection(server->BaseUrl()).StatusOf(head + "Content-Length: 9\r\nContent-Encoding: gzip\r\n\r\n"),
            "411");
}

TEST_F(HttpTest, StopsAtOnceThoughAClientKeepsItsConnection) {
  const RawConnection connection(server->BaseUrl());
  // The answer shows that the server has taken up the connection, which then stays open and idle.
  ASSERT_EQ(connection.StatusOf("GET /mb/data/none.png HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"), "404");
  const auto start = std::chrono::steady_clock::now();
  // Stopping must not wait for the client to hang up.
  server.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HttpTest, WillNotShareAPortWithAnotherServer) {
  const server::ServerOptions options{.dataDir = dataDir, .contentDir = contentDir, .port = PortOf(server->BaseUrl())};
  // If both sockets allowed the port to be reused, the second server could start without an error
  // and take some of the other's requests.
  EXPECT_THROW(server::GameServer{options}, std::runtime_error);
}

TEST_F(HttpTest, RacingRequestsCannotSpendTheSameCansTwice) {
  // Enough for one draw, so of eight requests at once one may succeed. Each reply adds its
  // has_money, which makes the sum the number of draws.
  SignIn(Player().WithMoney(5));
  std::atomic<int> draws = 0;
  {
    // The threads are joined at the end of this block, so the sum is final when it is checked.
    std::vector<std::jthread> racers;
    for (int i = 0; i < 8; ++i) racers.emplace_back([&] { draws += Int(Ok("gacha/exec")["has_money"]); });
  }
  EXPECT_EQ(draws, 1);
}

TEST_F(HttpTest, AKilledServerComesBackWithEveryAnsweredCommandWhole) {
  Register();
  server.reset();
  Form save = Gains("1,1", 10, "1,1");
  // Post sends the form as it is, so the session must be put in by hand. It has to stay valid
  // across all the restarts below.
  save["session_id"] = sessionId;

  constexpr int kKills = 3;
  std::atomic<int> answered = 0;
  for (int round = 1; round <= kKills; ++round) {
    // Declared before the player thread, so it is destroyed after that thread has been joined.
    ServerProcess process(dataDir);
    ASSERT_THAT(process.baseUrl, ::testing::MatchesRegex("http://127.0.0.1:[0-9]+/mb/"));
    std::atomic<bool> isPlaying = true;
    const std::jthread player([&] {
      while (Post(process.baseUrl + "user/save", save).status == 200) ++answered;
      // Ends the wait below if the server stops answering too soon; otherwise the test would hang.
      isPlaying = false;
    });
    while (isPlaying && answered < 20 * round) std::this_thread::yield();
    // SIGKILL cannot be caught, so the server gets no chance to finish or tidy up. The player's
    // next request fails, and its loop ends.
    process.Finish(SIGKILL);
  }
  ASSERT_GE(answered, 20 * kKills);
  // After the last kill the server must still start on the data and stop in good order.
  EXPECT_EQ(ServerProcess(dataDir).Finish(SIGTERM), 0);

  Restart();
  const Json home = Home();
  const int saved = Int(home["owns"][0]["count"]);
  EXPECT_GE(saved, answered);
  EXPECT_LE(saved, answered + kKills);  // A kill may fall between a commit and its answer.
  // Each save brings 10 coins and one material along with its count, so 61 saves must mean 610
  // coins and 61 materials. A save stored in part would break the ratio.
  EXPECT_EQ(Int(home["user"]["coin"]), 10 * saved);
  EXPECT_EQ(Int(home["own_materials"][0]["count"]), saved);
}

}  // namespace
}  // namespace urchin::test
