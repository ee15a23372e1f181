#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"

namespace tirsane {
class IFileDialogService;
}

namespace modules::chat {

class ChatPanel;

// Asks for a file and reads it as a text attachment (known text extensions) or an image.
class AttachmentPicker {
 public:
  struct Picked {
    std::string Name;
    std::optional<std::string> Text;
    std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
    std::optional<std::string> Mime;

    bool IsText() const { return Text.has_value(); }
    bool operator==(const Picked&) const = default;
    std::string ToString() const;
  };

  // Asks for a file and hands it, read, to `picked` where the asker awaits (the frame) once the dialog
  // answers; nothing is handed without a dialog service, on a cancel, or when the file cannot be read.
  static base::Task<> Pick(tirsane::IFileDialogService* dialogs, std::function<void(Picked)> picked);
  // The file at the path as an attachment; none when it cannot be read.
  static std::optional<Picked> Read(const std::string& path);
  static void DeliverTo(ChatPanel& pane, const Picked& picked);
};

}  // namespace modules::chat
