#pragma once

#include <sys/types.h>

#include <functional>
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
// never through a shell, so no character in them can change what runs. The child starts on the asking
// thread and is read on the pool, so the window goes on drawing while the dialog stands open; it ends
// with the asking thread, so a window killed outright leaves no dialog behind. One dialog at a time: a
// request while one stands open, a cancel and any failure give nothing.
class ShellFileDialogService : public tirsane::IFileDialogService {
 public:
  static constexpr std::string_view Program = "zenity";

  // The screen the dialog opens on, in pixels.
  struct Room {
    int Width = 0;
    int Height = 0;
  };
  using RoomSource = std::function<std::optional<Room>()>;
  // Gives the child's dialog window the size asked for, once it is shown (on the pool, before the
  // answer is read): zenity's file chooser does not take the size it is asked for.
  using Placer = std::function<void(pid_t child, Room size)>;

  // Failures to start the dialog are reported to `logger`, else on standard error. `room`, read when a
  // dialog is asked for, sizes the dialog to fit the screen, through `place` where given; without a
  // room the dialog picks its own size.
  explicit ShellFileDialogService(std::shared_ptr<base::ILogger> logger = nullptr, RoomSource room = nullptr,
                                  Placer place = nullptr);
  // A dialog still standing ends with the service.
  ~ShellFileDialogService() override;
  ShellFileDialogService(const ShellFileDialogService&) = delete;
  ShellFileDialogService& operator=(const ShellFileDialogService&) = delete;

  // The filter is accepted and not used.
  Answer OpenFileAsync(const std::string& title, const std::string& filter,
                       const std::string& initialDirectory = {}) override;
  Answer SaveFileAsync(const std::string& title, const std::string& suggestedName,
                       const std::string& initialDirectory = {}) override;
  Answer PickFolderAsync(const std::string& title, const std::string& initialDirectory = {}) override;
  bool IsOpen() const override;
  // Ends the dialog's process.
  void CloseOpen() override;

  // The size asked of a dialog on a screen of `room`: the chooser's usual size where it fits, else
  // what fits inside the screen with a margin.
  static Room SizeFor(Room room);

 private:
  struct Standing;

  Answer Run(std::vector<std::string> args);
  void Report(const std::string& sentence);

  std::shared_ptr<base::ILogger> logger_;
  RoomSource room_;
  Placer place_;
  std::shared_ptr<Standing> standing_;
};

}  // namespace host
