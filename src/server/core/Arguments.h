#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace urchin::server {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();

/// Reads plain decimal digits within the bounds; refuses anything else.
int ParseInt(std::string_view text, int min = 0, int max = kMaxInt);

/// The pieces between separators; an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Reads a list of number pairs such as "12,3:40,1".
std::vector<std::pair<int, int>> ParsePairs(std::string_view text, char betweenPairs, char withinPair);

/// A view of one request's form fields. Reading a field that is missing or malformed refuses the command.
class Arguments {
 public:
  using Fields = std::multimap<std::string, std::string>;

  explicit Arguments(const Fields& _fields) : fields(_fields) {}

  bool Has(const std::string& name) const { return fields.contains(name); }
  std::string_view Text(const std::string& name) const;
  int Int(const std::string& name, int min = 0, int max = kMaxInt) const { return ParseInt(Text(name), min, max); }

 private:
  const Fields& fields;
};

}  // namespace urchin::server
