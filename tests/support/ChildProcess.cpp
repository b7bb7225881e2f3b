/*
 * Runs a program from the folder of the current executable and gathers what it prints through one
 * pipe. The constructor starts it, WaitFor reads the pipe until a text turns up, and Finish reads
 * on to the end and collects the exit status once. Nothing reads the pipe between those calls, so
 * a process that prints a lot can block until one of them runs.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace urchin::test {
namespace {

// The pointers lead into texts, which has to outlive them unchanged; the null ends the list, as
// posix_spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  arguments.insert(arguments.begin(), path);
  // This process's own entries come last, since a lookup takes the first match and the given ones
  // are to win.
  for (char** own = environ; *own; ++own) environment.emplace_back(*own);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure =
      posix_spawn(&id, path.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this end stays open here, reading would never report the end of the output.
  close(ends[1]);
  pipe = ends[0];
  if (failure == 0) return;
  // The destructor does not run after a throwing constructor.
  close(pipe);
  throw std::runtime_error("cannot start " + path);
}

ChildProcess::~ChildProcess() {
  if (id != 0) Finish(SIGKILL);
  close(pipe);
}

bool ChildProcess::WaitFor(std::string_view text, std::chrono::milliseconds limit) {
  using Stopwatch = std::chrono::steady_clock;
  for (const auto deadline = Stopwatch::now() + limit; output.find(text) == std::string::npos;) {
    // Rounded up, so that 0.4 ms left waits 1 ms and does not count as run out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Stopwatch::now()).count();
    pollfd readable{pipe, POLLIN, 0};
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) return false;
    char bytes[4096];
    const ssize_t count = read(pipe, bytes, sizeof bytes);
    if (count <= 0) return false;
    output.append(bytes, count);
  }
  return true;
}

int ChildProcess::Finish(int signal) {
  if (id == 0) throw std::logic_error("the process has ended already");
  if (signal != 0) kill(id, signal);
  // No output holds a zero byte, so this reads to the end; a process that will not end is then killed.
  WaitFor(std::string_view("\0", 1));
  // This changes nothing for a process that has exited, and its id cannot belong to another yet,
  // because it stays taken until waitpid.
  kill(id, SIGKILL);
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  // Exit code 3 gives 3, and a death by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int64_t MemoryOf(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // Skips the field's name and its colon; stoll then passes the blanks and stops before the
    // unit.
    if (line.starts_with(field)) return std::stoll(line.substr(field.size() + 1));
  }
  throw std::runtime_error(fmt::format("process {} reports no {}", process, field));
}

double ProcessorTimeOf(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  std::getline(stat, line);
  // The name in brackets may hold spaces; the user and system times are the 12th and 13th fields after it.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < 11; ++i) fields >> field;
  long long user = 0;
  long long system = 0;
  if (!(fields >> user >> system)) throw std::runtime_error(fmt::format("process {} reports no times", process));
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace urchin::test
