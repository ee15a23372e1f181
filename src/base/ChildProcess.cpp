#include "base/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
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

// posix_spawnp with the pipes' ends (or /dev/null) as the standard streams. 0, or the errno.
int Spawn(pid_t& pid, std::vector<char*>& argv, const ChildProcess::Options& options, int input, int output,
          int error) {
  SpawnActions actions;
  if (input >= 0)
    ::posix_spawn_file_actions_adddup2(actions.Get(), input, STDIN_FILENO);
  else
    ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output >= 0)
    ::posix_spawn_file_actions_adddup2(actions.Get(), output, STDOUT_FILENO);
  else
    ::posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (error >= 0)
    ::posix_spawn_file_actions_adddup2(actions.Get(), error, STDERR_FILENO);
  else  // The child's chatter would land in our terminal.
    ::posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!options.WorkingDirectory.empty())
    ::posix_spawn_file_actions_addchdir_np(actions.Get(), options.WorkingDirectory.c_str());
  SpawnAttributes attributes;
  if (options.NewProcessGroup) {
    ::posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(attributes.Get(), 0);
  }
  return ::posix_spawnp(&pid, argv[0], actions.Get(), attributes.Get(), argv.data(), environ);
}

// The program as posix_spawnp finds it: a name with a slash as it is, else the first executable file of
// that name on PATH (the system's default path without one). Empty when there is none.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* variable = std::getenv("PATH");
  std::string_view path = variable ? variable : "/bin:/usr/bin";
  for (;;) {
    const std::size_t colon = path.find(':');
    std::string folder(path.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string_view::npos) return {};
    path.remove_prefix(colon + 1);
  }
}

// The child's end of one standard stream: the pipe's end, else /dev/null. Only calls that are safe
// between fork and exec.
bool Attach(int end, int stream, int nullMode) {
  const int fd = end >= 0 ? end : ::open("/dev/null", nullMode);
  return fd >= 0 && ::dup2(fd, stream) >= 0;
}

// As Spawn, but the child asks the kernel to kill it when its parent ends, and ends at once if that
// has happened already (between the fork and the ask). An exec that fails says why through a
// close-on-exec pipe: nothing read means the program runs. 0, or the errno.
int SpawnEndingWithParent(pid_t& pid, std::vector<char*>& argv, const ChildProcess::Options& options,
                          int input, int output, int error) {
  const std::string program = FindProgram(argv[0]);
  if (program.empty()) return ENOENT;
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t parent = ::getpid();
  pid = ::fork();
  if (pid < 0) {
    const int failed = errno;
    ::close(report[0]);
    ::close(report[1]);
    return failed;
  }
  if (pid == 0) {
    ::close(report[0]);
    int failed = 0;
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    if (!Attach(input, STDIN_FILENO, O_RDONLY) || !Attach(output, STDOUT_FILENO, O_WRONLY) ||
        !Attach(error, STDERR_FILENO, O_WRONLY) ||
        (!options.WorkingDirectory.empty() && ::chdir(options.WorkingDirectory.c_str()) != 0) ||
        (options.NewProcessGroup && ::setpgid(0, 0) != 0)) {
      failed = errno;
    } else {
      ::execve(program.c_str(), argv.data(), environ);
      failed = errno;
    }
    (void)!::write(report[1], &failed, sizeof failed);
    ::_exit(127);
  }
  ::close(report[1]);
  int failed = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &failed, sizeof failed);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got != static_cast<ssize_t>(sizeof failed)) return 0;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return failed;
}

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
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int failed = options.EndsWithParent
                         ? SpawnEndingWithParent(pid_, argv, options, input[0], output[1], error[1])
                         : Spawn(pid_, argv, options, input[0], output[1], error[1]);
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
