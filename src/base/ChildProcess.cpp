#include "base/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

class SpawnAttributes {
 public:
  SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* Get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

std::string ReadToEnd(int& fd) {
  std::string text;
  char buffer[4096];
  while (fd >= 0) {
    const ssize_t read = ::read(fd, buffer, sizeof buffer);
    if (read > 0) {
      text.append(buffer, static_cast<std::size_t>(read));
    } else if (read == 0 || errno != EINTR) {
      Close(fd);
    }
  }
  return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, Options options) {
  if (arguments.empty()) throw std::system_error(EINVAL, std::generic_category(), "no program");
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  int error[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* fd : {&input[0], &input[1], &output[0], &output[1], &error[0], &error[1]}) Close(*fd);
  };
  try {
    if (options.RedirectInput) MakePipe(input);
    if (options.RedirectOutput) MakePipe(output);
    if (options.RedirectError) MakePipe(error);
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
  if (options.RedirectError)
    ::posix_spawn_file_actions_adddup2(actions.Get(), error[1], STDERR_FILENO);
  else  // The child's chatter would land in our terminal.
    ::posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!options.WorkingDirectory.empty())
    ::posix_spawn_file_actions_addchdir_np(actions.Get(), options.WorkingDirectory.c_str());
  SpawnAttributes attributes;
  if (options.NewProcessGroup) {
    ::posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(attributes.Get(), 0);
  }

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int failed = ::posix_spawnp(&pid_, argv[0], actions.Get(), attributes.Get(), argv.data(), environ);
  // The child's ends are the child's now.
  Close(input[0]);
  Close(output[1]);
  Close(error[1]);
  if (failed != 0) {
    closeAll();
    pid_ = -1;
    throw std::system_error(failed, std::generic_category(), arguments.front());
  }
  input_ = input[1];
  output_ = output[0];
  error_ = error[0];
  group_ = options.NewProcessGroup;
}

ChildProcess::~ChildProcess() {
  Close(input_);
  Close(output_);
  Close(error_);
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
  return ReadToEnd(output_);
}

std::string ChildProcess::ReadOutput() {
  char buffer[4096];
  while (output_ >= 0) {
    const ssize_t read = ::read(output_, buffer, sizeof buffer);
    if (read > 0) return std::string(buffer, static_cast<std::size_t>(read));
    if (read == 0 || errno != EINTR) Close(output_);
  }
  return {};
}

std::string ChildProcess::ReadOutput(int wake) {
  while (output_ >= 0) {
    pollfd watched[2] = {{output_, POLLIN, 0}, {wake, POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    if (watched[1].revents != 0) return {};
    if (watched[0].revents != 0) return ReadOutput();
  }
  return {};
}

void ChildProcess::CloseOutput() {
  Close(output_);
}

std::string ChildProcess::ReadErrorToEnd() {
  return ReadToEnd(error_);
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

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (exited_ || pid_ < 0) return exitCode_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped == pid_) {
      exited_ = true;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return exitCode_;
    }
    if (reaped < 0 && errno != EINTR) {
      exited_ = true;
      return exitCode_;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

void ChildProcess::KillTree() {
  if (pid_ < 0) return;
  // The group is named by the child's pid; Linux hands out no pid that still names a group, so after
  // the child is reaped this reaches only what it left behind.
  if (group_) ::kill(-pid_, SIGKILL);
  Kill();
}

void ChildProcess::Kill() {
  if (exited_ || pid_ < 0) return;
  // The pid is ours until we reap it, so it cannot name another process yet.
  ::kill(pid_, SIGKILL);
  WaitForExit();
}

}  // namespace base
