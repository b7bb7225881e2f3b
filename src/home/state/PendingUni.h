#pragma once

#include <cstdint>

namespace urchin {

/// What stands on a cell of the field. The numbers are those of the local save.
enum class UniKind { Urchin = 0, Material = 1, Ad = 2 };

/// One object of the field as the local save keeps it.
struct PendingUni {
  int id = 0;
  int num = 0;
  int level = 0;
  int64_t rest = 0;  ///< The growth units that its level still takes.
  UniKind kind = UniKind::Urchin;
};

}  // namespace urchin
