#pragma once

#include <optional>
#include <string>

namespace tirsane {

// Modal system dialogs for choosing files and folders; each returns the chosen path, or nothing when
// the user cancels. `initialDirectory` may be empty.
class IFileDialogService {
 public:
  virtual ~IFileDialogService() = default;
  virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                              const std::string& initialDirectory = {}) = 0;
  virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& suggestedName,
                                              const std::string& initialDirectory = {}) = 0;
  virtual std::optional<std::string> PickFolder(const std::string& title,
                                                const std::string& initialDirectory = {}) = 0;
};

}  // namespace tirsane
