/*
 * Shows one content element while there is a record and a few centred lines of text while there is
 * none. Layout adds or removes the content as a child to match hasRecord_, and content_ keeps
 * owning it while it is unmounted, so the same element comes back later.
 */
#include "tirsane/controls/BladePane.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void BladePane::SetContent(std::shared_ptr<UiElement> value) {
  CheckDrawThread();
  if (content_) RemoveChild(content_.get());
  content_ = std::move(value);
  if (content_) AddChild(content_);
}

bool BladePane::IsContentMounted() const {
  // The parent pointer itself tells whether the content is mounted, so there is no second flag to
  // keep in step.
  return content_ && content_->Parent() == this;
}

void BladePane::AddMarkupChild(std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  // Markup may not replace content, unlike SetContent, which swaps it.
  if (content_) {
    throw base::InvalidOperationException(
        "A BladePane holds one content element; a second child has nowhere to go.");
  }
  SetContent(std::move(child));
}

std::vector<std::shared_ptr<UiElement>> BladePane::MarkupChildren() const {
  if (!content_) return {};
  // Answers from content_, so content unmounted for want of a record is still listed.
  return {content_};
}

void BladePane::Layout() {
  if (content_) {
    // Settles the children before Panel::Layout runs; the mounted checks make repeated layouts
    // leave them alone.
    if (hasRecord_ && !IsContentMounted()) AddChild(content_);
    if (!hasRecord_ && IsContentMounted()) RemoveChild(content_.get());
  }
  if (hasRecord_ && content_) {
    const gfx::Rect& b = Bounds();
    content_->SetIsHitTestVisible(true);
    Place(*content_,
          gfx::Rect::FromXYWH(b.Left + padding_, b.Top + padding_, std::max(0.0f, b.Width() - 2 * padding_),
                              std::max(0.0f, b.Height() - 2 * padding_)));
    content_->SetPlacedThisFrame(true);
  }
  Panel::Layout();
}

void BladePane::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  if (hasRecord_) return;
  auto theme = Theme::Current();
  struct Line {
    std::string text;
    gfx::Font font;
  };
  std::vector<Line> lines;
  if (!entityName_.empty()) lines.push_back({entityName_, theme->Typography.SemiBoldFont(13)});
  if (count_ >= 0) lines.push_back({base::Format(count_, "N0"), theme->Typography.Font(12)});
  if (!emptyText_.empty()) lines.push_back({emptyText_, theme->Typography.Font(12.5f)});
  if (lines.empty()) return;

  // One 4 px gap fewer than there are lines. The early return above matters here: size() is
  // unsigned and would wrap on an empty list.
  float height = 4.0f * static_cast<float>(lines.size() - 1);
  for (const Line& line : lines) height += line.font.Spacing();
  const gfx::Rect& b = Bounds();
  float top = b.MidY() - height / 2;
  for (const Line& line : lines) {
    float spacing = line.font.Spacing();
    gfx::FontMetrics m = line.font.Metrics();
    // Each line's ascent-to-descent box is centred in its own spacing band.
    float baseline = top + spacing / 2 - (m.Ascent + m.Descent) / 2;
    detail::DrawText(canvas, line.text, b.MidX(), baseline, line.font, theme->Colors.TextMuted,
                     gfx::TextAlign::Center);
    top += spacing + 4;
  }
}

}  // namespace tirsane
