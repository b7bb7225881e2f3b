#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace urchin {

/// A fault in code or data. The frame loop catches it at the handler it called, logs it and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs an error that escaped from `where` and tells the engine's error observer.
void ReportError(std::string_view where, const std::exception& error);

/// Runs a handler so that its failure cannot take the rest of the frame with it.
template <class Handler>
void Guarded(std::string_view where, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(where, error);
  }
}

}  // namespace urchin
