// Content that lacks an id which players hold: named, with its players, and the server will not start on it.

#include <gmock/gmock.h>

#include <fstream>

#include "server/ServerTest.h"
#include "server/content/ContentCheck.h"
#include "server/storage/PlayerStore.h"
#include "support/ChildProcess.h"

namespace urchin::test {
namespace {

using server::Content;
using server::GoodType;
using server::PlayerStore;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using HeldIdsTest = ServerTest;

template <class Row>
int DropLast(server::Table<Row>& table) {
  // Read before the row goes, because the caller needs the id for the message it expects.
  const int id = table.rows.back().id;
  table.rows.pop_back();
  return id;
}

/// Gives the player one of the last good in that table.
template <GoodType type, auto table>
void HoldLast(const Content& content, PlayerStore& player) {
  // The table is a pointer to a member of Content, so one template serves every kind of good that
  // lies in a table.
  player.Add({type, (content.*table).rows.back().id});
}

template <auto table>
int DropLastOf(Content& content) {
  // Fixes the table at compile time, which leaves a plain function that fits the Drop pointer in a
  // case.
  return DropLast(content.*table);
}

// The counterpart for kinds that have two cases. One holds the last id and the other the first, so
// that neither case disturbs the other.
template <class Row>
int DropFirst(server::Table<Row>& table) {
  const int id = table.rows.front().id;
  table.rows.erase(table.rows.begin());
  return id;
}

// Sets up the holds of all cases in one database, then drops one id at a time and compares with
// the same list of held ids. A case must therefore hold an id that no other case drops, or the
// report would name more players than expected.
TEST_F(HeldIdsTest, EachKindOfIdThatPlayersHoldIsNamedWhenTheContentLacksIt) {
  using Hold = void (*)(const Content&, PlayerStore&);
  using Drop = int (*)(Content&);
  struct Case {
    std::string kind;  ///< Empty when what the player has is no hold on the id.
    Hold hold;
    Drop drop;
    int holders = 1;
  };
  const Case cases[] = {
      {"species", [](const Content& c, PlayerStore& p) { p.Save(server::OwnedUni{c.species.rows.back().id}); },
       [](Content& c) { return DropLast(c.species); }},
      {"extract",
       [](const Content& c, PlayerStore& p) {
         // Changes the extract in the loaded profile, so that the rest is saved back as it was.
         server::Profile profile = p.LoadProfile();
         profile.extract = c.extracts.rows.back().id;
         p.Save(profile);
       },
       [](Content& c) { return DropLast(c.extracts); }},
      {"boss", [](const Content& c, PlayerStore& p) { p.AddDefeat(c.bosses.rows.back().id); },
       [](Content& c) { return DropLast(c.bosses); }},
      {"boss",
       [](const Content& c, PlayerStore& p) {
         // A battle under way holds its boss, even though the player has not defeated it.
         p.Save(server::Battle{c.bosses.rows.front().id, 1});
       },
       [](Content& c) { return DropFirst(c.bosses); }},
      {"quest", [](const Content& c, PlayerStore& p) { p.AddClaim(c.questChains[0].steps[0].id); },
       [](Content& c) {
         // A claimed step must stay in the content although the player is done with it.
         const int id = c.questChains[0].steps[0].id;
         c.questChains[0].steps.erase(c.questChains[0].steps.begin());
         return id;
       }},
      {"item", HoldLast<GoodType::Item, &Content::items>, DropLastOf<&Content::items>},
      {"material", HoldLast<GoodType::Material, &Content::materials>, DropLastOf<&Content::materials>, 2},
      {"gods", HoldLast<GoodType::Gods, &Content::gods>, DropLastOf<&Content::gods>},
      {"summon", HoldLast<GoodType::Summon, &Content::summons>, DropLastOf<&Content::summons>},
      {"ticket", HoldLast<GoodType::Ticket, &Content::tickets>, DropLastOf<&Content::tickets>},
      {"aura", [](const Content& c, PlayerStore& p) { p.AddAura(c.auras.rows.back().id, 1); },
       [](Content& c) { return DropLast(c.auras); }},
      {"summon",
       [](const Content& c, PlayerStore& p) {
         // A present still waiting in the box holds its good until its limit.
         p.AddPresent({GoodType::Summon, c.summons.rows.front().id}, "", p.Now() + kDay);
       },
       [](Content& c) { return DropFirst(c.summons); }},
      {"",  // A present that has expired is never given.
       [](const Content& c, PlayerStore& p) {
         // The limit equals the time at which the ids are gathered, which is the edge: it already
         // counts as expired.
         p.AddPresent({GoodType::Aura, c.auras.rows.front().id}, "", p.Now());
       },
       [](Content& c) { return DropFirst(c.auras); }},
      {"",  // Used up.
       [](const Content& c, PlayerStore& p) {
         const server::Good item{GoodType::Item, c.items.rows.front().id};
         p.Add(item);
         // The good was owned once, but a count back at nothing is no hold.
         EXPECT_TRUE(p.TryTake(item));
       },
       [](Content& c) { return DropFirst(c.items); }},
  };

  const Content sound = Content::Load(contentDir);
  server::Database database(dataDir, false);
  server::Accounts accounts(database);
  for (const Case& c : cases) {
    for (int i = 0; i < c.holders; ++i) {
      // Every holder is a newly registered account, so the two for the material are counted as 2
      // players.
      PlayerStore player(database, accounts.Register("げみん").key, now);
      c.hold(sound, player);
    }
  }
  const std::vector<server::HeldId> held = accounts.HeldIds(now);
  // With nothing dropped there must be no finding, or the comparisons below would mean little.
  EXPECT_THAT(server::FindDroppedIds(sound, held), IsEmpty());
  for (const Case& c : cases) {
    Content content = sound;
    const int id = c.drop(content);
    const std::string players = c.holders == 1 ? "1 player" : std::to_string(c.holders) + " players";
    if (c.kind.empty()) {
      EXPECT_THAT(server::FindDroppedIds(content, held), IsEmpty());
    } else {
      // The report must hold exactly one line, with kind, id and number of players, and nothing
      // about the ids of the other cases.
      EXPECT_THAT(server::FindDroppedIds(content, held),
                  ElementsAre(c.kind + " " + std::to_string(id) + " (" + players + ")"));
    }
  }
}

/// The built content, but for its last aura; the pictures are shared.
std::filesystem::path ContentWithoutTheLastAura(const std::filesystem::path& built, const std::filesystem::path& into) {
  // The target has to exist first, since copying creates just the last folder of a path.
  std::filesystem::create_directories(into);
  std::filesystem::copy(built / "tables", into / "tables");
  std::filesystem::copy(built / "stories", into / "stories");
  std::filesystem::create_directory_symlink(built / "pictures", into / "pictures");
  // The stream is a temporary and closes with this statement, before the same file is written anew
  // below.
  Json auras = Json::parse(std::ifstream(into / "tables/auras.json"));
  auras.erase(auras.size() - 1);
  std::ofstream(into / "tables/auras.json") << auras.dump();
  return into;
}

TEST_F(HeldIdsTest, TheServerWillNotStartOnContentThatLacksWhatAPlayerHolds) {
  const std::filesystem::path lacking = ContentWithoutTheLastAura(contentDir, dataDir / "content");
  SignIn(Player());
  // Stops the server inside the test, so that the child process has the data folder to itself.
  server.reset();
  const auto start = [&] {
    ChildProcess process("urchin-server", {"--data-dir", dataDir, "--content-dir", lacking});
    // The first line is either the address or the complaint. Waiting for it keeps the signal from
    // arriving before the server has decided whether to start.
    process.WaitFor("\n");
    return std::pair(process.Finish(SIGTERM), process.Output());
  };
  EXPECT_EQ(start().first, 0);  // Nobody has the aura yet.

  Player().WithAura(15).Create(dataDir, contentDir, now);
  // This player has the aura twice but counts once, so the message says 2 players and not 3.
  Player().WithAura(15).WithAura(15).Create(dataDir, contentDir, now);
  const auto [status, output] = start();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, HasSubstr("the content lacks what players hold: aura 15 (2 players)"));
}

}  // namespace
}  // namespace urchin::test
