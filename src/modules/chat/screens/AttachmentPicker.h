#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "modules/chat/contracts/ProjectDocument.h"

namespace tirsane {
class IFileDialogService;
class UiScene;
}  // namespace tirsane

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

  // The largest file Add attaches: a request carries it whole, as it carries a project's documents.
  static constexpr std::uintmax_t MaxBytes = ProjectDocument::MaxBytes;
  // The title of the message a file that was not attached shows.
  static constexpr const char* RefusedTitle = "Not attached";
  // A picture is decoded once at this size when it is picked, to know it can be shown.
  static constexpr int CheckSide = 64;

  // Asks for a file and reads it on the pool, never on the asker's thread. On `frame` (the asker's; where
  // the read ends without one), `picked` then gets the file read, or `refused` the sentence saying why
  // it was not attached. Nothing without a dialog service or on a cancel. What it hands over waits for
  // `after` (the asker's pick before), so that files land in the order they were picked whichever read
  // ends first.
  static base::Task<> Pick(tirsane::IFileDialogService* dialogs,
                           std::shared_ptr<base::SynchronizationContext> frame,
                           std::function<void(Picked)> picked,
                           std::function<void(const std::string&)> refused,
                           base::Task<> after = base::Task<>::CompletedTask());
  // The file at the path as an attachment. IOException with the sentence when it is none: one over
  // MaxBytes (refused unread), one that is not a regular file (asked before it is opened), one that is
  // missing or cannot be read, and a picture that cannot be shown ("'<name>' can't be attached: …").
  static Picked Read(const std::string& path);
  static void DeliverTo(ChatPanel& pane, const Picked& picked);
  // Says on `scene` (when there is one) why a file was not attached.
  static void ShowRefused(tirsane::UiScene* scene, const std::string& sentence);
};

}  // namespace modules::chat
