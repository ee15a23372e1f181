#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/ChatTextWidth.h"

#include "base/Utf16.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

}  // namespace

FolderBadge::FolderBadge(std::string path, bool writable)
    : path_(std::move(path)),
      label_(std::make_shared<tirsane::Label>()),
      tag_(std::make_shared<tirsane::Label>()),
      unlink_(std::make_shared<tirsane::Button>()) {
  SetCornerRadius(12);
  const auto& colors = tirsane::Theme::Current()->Colors;
  label_->SetText(Shown(path_));
  label_->SetFontSize(11);
  tag_->SetText(writable ? "rw" : "r");
  tag_->SetFontSize(10.5f);
  tag_->SetColor(writable ? colors.StatusPassText : colors.TextMuted);
  unlink_->SetText("×");
  unlink_->SetVariant(tirsane::ButtonVariant::Subtle);
  unlink_->SetTooltip("Unlink this folder");
  unlink_->SetContentPadding(2);
  unlink_->Clicked.Subscribe([this] { Unlink.Invoke(); });
  AddChild(label_);
  AddChild(tag_);
  AddChild(unlink_);
  SetBounds(Rect::FromXYWH(0, 0, PreferredWidth(), 24));
}

std::shared_ptr<FolderBadge> FolderBadge::ForAttachment(const std::string& name, bool image) {
  auto badge = std::make_shared<FolderBadge>(name, false);
  badge->tag_->SetText(image ? "image" : "text");
  badge->unlink_->SetTooltip("Remove " + name + " — it is not sent");
  badge->SetBounds(Rect::FromXYWH(0, 0, badge->PreferredWidth(), 24));
  return badge;
}

std::string FolderBadge::Shown(const std::string& path) {
  std::u16string units = base::Utf8ToUtf16(path);
  if (units.size() <= 22) return path;
  std::size_t start = units.size() - 21;
  if (base::IsLowSurrogate(units[start])) ++start;
  return "…" + base::Utf16ToUtf8(units.substr(start));
}

float FolderBadge::PreferredWidth() const {
  return 10 + ChatTextWidth(label_->Text(), 11) + 2 + 6 + ChatTextWidth(tag_->Text(), 10.5f) + 4 + 20 + 6;
}

tirsane::gfx::Color FolderBadge::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void FolderBadge::Layout() {
  const auto& b = Bounds();
  const float labelWidth = ChatTextWidth(label_->Text(), 11) + 2;
  Place(*label_, Rect::FromXYWH(b.Left + 10, b.Top + 5, labelWidth, 14));
  const float tagX = label_->Bounds().Right + 6;
  const float tagWidth = ChatTextWidth(tag_->Text(), 10.5f);
  Place(*tag_, Rect::FromXYWH(tagX, b.Top + 5.5f, tagWidth, 13));
  Place(*unlink_, Rect::FromXYWH(tagX + tagWidth + 4, b.Top + 2, 20, 20));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
