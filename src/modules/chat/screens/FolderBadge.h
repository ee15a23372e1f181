#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
}  // namespace tirsane

namespace modules::chat {

// A folder linked to the chat: its path (the end of a long one), "rw" or "r", and an unlink button.
class FolderBadge : public tirsane::Panel {
 public:
  FolderBadge(std::string path, bool writable);
  // The same badge for a file attached to the next message: its name, its kind, and a button that takes
  // it off the message.
  static std::shared_ptr<FolderBadge> ForAttachment(const std::string& name, bool image);

  const std::string& Path() const { return path_; }
  // "…" and the last 21 characters of a path longer than 22.
  static std::string Shown(const std::string& path);
  const std::shared_ptr<tirsane::Label>& Text() const { return label_; }
  const std::shared_ptr<tirsane::Label>& Tag() const { return tag_; }
  const std::shared_ptr<tirsane::Button>& UnlinkButton() const { return unlink_; }
  base::Event<> Unlink;
  // The width the badge needs.
  float PreferredWidth() const;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::string path_;
  std::shared_ptr<tirsane::Label> label_;
  std::shared_ptr<tirsane::Label> tag_;
  std::shared_ptr<tirsane::Button> unlink_;
};

}  // namespace modules::chat
