#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace urchin::test {

/// Another program's hold on a database file, which lasts as long as this object. It holds for root too.
class LockedFile {
 public:
  enum class Hold {
    Reading,  ///< A read transaction: others can read, and write, but not commit.
    Writing,  ///< Others can still read the file.
    Whole,    ///< Others can neither read nor write it.
  };

  LockedFile(const std::filesystem::path& file, Hold hold);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };
  std::unique_ptr<sqlite3, Close> connection;
};

}  // namespace urchin::test
