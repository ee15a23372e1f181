#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace base {

// A program started from an argument list, never through a shell: the first argument names the program
// (looked up on PATH), every other reaches it as one argument of its own, whatever it holds. Standard
// input and output are /dev/null unless a pipe is asked for; standard error is always /dev/null.
// A process nobody waited for is reaped in the background, so none is left a zombie.
class ChildProcess {
 public:
  struct Options {
    // A pipe the caller writes the child's standard input into.
    bool RedirectInput = false;
    // A pipe the caller reads the child's standard output from.
    bool RedirectOutput = false;
  };

  // Throws std::system_error with the reason (ENOENT: no such program) when it cannot start.
  ChildProcess(const std::vector<std::string>& arguments, Options options);
  explicit ChildProcess(const std::vector<std::string>& arguments) : ChildProcess(arguments, Options{}) {}
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Id() const { return pid_; }
  // Writes all of `data` to the child's input; false once the child no longer reads it.
  bool Write(std::string_view data);
  // Closes the child's input, so it reads its end.
  void CloseInput();
  // Everything the child writes to its output until it closes it (usually by exiting).
  std::string ReadOutputToEnd();
  // Waits for the child to end: its exit code, or -1 when a signal ended it.
  int WaitForExit();
  // Ends the child (SIGKILL) and waits for it.
  void Kill();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
};

}  // namespace base
