/*
 * Works out the page count and a shortened page list, draws them as a row of slots and turns
 * clicks into page changes. Each draw rebuilds the clickable rectangles; OnClick searches them
 * with the point saved by the last press, so a click acts on the row as last drawn. Page changes
 * go through SetCurrentPage, which keeps the range.
 */
#include "tirsane/controls/Pagination.h"

#include <algorithm>
#include <string>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// Rounds up, so 101 items at 50 a page give (101 + 49) / 50 = 3. No items still count as one page.
std::int32_t Pagination::PageCount() const {
  if (pageSize_ <= 0) return 1;
  // In 64 bits: TotalItems near the top of the range must not overflow.
  const std::int64_t pages = (std::int64_t{totalItems_} + pageSize_ - 1) / pageSize_;
  return static_cast<std::int32_t>(std::max<std::int64_t>(1, pages));
}

void Pagination::SetCurrentPage(std::int32_t value) {
  CheckDrawThread();
  const std::int32_t target = value < 1 ? 1 : std::min(value, PageCount());
  // Compared after clamping, so asking for a page past the end while on the last one raises
  // nothing.
  if (target == currentPage_) return;
  currentPage_ = target;
  PageChanged.Invoke(currentPage_);
}

std::vector<std::int32_t> Pagination::VisiblePages() const {
  const std::int32_t n = PageCount();
  std::vector<std::int32_t> pages;
  if (n <= 7) {
    for (std::int32_t i = 1; i <= n; ++i) pages.push_back(i);
    return pages;
  }
  // Three pages around the current one, held between the first and last, which are added
  // separately. With 20 pages, page 10 gives 1 … 9 10 11 … 20 and page 1 gives 1 2 3 4 … 20. More
  // than 7 pages keeps the clamp bounds in order.
  const std::int32_t c = std::clamp(currentPage_ - 1, 2, n - 3);
  pages.push_back(1);
  if (c > 2) pages.push_back(Ellipsis);
  for (std::int32_t i = c; i <= std::min(c + 2, n - 1); ++i) pages.push_back(i);
  if (c + 2 < n - 1) pages.push_back(Ellipsis);
  pages.push_back(n);
  return pages;
}

void Pagination::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  gfx::Font font = theme->Typography.Font(13);
  const gfx::FontMetrics metrics = font.Metrics();
  const float middle = b.MidY();
  const float baseline = middle - (metrics.Ascent + metrics.Descent) / 2;
  const std::int32_t p = currentPage_;
  const std::int32_t n = PageCount();

  targets_.clear();
  float x = b.Left;
  auto slot = [&](std::int32_t page, bool slotEnabled, bool active, const std::string& text) {
    const gfx::Rect rect = gfx::Rect::FromXYWH(x, middle - 16, 32, 32);
    // Disabled slots take up room too, so the arrows stay in the row when they cannot be clicked.
    x += 36;
    if (slotEnabled) targets_.push_back({page, rect});
    if (active) {
      gfx::Paint fill = gfx::FillPaint(enabled ? colors.Accent : colors.AccentDisabled);
      canvas.DrawRoundRect(rect, theme->CornerRadius.Small, theme->CornerRadius.Small, fill);
    }
    // The ellipsis and the next arrow both carry -1; only the arrows come without text.
    if (page <= 0 && text.empty()) {
      const gfx::Rect icon = gfx::Rect::FromXYWH(rect.MidX() - 8, rect.MidY() - 8, 16, 16);
      IconRenderer::Draw(canvas, page == 0 ? IconGlyph::ChevronLeft : IconGlyph::ChevronRight, icon,
                         slotEnabled && enabled ? colors.TextMuted : colors.TextDisabled, 1.6f);
      return;
    }
    gfx::Paint ink = gfx::FillPaint(!enabled      ? colors.TextDisabled
                                    : active      ? colors.TextOnAccent
                                    : slotEnabled ? colors.Text
                                                  : colors.TextMuted);
    canvas.DrawText(text, rect.MidX(), baseline, gfx::TextAlign::Center, font, ink);
  };

  slot(0, p >= 2, false, {});
  for (std::int32_t page : VisiblePages()) {
    if (page == Ellipsis) {
      slot(Ellipsis, false, false, "\xE2\x80\xA6");
    } else {
      slot(page, true, page == p, std::to_string(page));
    }
  }
  slot(-1, p < n, false, {});
}

void Pagination::OnPointerDown(const PointerEvent& e) {
  pressPoint_ = e.Position;
}

void Pagination::OnClick() {
  for (const ClickTarget& target : targets_) {
    if (!target.Rect.Contains(pressPoint_.X, pressPoint_.Y)) continue;
    if (target.Page >= 1) {
      SetCurrentPage(target.Page);
    } else if (target.Page == 0) {
      SetCurrentPage(currentPage_ - 1);
    } else {
      SetCurrentPage(currentPage_ + 1);
    }
    return;
  }
}

}  // namespace tirsane
