#include "host/dialogs/ShellFileDialogService.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/Text.h"
#include "base/logging/ILogger.h"

extern char** environ;

namespace host {

namespace {

// The initial directory as an absolute path, when it names a directory that exists.
std::optional<std::string> ExistingDirectory(const std::string& directory) {
  if (directory.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) return std::nullopt;
  auto absolute = std::filesystem::absolute(directory, error);
  if (error) return std::nullopt;
  return absolute.string();
}

std::string WithSlash(std::string directory) {
  if (!directory.ends_with('/')) directory += '/';
  return directory;
}

std::vector<std::string> Dialog(std::initializer_list<std::string> kind, const std::string& title) {
  std::vector<std::string> args = {std::string(ShellFileDialogService::Program), "--file-selection"};
  args.insert(args.end(), kind);
  args.push_back("--title=" + title);
  return args;
}

class Pipe {
 public:
  Pipe() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Valid() const { return fds_[0] >= 0; }
  int Read() const { return fds_[0]; }
  int Write() const { return fds_[1]; }
  void CloseRead() { Close(fds_[0]); }
  void CloseWrite() { Close(fds_[1]); }

 private:
  static void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fds_[2] = {-1, -1};
};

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

ShellFileDialogService::ShellFileDialogService(std::shared_ptr<base::ILogger> logger)
    : logger_(std::move(logger)) {}

std::optional<std::string> ShellFileDialogService::OpenFile(const std::string& title, const std::string&,
                                                            const std::string& initialDirectory) {
  auto args = Dialog({}, title);
  if (auto directory = ExistingDirectory(initialDirectory))
    args.push_back("--filename=" + WithSlash(*directory));
  return Run(args);
}

std::optional<std::string> ShellFileDialogService::SaveFile(const std::string& title,
                                                            const std::string& suggestedName,
                                                            const std::string& initialDirectory) {
  auto args = Dialog({"--save", "--confirm-overwrite"}, title);
  auto directory = ExistingDirectory(initialDirectory);
  std::string filename = directory ? WithSlash(*directory) + suggestedName : suggestedName;
  if (!filename.empty()) args.push_back("--filename=" + filename);
  return Run(args);
}

std::optional<std::string> ShellFileDialogService::PickFolder(const std::string& title,
                                                              const std::string& initialDirectory) {
  auto args = Dialog({"--directory"}, title);
  if (auto directory = ExistingDirectory(initialDirectory))
    args.push_back("--filename=" + WithSlash(*directory));
  return Run(args);
}

std::optional<std::string> ShellFileDialogService::Run(const std::vector<std::string>& args) {
  Pipe output;
  if (!output.Valid()) {
    Report(std::string("Couldn't open a file dialog: ") + std::strerror(errno) + ".");
    return std::nullopt;
  }
  SpawnActions actions;
  ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(actions.Get(), output.Write(), STDOUT_FILENO);
  // The toolkit's warnings would land in our terminal; only the chosen path matters.
  ::posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
  output.CloseWrite();
  if (error != 0) {
    if (error == ENOENT)
      Report(
          "File dialogs need the zenity program, which isn't installed: install zenity (apt install "
          "zenity).");
    else
      Report(std::string("Couldn't start zenity for a file dialog: ") + std::strerror(error) + ".");
    return std::nullopt;
  }

  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t read = ::read(output.Read(), buffer, sizeof buffer);
    if (read > 0) {
      text.append(buffer, static_cast<size_t>(read));
    } else if (read == 0 || errno != EINTR) {
      break;
    }
  }
  output.CloseRead();

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  // Only the line break goes: a file name may itself end in a blank.
  while (text.ends_with('\n') || text.ends_with('\r')) text.pop_back();
  if (base::Trim(text).empty()) return std::nullopt;
  return text;
}

void ShellFileDialogService::Report(const std::string& sentence) {
  if (logger_)
    logger_->LogWarning("{Problem}", sentence);
  else
    std::fprintf(stderr, "[quarnix-admin] %s\n", sentence.c_str());
}

}  // namespace host
