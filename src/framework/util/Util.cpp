/*
 * Gathers helpers for input events, weighted draws, fitting and rewriting text, and free storage.
 * Rich text goes through RewriteTags, which splits at a tag's opening and lets a callback decide
 * what each following piece becomes. The fitting helpers work by trial: they change the Text, ask
 * it whether it fits and go on from the answer, so they leave it altered.
 */
#include "framework/util/Util.h"

#include <fmt/format.h>

#include <filesystem>
#include <numeric>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace urchin {
namespace {

/// Puts in the place of each `opening` and the text up to the next one what `rewrite` makes of that text.
template <class Rewrite>
std::string RewriteTags(std::string_view text, std::string_view opening, Rewrite rewrite) {
  const std::vector<std::string_view> pieces = Split(text, opening);
  // The first piece stands before any opening, so it is copied untouched.
  std::string result(pieces.front());
  for (const std::string_view piece : std::span(pieces).subspan(1)) result += rewrite(piece);
  return result;
}

// Drops the tag's value up to its bracket: "20>Hi" gives "Hi". A piece with no bracket is kept
// whole, so an unclosed tag loses only its opening.
std::string_view AfterTag(std::string_view piece) {
  const size_t end = piece.find('>');
  return end == std::string_view::npos ? piece : piece.substr(end + 1);
}

}  // namespace

void Util::AddButtonEvent(Button& button, Action callback) {
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(callback));
}

// The returned entry is the handle by which RemoveEventListener finds this one listener again.
Util::Listener Util::AddEventListener(Node& target, PointerEvent eventID, Action callback) {
  return target.GetOrAdd<EventTrigger>().Add(eventID, std::move(callback));
}

void Util::RemoveEventListener(Node& target, const Listener& entry) {
  EventTrigger* trigger = target.TryGet<EventTrigger>();
  if (!trigger) return;
  // Entries are compared by pointer identity, so an equal callback added separately stays.
  std::erase_if(trigger->triggers,
                [entry](const Listener& other) { return entry ? other == entry : checkEvent(other); });
}

std::string Util::GetUniImage(std::string_view filename, int rank) {
  // Rank 1 has no suffix here, while the icon of rank 1 ends in "_a". Ranks 2 and 3 share the
  // icon's names.
  return rank == 1 ? fmt::format("{}.png", filename) : GetUniIconImage(filename, rank);
}

std::string Util::GetUniIconImage(std::string_view filename, int rank) {
  constexpr std::string_view kRankLetters = "abc";
  if (rank < 1 || rank > std::ssize(kRankLetters)) return "";
  return fmt::format("{}_{}.png", filename, kRankLetters[rank - 1]);
}

// Walks the running sum until it passes the draw. With weights 1 and 3, a draw of 0 gives index 0
// and draws of 1 to 3 give index 1. An entry of weight 0 leaves the sum as it was and is never
// chosen ahead of others. The sum is built in 64 bits so that it cannot wrap before it is limited
// to int.
int Util::GetProbResult(std::span<const int> probs) {
  const int draw = Random::Shared().Range(0, Saturate<int>(std::accumulate(probs.begin(), probs.end(), int64_t{0})));
  int64_t total = 0;
  for (int i = 0; i < std::ssize(probs); ++i) {
    total += probs[i];
    if (draw < total) return i;
  }
  return 0;
}

// Stops at size 1 even if the text is still too tall, so the loop ends.
void Util::FitText(Text& text) {
  while (text.FontSize() > 1 && text.PreferredHeight() > text.node().size.y) text.SetFontSize(text.FontSize() - 1);
}

