#pragma once

#include <functional>
#include <string>

#include "engine/core/Delegate.h"

namespace urchin {

/// The one way to write to the local database. Another program may hold the file for a moment, as a backup or a sync
/// program does: a write that finds it busy is tried again on the following frames, for up to five seconds of them,
/// so that the wait freezes no frame and a minimised game waits on once it is restored. Writes take their turns in
/// the order that they came.
///
/// A file still held after that, or a write that fails otherwise, stops the game for good with the panel that names
/// the file; what waits then gets its `orElse`, and so does every write after it.
class PatientWrite {
 public:
  /// `write` runs whole at every try, so it must leave nothing behind when it throws (a Transaction sees to that).
  /// `then` runs once it has succeeded, at once or on a later frame; `orElse` once it has failed for good. A reply that
  /// lacks a key, found at the first try, is the caller's error, as it would be without the file. Returns whether it
  /// was written at once.
  static bool Run(std::string what, std::function<void()> write, Action then, Action orElse = {});

  /// Some write waits for the file. Closing waits for it too.
  static bool IsWaiting();
  /// A write is tried again; the statements that it runs have been logged at its first try.
  static bool IsRetrying();
};

}  // namespace urchin
