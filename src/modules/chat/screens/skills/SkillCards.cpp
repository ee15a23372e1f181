/*
 * Builds two rounded cards on the theme's Surface colour and places their children by hand. The
 * constructors create the children and set their fonts; Layout then reads the theme's colours
 * afresh and derives the rectangles from Bounds. Text widths are estimated from character counts,
 * not measured, so the font sizes used in the estimates have to agree with those given to the
 * labels.
 */
#include "modules/chat/screens/skills/SkillCards.h"

#include <algorithm>
#include <cmath>

#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

InfoCard::InfoCard(std::string title, std::string body) : body_(std::make_shared<tirsane::TextBlock>()) {
  SetCornerRadius(8);
  // An empty title leaves title_ null; MeasureHeight and Layout test that pointer and leave out
  // the 20 units a title takes.
  if (!title.empty()) {
    title_ = std::make_shared<tirsane::Label>();
    title_->SetText(std::move(title));
    title_->SetFontSize(11.5f);
    title_->SetBold(true);
    AddChild(title_);
  }
  body_->SetText(std::move(body));
  body_->SetFontSize(11);
  body_->SetLineSpacing(1.5f);
  AddChild(body_);
}

// The fixed parts mirror Layout: 28 is the 14 inset above and below, 20 the title's step. At width
// 328 and scale 1, 300 / 5.72 gives 52 characters a line, so 120 characters need 3 lines and the
// height is 49.5 + 28 = 77.5, or 97.5 with a title.
float InfoCard::MeasureHeight(float width) const {
  const float size = body_->FontSize();
  int perLine = static_cast<int>(std::max(1.0f, width - 28) / (size * 0.52f));
  // Keeps the divisor below from being zero when the card is narrower than one character.
  if (perLine < 2) perLine = 1;
  const int length = SkillText::Length(body_->Text());
  const int lines = std::max(1, (length + perLine - 1) / perLine);
  return (title_ ? 20.0f : 0.0f) + size * tirsane::Theme::Current()->Typography.Scale * 1.5f * lines + 28;
}

tirsane::gfx::Color InfoCard::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.Surface;
}

void InfoCard::Layout() {
  const Rect& b = Bounds();
  const auto& colors = tirsane::Theme::Current()->Colors;
  body_->SetColor(colors.TextMuted);
  float top = b.Top + 14;
  if (title_) {
    title_->SetColor(colors.Text);
    Place(*title_, Rect::FromXYWH(b.Left + 14, top, std::max(0.0f, b.Width() - 28), 16));
    top += 20;
  }
  // The max calls keep a card smaller than its insets from producing a rectangle with its edges
  // crossed.
  Place(*body_,
        Rect::FromLTRB(b.Left + 14, top, std::max(b.Left + 14, b.Right - 14), std::max(top, b.Bottom - 14)));
  tirsane::Panel::Layout();
}

namespace {
// Narrower than this, a summary would read as a stray letter and its ellipsis.
constexpr float kLeastDetailWidth = 64;
}  // namespace

SkillRootCard::SkillRootCard()
    : icon_(std::make_shared<tirsane::Icon>()),
      title_(std::make_shared<tirsane::Label>()),
      detailLabel_(std::make_shared<tirsane::Label>()) {
  SetCornerRadius(8);
  icon_->SetGlyph(tirsane::IconGlyph::FolderOpen);
  title_->SetFontSize(12);
  detailLabel_->SetFontSize(11);
  AddChild(icon_);
  AddChild(title_);
  AddChild(detailLabel_);
}

tirsane::gfx::Color SkillRootCard::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.Surface;
}

void SkillRootCard::Layout() {
  const Rect& b = Bounds();
  const auto& colors = tirsane::Theme::Current()->Colors;
  title_->SetColor(colors.Text);
  detailLabel_->SetColor(colors.TextMuted);
  const float centre = b.Top + b.Height() / 2;
  Place(*icon_, Rect::FromXYWH(b.Left + 14, centre - 7, 14, 14));
  const float scale = tirsane::Theme::Current()->Typography.Scale;
  const float estimate = static_cast<float>(SkillText::Length(title_->Text())) * 12 * scale * 0.5f;
  // The extra 10 is the gap between path and summary. In a card 400 wide at scale 1, room is 350;
  // a 60-character path wants 360 and a 20-character summary 120, so the path gets max(210, 230) =
  // 230 and the summary the remaining 110.
  const float detailWanted = static_cast<float>(SkillText::Length(detail_)) * 11 * scale * 0.5f + 10;
  // The root's path from the row's start to its right inset, the summary after it. A long path (a
  // profile deep in a tree) keeps at least three fifths of the row and is shortened where it must
  // be; the summary takes what is left, or nothing when that is too little to read.
  const float room = std::max(0.0f, b.Right - 14 - (b.Left + 36));
  float titleWidth = std::min(room, estimate);
  if (titleWidth + detailWanted > room)
    titleWidth = std::max(std::min(estimate, room * 0.6f), room - detailWanted);
  const float detailLeft = b.Left + 36 + titleWidth + 10;
  float detailWidth = std::max(0.0f, b.Right - 14 - detailLeft);
  if (detailWidth < kLeastDetailWidth) {
    titleWidth = room;
    detailWidth = 0;
  }
  Place(*title_, Rect::FromXYWH(b.Left + 36, centre - 8, titleWidth, 16));
  // Fit returns its text uncut for a zero width, so a dropped summary has to be emptied here.
  // Fitting starts from detail_, not from the label, so a card that grows gets its full summary
  // back.
  detailLabel_->SetText(detailWidth > 0 ? SkillText::Fit(detail_, detailWidth, 11) : std::string());
  Place(*detailLabel_, Rect::FromXYWH(detailLeft, centre - 7, detailWidth, 14));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
