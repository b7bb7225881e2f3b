#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace urchin::test {

/// One of the project's own executables, running as a real process. It is killed with this object at the latest.
class ChildProcess {
 public:
  /// `program` is a name in bin/. `environment` holds NAME=value entries that overrule this process's own.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               std::vector<std::string> environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Reads the process's output until `text` has appeared in it. False when it ends or the time runs out first.
  bool WaitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(60));
  /// Standard output and standard error so far.
  const std::string& Output() const { return output; }
  /// Sends the signal, if one is given, and waits for the end. Returns the exit code, or minus the fatal signal.
  int Finish(int signal = 0);

  pid_t Id() const { return id; }

 private:
  pid_t id = 0;
  int pipe = -1;
  std::string output;
};

/// A figure in kilobytes from a process's status, such as "VmRSS" or, for the peak, "VmHWM".
int64_t MemoryOf(pid_t process, std::string_view field);
/// The seconds of processor time that all threads of a process have used so far, in user and in system mode.
double ProcessorTimeOf(pid_t process);

}  // namespace urchin::test
