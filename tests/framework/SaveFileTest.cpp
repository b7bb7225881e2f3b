/*
 * Checks how a singleton is saved as encrypted JSON and read back, using a small Diary type with
 * numbers, text, a list and a map. Saving turns the listed fields into JSON, adds the mark [END],
 * encrypts the text and writes it behind its length; loading goes the same way back. The fixture
 * starts the engine and sets a fixed key and IV, since saving without a key throws.
 */
#include "framework/data/Crypt.h"
#include "framework/data/SavableSingleton.h"
#include "support/GameTest.h"

namespace urchin::test {

// Outside the unnamed namespace, since its name is its file's name.
struct Diary : SavableSingleton<Diary> {
  struct Page {
    static void Fields(auto& self, auto field) { field("text", self.text); }
    std::string text;
  };

  // self is a template parameter, so one list serves both for reading a const object and for
  // filling a mutable one. The order here is the order of the keys in the JSON.
  static void Fields(auto& self, auto field) {
    field("coin", self.coin);
    field("share", self.share);
    field("price", self.price);
    field("isOpen", self.isOpen);
    field("pages", self.pages);
    field("counts", self.counts);
  }

  int64_t coin = 5;
  float share = 0.1f;
  Decimal price{"1.50"};
  bool isOpen = false;
  std::vector<Page> pages;
  std::map<std::string, int> counts;
};

namespace {

struct SaveFileTest : GameTest {
  SaveFileTest() { NewRun(); }

  // Acts as a quit and a new start: objects in memory go and files stay, so the next Instance()
  // has to read from disk.
  void NewRun() {
    StopEngine();
    StartEngine();
    SocialConfig::Instance().AesKey = "0123456789abcdef0123456789ABCDEF";
    SocialConfig::Instance().AesIV = "fedcba9876543210FEDCBA9876543210";
  }
  std::filesystem::path File() const { return DataFolder() / "Database/urchin.test.Diary.json"; }
};

TEST_F(SaveFileTest, TheCipherGivesTheKnownAnswer) {
  const std::string plain = R"({"name":"うに","coin":12345,"x":1}[END])";
  const std::string cipher = "gt44itBBagDkgIR8LDSIxKXHqi/6lhlWYIxP8td1lBZYAcvA1yWRZQrJ8vPwBj0YxtI9GJKp5RMzCqbIk43NOg==";
  EXPECT_EQ(Crypt::Encrypt(plain), cipher);
  // The plain text has 41 bytes, and 23 zero bytes fill it up to two blocks of 32. They remain
  // after decryption. The 96 bytes below are three whole blocks and come back without any filling.
  EXPECT_EQ(Crypt::Decrypt(cipher), plain + std::string(64 - plain.size(), '\0'));
  const std::string wholeBlocks(96, 'a');
  EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt(wholeBlocks)), wholeBlocks);
}

TEST_F(SaveFileTest, NothingIsSavedWithoutAKey) {
  SocialConfig::Instance().AesKey.clear();
  EXPECT_THROW(Diary::Save(), Error);
  EXPECT_FALSE(exists(File()));
}

TEST_F(SaveFileTest, SinglesAreWidenedAndDecimalsWrittenAsText) {
  // The float nearest to 0.1 shows its extra digits once it is widened to a double. As text, the
  // decimal keeps the last zero of 1.50.
  EXPECT_EQ(JsonMapper::ToJson(Diary()),
            R"({"coin":5,"share":0.10000000149011612,"price":"1.50","isOpen":false,"pages":[],"counts":{}})");
  // A key that is missing from the JSON leaves the member at its default.
  EXPECT_EQ(JsonMapper::ToObject<Diary>(R"({"share":0.5})").coin, 5);
  EXPECT_THROW(JsonMapper::ToObject<Diary>(R"({"price":"cheap"})"), Error);
}

TEST_F(SaveFileTest, AnObjectComesBackInTheNextRunUntilItIsReset) {
  Diary& diary = Diary::Instance();
  EXPECT_FALSE(exists(File()));
  diary.coin = 5'000'000'000;
  diary.isOpen = true;
  // The text holds the end mark itself, so a reader that cut at the first mark would lose the
  // rest. The coins above need more than 32 bits.
  diary.pages = {{"うに[END]のつづき"}};
  diary.counts["うに"] = 3;
  const std::string saved = JsonMapper::ToJson(diary);
  Diary::Save();

  const std::string bytes = ReadFile(File()).value();
  const size_t length = bytes.size() - 2;
  // The length is written seven bits at a time, lowest first, with 128 added to a byte that
  // another one follows: 300 gives 172 and 2. This two-byte form fits lengths from 128 to 16383.
  EXPECT_EQ(bytes.substr(0, 2), (std::string{static_cast<char>(length % 128 + 128), static_cast<char>(length / 128)}));
  EXPECT_EQ(bytes.substr(2), Crypt::Encrypt(saved + "[END]"));

  NewRun();
  EXPECT_EQ(JsonMapper::ToJson(Diary::Instance()), saved);
  Diary::Reset();
  // Reset leaves the object already loaded as it is; the defaults return with the next run.
  EXPECT_TRUE(Diary::Instance().isOpen);
  NewRun();
  EXPECT_FALSE(Diary::Instance().isOpen);
}

TEST_F(SaveFileTest, AnUnreadableFileIsAnErrorAndStaysUntouched) {
  const auto framed = [](const std::string& text) { return static_cast<char>(text.size()) + text; };
  // These are an empty file, a length of 127 with four bytes behind it, a length that does not
  // end, text that is not Base64, less than a whole block, a missing end mark and broken JSON.
  // Saving must throw instead of overwriting them.
  for (const std::string& bytes : {std::string(),
                                   std::string("\x7f"
                                               "AAAA"),
                                   std::string(9, '\xff'), framed("????"), framed("AAAA"), framed(Crypt::Encrypt("{}")),
                                   framed(Crypt::Encrypt("{oops[END]"))}) {
    WriteFileAtomically(File(), bytes);
    EXPECT_THROW(Diary::Save(), Error) << bytes;
    EXPECT_EQ(ReadFile(File()), bytes);
  }
}

}  // namespace
}  // namespace urchin::test
