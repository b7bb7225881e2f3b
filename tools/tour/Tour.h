#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "support/Driver.h"

namespace urchin::test {

/// One walk through some screens, in a game of its own. Write one with TOUR(Name) { ... }.
class Tour : public Driver {
 public:
  using Factory = std::unique_ptr<Tour> (*)();

  static std::map<std::string, Factory>& All();

  virtual void Walk() = 0;
  /// Writes <out>/<name>.png, and complains of any visible text that does not fit its place.
  void Shot(std::string_view name);

  std::filesystem::path out;  ///< When empty, the screens are only checked.
  int complaints = 0;
};

}  // namespace urchin::test

#define TOUR(Name)                                                                                          \
  struct Name##Tour : Tour {                                                                                \
    void Walk() override;                                                                                   \
  };                                                                                                        \
  static const auto listed##Name =                                                                          \
      Tour::All().emplace(#Name, []() -> std::unique_ptr<Tour> { return std::make_unique<Name##Tour>(); }); \
  void Name##Tour::Walk()
