#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Task.h"

namespace tirsane {

// The system's dialogs for choosing files and folders. Each answers with the chosen path, or nothing
// when the user cancels, once the dialog closes: the asking thread (the frame) goes on drawing while it
// stands open, and the answer comes back through the context the asker awaits it on. `initialDirectory`
// may be empty.
class IFileDialogService {
 public:
  using Answer = base::Task<std::optional<std::string>>;

  virtual ~IFileDialogService() = default;
  virtual Answer OpenFileAsync(const std::string& title, const std::string& filter,
                               const std::string& initialDirectory = {}) = 0;
  virtual Answer SaveFileAsync(const std::string& title, const std::string& suggestedName,
                               const std::string& initialDirectory = {}) = 0;
  virtual Answer PickFolderAsync(const std::string& title, const std::string& initialDirectory = {}) = 0;

  // True while one of its dialogs stands open. Input meant for the dialog's moment is not taken as a
  // command by the window then, and another request is answered with nothing at once.
  virtual bool IsOpen() const { return false; }
  // Ends the dialog standing open (the window closes): its answer is nothing.
  virtual void CloseOpen() {}

  // Hands a chosen path to `chosen` where the asker awaits (on the frame, for a request made there);
  // a cancel hands nothing. The task ends once `chosen` has run.
  static base::Task<> WhenChosen(Answer answer, std::function<void(const std::string&)> chosen);
};

}  // namespace tirsane
