#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class StackPanel;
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
  // Shows the badges of a row, in order, while they fit its width, the last one shown cut shorter where
  // that lets it fit, and hides the rest: a badge is never drawn past its row's end, over what stands
  // beside it.
  static void FitRow(tirsane::StackPanel& row);
  // Fits the badge in `room`: its label is its shown path, or a shorter end of it when that is too wide
  // (the whole path then in its tooltip). False when not even a short end fits.
  bool FitWithin(float room);

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::string path_;
  std::shared_ptr<tirsane::Label> label_;
  std::shared_ptr<tirsane::Label> tag_;
  std::shared_ptr<tirsane::Button> unlink_;
};

}  // namespace modules::chat
