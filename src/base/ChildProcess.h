#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A program started from an argument list, never through a shell: the first argument names the program
// (looked up on PATH), every other reaches it as one argument of its own, whatever it holds. Standard
// input, output and error are /dev/null unless a pipe is asked for.
// A process nobody waited for is reaped in the background, so none is left a zombie.
class ChildProcess {
 public:
  struct Options {
    // A pipe the caller writes the child's standard input into.
    bool RedirectInput = false;
    // A pipe the caller reads the child's standard output from.
    bool RedirectOutput = false;
    // A pipe the caller reads the child's standard error from.
    bool RedirectError = false;
    // The child leads a process group of its own, so that KillTree reaches everything it started.
    bool NewProcessGroup = false;
    // The folder the child starts in; empty: this process's current folder.
    std::string WorkingDirectory;
    // The child is killed (SIGKILL) when the thread that started it ends, the end of this process by a
    // kill included, so that nothing it shows outlives the program. Start it on a thread that lasts as
    // long as the process, such as the frame's.
    bool EndsWithParent = false;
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
  // What the child has written to its output so far, waiting for at least one byte; empty once the
  // child has closed it.
  std::string ReadOutput();
  // As ReadOutput, but gives nothing as soon as `wake` (a descriptor of the caller's own, an eventfd)
  // turns readable, so a reader can be stopped though another process still holds the pipe's other end.
  std::string ReadOutput(int wake);
  // Closes this end of the output pipe; call once no thread reads it.
  void CloseOutput();
  // The same for the child's error output. Read the two from different threads: a child that fills
  // one pipe while nobody reads it stops.
  std::string ReadErrorToEnd();
  // Waits for the child to end: its exit code, or -1 when a signal ended it.
  int WaitForExit();
  // As WaitForExit, but gives up after `timeout`: nullopt while the child still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // Ends the child (SIGKILL) and waits for it.
  void Kill();
  // Ends the child's whole process group (it must have been started with NewProcessGroup), also what
  // is left of it after the child itself exited, and waits for the child.
  void KillTree();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int error_ = -1;
  bool group_ = false;
  bool exited_ = false;
  int exitCode_ = -1;
};

}  // namespace base