// Searches by halves for the largest number of folder letters that still fits. A path without a
// folder is left as it is, since only the folder may be shortened.
void Util::FitPath(Text& text, const std::filesystem::path& file) {
  text.SetText(file.string());
  if (!text.Overflows()) return;
  const std::string folder = file.parent_path().string();
  if (folder.empty()) return;
  const std::string name = std::string(1, std::filesystem::path::preferred_separator) + file.filename().string();
  // Where each letter of the folder begins, so that a cut never splits one.
  std::vector<size_t> starts;
  for (std::string_view rest = folder; !rest.empty(); TakeCharacter(rest))
    starts.push_back(folder.size() - rest.size());
  starts.push_back(folder.size());
  // Splits the kept letters between both ends, the odd one going to the front: of 10 letters,
  // keeping 5 leaves the first 3 and the last 2.
  const auto shortened = [&](size_t kept) {
    const size_t head = (kept + 1) / 2;
    const size_t tail = starts.size() - 1 - kept / 2;
    return fmt::format("{}…{}{}", folder.substr(0, starts[head]), folder.substr(starts[tail]), name);
  };
  // Keeping `low` letters of the folder fits, keeping `high` does not.
  size_t low = 0;
  // All letters are known not to fit from the test above. Keeping none is assumed to fit and never
  // tried, so a very long file name can still overflow.
  size_t high = starts.size() - 1;
  while (high - low > 1) {
    const size_t kept = std::midpoint(low, high);
    text.SetText(shortened(kept));
    (text.Overflows() ? high : low) = kept;
  }
  // The last trial may have been one that overflowed, so the best length is set again.
  text.SetText(shortened(low));
}

std::string Util::ConvertRichTextToText(std::string_view str) {
  std::string text(str);
  // Tags without a value are removed by exact match; those with one need the search for their
  // closing bracket below.
  for (const char* tag : {"<b>", "</b>", "<i>", "</i>", "</size>", "</color>"}) text = ReplaceAll(text, tag, "");
  return RewriteTags(RewriteTags(text, "<size=", AfterTag), "<color=", AfterTag);
}

// With a maximum of 30, "<size=40>" becomes "<size=30>" and "<size=20>" stays. A tag that is
// unclosed or has no whole number is put back unchanged. The unclosed case must return before
// `substr(end)`, which would throw for npos.
std::string Util::GetLimitSizeText(std::string_view str, int maxSize) {
  return RewriteTags(str, "<size=", [maxSize](std::string_view piece) {
    const size_t end = piece.find('>');
    const std::optional<int> size = ParseNumber<int>(piece.substr(0, end));
    if (end == std::string_view::npos || !size) return fmt::format("<size={}", piece);
    return fmt::format("<size={}{}", std::min(*size, maxSize), piece.substr(end));
  });
}

std::string Util::WithoutQuoting(std::string text) {
  std::erase_if(text, [](char c) { return c == ';' || c == '\'' || c == '*' || c == '"'; });
  return text;
}

std::string Util::WithFullWidthTaboos(std::string text) {
  constexpr std::pair<std::string_view, std::string_view> kTaboos[] = {{"SELECT", "ＳＥＬＥＣＴ"},
                                                                       {"UPDATE", "ＵＰＤＡＴＥ"},
                                                                       {"INSERT", "ＩＮＳＥＲＴ"},
                                                                       {"DELETE", "ＤＥＬＥＴＥ"},
                                                                       {"select", "ｓｅｌｅｃｔ"},
                                                                       {"update", "ｕｐｄａｔｅ"},
                                                                       {"insert", "ｉｎｓｅｒｔ"},
                                                                       {"delete", "ｄｅｌｅｔｅ"},
                                                                       {"'", "’"},
                                                                       {"\"", "”"},
                                                                       {" ", "\u3000"},
                                                                       {",", "，"}};
  // No full-width form contains a later entry of the table, so the order of the pairs does not
  // affect the result. Words are also replaced inside longer ones.
  for (const auto& [taboo, fullWidth] : kTaboos) text = ReplaceAll(text, taboo, fullWidth);
  return text;
}

int64_t Util::GetStorageAvailableMbAndroid() {
  constexpr uintmax_t kMegabyte = uintmax_t{1024} * 1024;
  // Counts whole megabytes, rounded down. This overload of std::filesystem::space throws if the
  // folder cannot be queried.
  return Saturate<int64_t>(std::filesystem::space(Engine::Instance().DataFolder()).available / kMegabyte);
}

uint64_t Util::SeedFromClock() { return Engine::Instance().Now().ticks; }

}  // namespace urchin
