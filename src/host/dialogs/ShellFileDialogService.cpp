#include "host/dialogs/ShellFileDialogService.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/ChildProcess.h"
#include "base/Text.h"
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
  std::string text;
  try {
    base::ChildProcess dialog(args, {.RedirectOutput = true});
    text = dialog.ReadOutputToEnd();
    if (dialog.WaitForExit() != 0) return std::nullopt;
  } catch (const std::system_error& e) {
    if (e.code().value() == ENOENT)
      Report(
          "File dialogs need the zenity program, which isn't installed: install zenity (apt install "
          "zenity).");
    else
      Report(std::string("Couldn't start zenity for a file dialog: ") +
             std::generic_category().message(e.code().value()) + ".");
    return std::nullopt;
  }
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
