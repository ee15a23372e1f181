#include "base/ChildProcess.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace base {
namespace {

void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Both ends close on exec: the child gets its end only through the dup2 of the file actions, so no
// other child started meanwhile holds it open.
void MakePipe(int (&fds)[2]) {
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
}

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, Options options) {
  if (arguments.empty()) throw std::system_error(EINVAL, std::generic_category(), "no program");
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* fd : {&input[0], &input[1], &output[0], &output[1]}) Close(*fd);
  };
  try {
    if (options.RedirectInput) MakePipe(input);
    if (options.RedirectOutput) MakePipe(output);
  } catch (...) {
    closeAll();
    throw;
  }
  SpawnActions actions;
  if (options.RedirectInput)
    ::posix_spawn_file_actions_adddup2(actions.Get(), input[0], STDIN_FILENO);
  else
    ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (options.RedirectOutput)
    ::posix_spawn_file_actions_adddup2(actions.Get(), output[1], STDOUT_FILENO);
  else
    ::posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The child's chatter would land in our terminal.
  ::posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int error = ::posix_spawnp(&pid_, argv[0], actions.Get(), nullptr, argv.data(), environ);
  // The child's ends are the child's now.
  Close(input[0]);
  Close(output[1]);
  if (error != 0) {
    closeAll();
    pid_ = -1;
    throw std::system_error(error, std::generic_category(), arguments.front());
  }
  input_ = input[1];
  output_ = output[0];
}

ChildProcess::~ChildProcess() {
  Close(input_);
  Close(output_);
  if (pid_ < 0 || exited_) return;
  std::thread([pid = pid_] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool ChildProcess::Write(std::string_view data) {
  if (input_ < 0) return false;
  // A child that stopped reading would end this process with SIGPIPE: hold the signal back on this
  // thread while writing, and swallow the one the write raised.
  sigset_t pipeSignal;
  sigset_t before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  bool written = true;
  while (!data.empty()) {
    const ssize_t count = ::write(input_, data.data(), data.size());
    if (count > 0) {
      data.remove_prefix(static_cast<std::size_t>(count));
    } else if (count < 0 && errno != EINTR) {
      written = false;
      break;
    }
  }
  if (!written && errno == EPIPE) {
    const timespec now{};
    while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return written;
}

void ChildProcess::CloseInput() {
  Close(input_);
}

std::string ChildProcess::ReadOutputToEnd() {
  std::string text;
  char buffer[4096];
  while (output_ >= 0) {
    const ssize_t read = ::read(output_, buffer, sizeof buffer);
    if (read > 0) {
      text.append(buffer, static_cast<std::size_t>(read));
    } else if (read == 0 || errno != EINTR) {
      Close(output_);
    }
  }
  return text;
}

int ChildProcess::WaitForExit() {
  if (exited_ || pid_ < 0) return exitCode_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      exited_ = true;
      return exitCode_;
    }
  }
  exited_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return exitCode_;
}

void ChildProcess::Kill() {
  if (exited_ || pid_ < 0) return;
  // The pid is ours until we reap it, so it cannot name another process yet.
  ::kill(pid_, SIGKILL);
  WaitForExit();
}

}  // namespace base
