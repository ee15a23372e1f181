#include "host/dialogs/ShellFileDialogService.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "base/ChildProcess.h"
#include "base/ErrorSentence.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "base/logging/ILogger.h"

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

// The chooser's usual size, asked for wherever it fits the screen.
constexpr ShellFileDialogService::Room UsualDialog{900, 640};
// What the screen keeps free round a dialog that does not: its title bar and the panels of the desktop.
constexpr int ScreenMargin = 48;

}  // namespace

// What the asking thread and the reader share about the dialog standing open.
struct ShellFileDialogService::Standing {
  mutable std::mutex Mutex;
  bool Open = false;
  // The child while it is not yet reaped, so a signal never reaches a process that took its id.
  pid_t Child = -1;
};

ShellFileDialogService::ShellFileDialogService(std::shared_ptr<base::ILogger> logger, RoomSource room,
                                               Placer place)
    : logger_(std::move(logger)),
      room_(std::move(room)),
      place_(std::move(place)),
      standing_(std::make_shared<Standing>()) {}

ShellFileDialogService::~ShellFileDialogService() {
  CloseOpen();
}

ShellFileDialogService::Room ShellFileDialogService::SizeFor(Room room) {
  auto fit = [](int usual, int screen) { return std::max(1, std::min(usual, screen - 2 * ScreenMargin)); };
  return {fit(UsualDialog.Width, room.Width), fit(UsualDialog.Height, room.Height)};
}

bool ShellFileDialogService::IsOpen() const {
  std::lock_guard lock(standing_->Mutex);
  return standing_->Open;
}

void ShellFileDialogService::CloseOpen() {
  std::lock_guard lock(standing_->Mutex);
  if (standing_->Child > 0) ::kill(standing_->Child, SIGKILL);
}

tirsane::IFileDialogService::Answer ShellFileDialogService::OpenFileAsync(
    const std::string& title, const std::string&, const std::string& initialDirectory) {
  auto args = Dialog({}, title);
  if (auto directory = ExistingDirectory(initialDirectory))
    args.push_back("--filename=" + WithSlash(*directory));
  return Run(args);
}

tirsane::IFileDialogService::Answer ShellFileDialogService::SaveFileAsync(
    const std::string& title, const std::string& suggestedName, const std::string& initialDirectory) {
  auto args = Dialog({"--save", "--confirm-overwrite"}, title);
  auto directory = ExistingDirectory(initialDirectory);
  std::string filename = directory ? WithSlash(*directory) + suggestedName : suggestedName;
  if (!filename.empty()) args.push_back("--filename=" + filename);
  return Run(args);
}

tirsane::IFileDialogService::Answer ShellFileDialogService::PickFolderAsync(
    const std::string& title, const std::string& initialDirectory) {
  auto args = Dialog({"--directory"}, title);
  if (auto directory = ExistingDirectory(initialDirectory))
    args.push_back("--filename=" + WithSlash(*directory));
  return Run(args);
}

tirsane::IFileDialogService::Answer ShellFileDialogService::Run(std::vector<std::string> args) {
  using Path = std::optional<std::string>;
  {
    std::lock_guard lock(standing_->Mutex);
    if (standing_->Open) return base::FromResult(Path());
  }
  std::optional<Room> size;
  if (room_)
    if (const std::optional<Room> room = room_()) {
      size = SizeFor(*room);
      args.push_back("--width=" + std::to_string(size->Width));
      args.push_back("--height=" + std::to_string(size->Height));
    }
  std::shared_ptr<base::ChildProcess> dialog;
  try {
    // Started on the asking thread, the frame's, which lasts as long as the window: a dialog never
    // outlives a window that was killed.
    dialog = std::make_shared<base::ChildProcess>(
        args, base::ChildProcess::Options{.RedirectOutput = true, .EndsWithParent = true});
  } catch (const std::system_error& e) {
    if (e.code().value() == ENOENT)
      Report(
          "File dialogs need the zenity program, which isn't installed: install zenity (apt install "
          "zenity).");
    else
      Report(std::string("Couldn't start zenity for a file dialog: ") +
             base::ErrorSentence::Reason(e.code()) + ".");
    return base::FromResult(Path());
  }
  {
    std::lock_guard lock(standing_->Mutex);
    standing_->Open = true;
    standing_->Child = dialog->Id();
  }
  Placer place = size ? place_ : nullptr;
  return base::Run([standing = standing_, dialog, place = std::move(place), size]() -> Path {
    // A dialog may stand for minutes: the pool does not count this worker meanwhile.
    base::ThreadPool::Blocking blocking;
    if (place) place(dialog->Id(), *size);
    std::string text = dialog->ReadOutputToEnd();
    {
      std::lock_guard lock(standing->Mutex);
      standing->Child = -1;
    }
    const int code = dialog->WaitForExit();
    {
      std::lock_guard lock(standing->Mutex);
      standing->Open = false;
    }
    if (code != 0) return std::nullopt;
    // Only the line break goes: a file name may itself end in a blank.
    while (text.ends_with('\n') || text.ends_with('\r')) text.pop_back();
    if (base::Trim(text).empty()) return std::nullopt;
    return text;
  });
}

void ShellFileDialogService::Report(const std::string& sentence) {
  if (logger_)
    logger_->LogWarning("{Problem}", sentence);
  else
    std::fprintf(stderr, "[quarnix-admin] %s\n", sentence.c_str());
}

}  // namespace host
