/*
 * Builds a rounded badge, 24 high, from a shortened label, a small tag and a button, and sizes it
 * to its text. FitRow walks a row and lets FitWithin try ever shorter ends of the stored path
 * until the badge fits. PreferredWidth and Layout both measure the label's current text, so a text
 * change has to be followed by SetBounds.
 */
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/ChatTextWidth.h"

#include "base/Utf16.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/StackPanel.h"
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

// Starts as a read-only badge, so the tag keeps its muted color, then swaps the tag and tooltip.
// The bounds are set again because the constructor measured "r", not the new tag.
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
  // A path of 30 units starts at 9 and keeps 21, so with the ellipsis it is 22 long.
  std::size_t start = units.size() - 21;
  // A cut inside a surrogate pair would leave half a character, so the orphaned low half is
  // dropped too.
  if (base::IsLowSurrogate(units[start])) ++start;
  return "…" + base::Utf16ToUtf8(units.substr(start));
}

float FolderBadge::PreferredWidth() const {
  // Layout's offsets added up, to be changed together with them: label text of 60 and tag text of
  // 10 give 118, with the button ending at 112 and 6 left over.
  return 10 + ChatTextWidth(label_->Text(), 11) + 2 + 6 + ChatTextWidth(tag_->Text(), 10.5f) + 4 + 20 + 6;
}

void FolderBadge::FitRow(tirsane::StackPanel& row) {
  const float room = row.Bounds().Width();
  float used = 0;
  bool fits = true;
  for (const auto& child : row.Children()) {
    const float gap = used > 0 ? row.Spacing() : 0.0f;
    auto* badge = dynamic_cast<FolderBadge*>(child.get());
    // Once one child fails, the short circuit leaves the later ones unmeasured and hidden, even a
    // narrower one.
    fits =
        fits && (badge ? badge->FitWithin(room - used - gap) : used + gap + child->Bounds().Width() <= room);
    child->SetIsVisible(fits);
    if (fits) used += gap + child->Bounds().Width();
  }
}

bool FolderBadge::FitWithin(float room) {
  CheckDrawThread();
  // Shorter ends than this say too little of where the folder is.
  constexpr std::size_t ShortestEnd = 6;
  const std::string whole = Shown(path_);
  std::string text = whole;
  // Measuring overwrites the label, because PreferredWidth reads its text.
  const auto widthOf = [&](const std::string& shown) {
    label_->SetText(shown);
    return PreferredWidth();
  };
  bool fits = widthOf(text) <= room + 0.5f;
  const std::u16string units = base::Utf8ToUtf16(path_);
  for (std::size_t keep = std::min<std::size_t>(units.size(), 21); !fits && keep >= ShortestEnd; --keep) {
    std::size_t start = units.size() - keep;
    if (base::IsLowSurrogate(units[start])) ++start;
    text = "\u2026" + base::Utf16ToUtf8(units.substr(start));
    fits = widthOf(text) <= room + 0.5f;
  }
  // Nothing fitted, so the badge goes back to its usual label and width before the caller hides
  // it.
  if (!fits) text = whole;
  label_->SetText(text);
  SetTooltip(text == whole ? std::nullopt : std::optional<std::string>(path_));
  const Rect b = Bounds();
  SetBounds(Rect::FromXYWH(b.Left, b.Top, PreferredWidth(), 24));
  return fits;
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
