#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/scene/IFileDialogService.h"

namespace base {
class ILogger;
}

namespace host {

// The desktop's own open, save and folder dialogs, shown by "zenity" in a short-lived child process
// whose standard output carries the chosen path. Paths and names travel as arguments of their own,
// never through a shell, so no character in them can change what runs. Each call blocks its thread
// until the dialog closes; a cancel or any failure gives nothing.
class ShellFileDialogService : public tirsane::IFileDialogService {
 public:
  static constexpr std::string_view Program = "zenity";

  // Failures to start the dialog are reported to `logger`, else on standard error.
  explicit ShellFileDialogService(std::shared_ptr<base::ILogger> logger = nullptr);

  // The filter is accepted and not used.
  std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                      const std::string& initialDirectory = {}) override;
  std::optional<std::string> SaveFile(const std::string& title, const std::string& suggestedName,
                                      const std::string& initialDirectory = {}) override;
  std::optional<std::string> PickFolder(const std::string& title,
                                        const std::string& initialDirectory = {}) override;

 private:
  std::optional<std::string> Run(const std::vector<std::string>& args);
  void Report(const std::string& sentence);

  std::shared_ptr<base::ILogger> logger_;
};

}  // namespace host
