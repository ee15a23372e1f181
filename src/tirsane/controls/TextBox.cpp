/*
 * Turns keys, typed characters and pointer presses into calls on model_, and draws the result. The
 * constructor's callback restarts the blink and raises TextChanged for edits the model reports,
 * while SetText raises it from the model's answer. Each draw of a non-empty text first lets
 * FollowCaret choose the window of text, then UpdateScroll settle scroll_, and then paints.
 * windowStart_ and scroll_ survive between draws, and IndexAtX reads both, so a press is resolved
 * against the view as last drawn.
 */
#include "tirsane/controls/TextBox.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/detail/TextEditShortcuts.h"
#include "tirsane/controls/detail/TextMeasure.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr float kControlHeight = 28;
// A scroll that any caret position overrides, towards either edge.
constexpr float kFarAway = 1e30f;

}  // namespace

TextBox::TextBox()
    : model_([this] {
        RestartBlink();
        TextChanged.Invoke(model_.Text());
      }) {
  SetIsFocusable(true);
  SetCursor(CursorType::IBeam);
}

void TextBox::SetText(std::string value) {
  CheckDrawThread();
  // The event carries the model's own text, since value has been moved from by this point.
  if (model_.SetText(std::move(value))) TextChanged.Invoke(model_.Text());
}

std::optional<std::string> TextBox::PlaceholderToDraw(const gfx::Font&, float) const {
  return placeholder_;
}

gfx::Font TextBox::MakeFont() const {
  return Theme::Current()->Typography.Font(fontSize_);
}

void TextBox::MoveCaretTo(int index) {
  SetCaret(index, false);
}

// With extend the anchor stays and the selection grows; without it the anchor follows. Restarting
// the blink puts the caret in its visible half second, so it can be seen right after a move.
void TextBox::SetCaret(int index, bool extend) {
  model_.SetCaret(index, extend);
  RestartBlink();
}

bool TextBox::OnKeyDown(const KeyEvent& e) {
  if (keyFilter_ && keyFilter_(e)) return true;
  switch (e.Key) {
    case Key::Left:
    case Key::Right:
      if (e.IsShortcut()) {
        SetCaret(e.Key == Key::Right ? model_.Length() : 0, e.Shift());
      } else {
        model_.MoveHorizontally(e.Key == Key::Right, e.Shift());
        RestartBlink();
      }
      return true;
    // With a single line there is nothing above or below, so Up and Down go to the ends of the
    // text just as Home and End do.
    case Key::Up:
    case Key::Home:
      SetCaret(0, e.Shift());
      return true;
    case Key::Down:
    case Key::End:
      SetCaret(model_.Length(), e.Shift());
      return true;
    case Key::Backspace:
      model_.Backspace();
      return true;
    case Key::Delete:
      model_.DeleteForward();
      return true;
    case Key::Enter:
      // Unheard, Enter is left to the box's container: a dialog presses its default button.
      if (!Submitted.HasSubscribers()) return false;
      Submitted.Invoke(model_.Text());
      return true;
    default:
      return detail::TextEditShortcuts{.CaretMoved =
                                           [this] {
                                             CheckDrawThread();
                                             RestartBlink();
                                           }}
          .Handle(*this, model_, e);
  }
}

void TextBox::OnTextInput(char16_t character) {
  // Input arrives one UTF-16 unit per call, so a character outside the basic plane takes two
  // calls. Each unit passes through TakeTyped first, and what that returns is inserted.
  model_.Insert(model_.TakeTyped(character));
}

void TextBox::Update(float elapsedSeconds) {
  // Seconds since the last restart, not wrapped here; OnDraw takes the remainder to find the
  // phase.
  blink_ += elapsedSeconds;
  UiElement::Update(elapsedSeconds);
}

void TextBox::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    // Only the bottom edge is replaced: a box with its top at 100 ends at 128 whatever height it
    // was given. This comes before the base layout, which then sees the final bounds.
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + kControlHeight));
  }
  UiElement::Layout();
}

void TextBox::OnFocusGained() {
  RestartBlink();
}

void TextBox::OnFocusLost() {
  model_.Leave();
}

int TextBox::IndexAtX(float x) const {
  // Turns x into a distance from the start of the window's text. With Left 100, padding 10 and
  // scroll_ 30, an x of 150 gives 150 - 110 + 30 = 70.
  const float relative = x - (Bounds().Left + PaddingLeft()) + scroll_;
  const Window window = WindowAt(windowStart_);
  const int length = window.End - window.Start;
  // A point left of the text yields the window's start, which in a long text need not be 0.
  if (relative <= 0 || length == 0) return window.Start;
  const gfx::Font font = MakeFont();
  const std::u16string display16 = base::Utf8ToUtf16(window.Text);
  // Neither the drawn text nor the real one may be split (a mask has no pairs of its own).
  auto valid = [&](int i) {
    return !detail::SplitsPair(display16, i) && !detail::SplitsPair(model_.Text16(), window.Start + i);
  };
  // Steps back to the nearest position that splits no pair; 0 ends the search in any case.
  auto validAtOrBefore = [&](int i) {
    while (i > 0 && !valid(i)) --i;
    return i;
  };
  auto width = [&](int i) { return detail::PrefixWidth(window.Text, i, font); };
  // Prefix widths grow with the prefix: bisect for the first that reaches the point rather than
  // measuring every prefix, then take the nearer of it and the one before.
  int lo = 1, hi = length;
  // Widths are taken at snapped positions, so they still never decrease. With prefix widths 10, 20
  // and 30 and a point at 17, mid 2 reaches it and mid 1 does not, which leaves lo at 2. If no
  // prefix reaches the point, lo ends at the window's length.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (width(validAtOrBefore(mid)) >= relative)
      hi = mid;
    else
      lo = mid + 1;
  }
  int after = validAtOrBefore(lo);
  const float afterWidth = width(after);
  int best = after;
  // A point beyond the last character skips this and keeps the end. Otherwise the nearer side
  // wins: 17 between 10 and 20 goes to 20, while 15 is a tie and goes to the earlier position.
  if (afterWidth >= relative && after > 0) {
    const int before = validAtOrBefore(after - 1);
    const float beforeWidth = width(before);
    if (relative - beforeWidth <= afterWidth - relative) best = before;
  }
  // Of positions the same distance away (characters without width), the first.
  const float bestWidth = width(best);
  while (best > 0) {
    const int previous = validAtOrBefore(best - 1);
    if (previous == best || width(previous) != bestWidth) break;
    best = previous;
  }
  return window.Start + best;
}

void TextBox::OnPointerDown(const PointerEvent& e) {
  // The press also moves the anchor here, and a later drag extends the selection from it.
  MoveCaretTo(IndexAtX(e.Position.X));
}

void TextBox::OnPointerMove(const PointerEvent& e) {
  if (!IsPressed()) return;
  SetCaret(IndexAtX(e.Position.X), true);
}

// The start must lie within the text, or substr throws; a count running past the end is cut. A box
// whose DisplayText differs from Text must override this as well, because texts longer than
// kWindow are drawn from here.
std::string TextBox::DisplayRange(int start, int count) const {
  return base::Utf16ToUtf8(std::u16string_view(model_.Text16())
                               .substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

std::pair<int, int> TextBox::DrawnRange() const {
  const Window window = WindowAt(windowStart_);
  return {window.Start, window.End};
}

// A short text comes back whole and start is ignored. For a long one start is clamped so that the
// window stays full: with 3000 units, 2800 becomes 1976. A start inside a pair moves back and an
// end inside one moves forward, so the window holds 1024 or 1025 units.
TextBox::Window TextBox::WindowAt(int start) const {
  const int length = model_.Length();
  if (length <= kWindow) return {0, length, DisplayText()};
  start = std::clamp(start, 0, length - kWindow);
  if (detail::SplitsPair(model_.Text16(), start)) --start;
  int end = start + kWindow;
  if (detail::SplitsPair(model_.Text16(), end)) ++end;
  return {start, end, DisplayRange(start, end - start)};
}

// Chooses the window for this draw and corrects scroll_ to match, since scroll_ is measured from
// the window's start and would otherwise jump whenever that start moves.
TextBox::Window TextBox::FollowCaret(const gfx::Font& font) {
  const int length = model_.Length();
  const int caret = model_.Caret();
  constexpr int kMargin = kWindow / 4;
  // The text has become too short for the stored start: at 2000, with the text cut to 2500 units,
  // the last full window starts at 1476.
  const bool stale = windowStart_ > std::max(0, length - kWindow);
  const bool nearStart = windowStart_ > 0 && caret < windowStart_ + kMargin;
  // The margin is 256 units, so a window starting at 1000 stays put while the caret is between
  // 1256 and 1768. A window already at the end of the text has nowhere further to go, and the same
  // holds at the start.
  const bool nearEnd = windowStart_ + kWindow < length && caret > windowStart_ + kWindow - kMargin;
  if (length <= kWindow) {
    windowStart_ = 0;
  } else if (stale || nearStart || nearEnd) {
    // Centring the caret leaves room to move both ways before the window has to shift again.
    const int next = WindowAt(caret - kWindow / 2).Start;
    const int from = std::min(next, windowStart_), to = std::max(next, windowStart_);
    if (!stale && to - from < kWindow) {
      // The view stays where it was: the scroll moves by the width of what the window gained or lost.
      const float shift = font.MeasureText(DisplayRange(from, to - from));
      // Moving the window from 1000 to 1288 drops 288 units on the left. If they measure 2000, a
      // scroll_ of 2100 becomes 100 and the same glyphs stay under the same pixels.
      scroll_ += next > windowStart_ ? -shift : shift;
    } else {
      // A jump (Home, End, a far click): as for a short text, the caret enters at the edge it moved
      // towards; UpdateScroll pulls the view to it.
      scroll_ = caret >= windowStart_ ? -kFarAway : kFarAway;
    }
    // Assigned last, because the direction of the shift and of the jump are both judged against
    // the old start.
    windowStart_ = next;
  }
  return WindowAt(windowStart_);
}

// Moves the view by the least that shows the caret. With 100 available, a caret at 250 and scroll_
// at 120, the caret lies 130 in, so scroll_ becomes 150 and the caret sits at the right edge.
void TextBox::UpdateScroll(const gfx::Font& font, const Window& window) {
  const gfx::Rect& b = Bounds();
  const float available = (b.Right - PaddingRight()) - (b.Left + PaddingLeft());
  const float caretX = detail::PrefixWidth(window.Text, model_.Caret() - window.Start, font);
  if (caretX - scroll_ < 0) {
    scroll_ = caretX;
  } else if (caretX - scroll_ > available) {
    scroll_ = caretX - available;
  }
  const float total = font.MeasureText(window.Text);
  // Also pulls the view back after the text gets shorter, and gives 0 when the text fits with 2 to
  // spare. The inner max keeps the upper bound from falling below the lower one, which clamp
  // requires.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, total - available + 2));
}

void TextBox::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  const bool enabled = IsEffectivelyEnabled();
  const float radius = cornerRadius_.value_or(theme->CornerRadius.Medium);

  if (DrawChrome()) {
    gfx::Paint fill =
        gfx::FillPaint(enabled ? background_.value_or(colors.AppBackground) : colors.ControlDisabled);
    canvas.DrawRoundRect(b, radius, radius, fill);
    gfx::Paint stroke = gfx::StrokePaint(!enabled      ? colors.BorderDisabled
                                         : IsFocused() ? colors.Accent
                                         : IsHovered() ? colors.AccentHover
                                                       : colors.Border,
                                         IsFocused() ? 2.0f : 1.5f);
    canvas.DrawRoundRect(b, radius, radius, stroke);
  }

  gfx::Font font = MakeFont();
  const gfx::FontMetrics metrics = font.Metrics();
  // With an Ascent of -12 and a Descent of 4 the baseline lies 4 below the middle, and the line
  // reaches 8 to either side of it.
  const float baseline = b.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  const float textX = b.Left + PaddingLeft();
  const gfx::Rect region = gfx::Rect::FromLTRB(textX, b.Top, b.Right - PaddingRight(), b.Bottom);
  // Shown for the first half of each second since the restart: at 0.7 it is hidden, and it turns
  // again at 1.0.
  const bool caretVisible = IsFocused() && std::fmod(blink_, 1.0f) < 0.5f;
  // The caret blinks every half second: the next frame is due when it turns, and only the box changes.
  if (IsFocused()) FrameRequests::WithinArea(0.5 - std::fmod(blink_, 0.5f), canvas.TotalMatrix().MapRect(b));
  auto drawCaret = [&](float x) {
    gfx::Paint paint = gfx::FillPaint(colors.Text);
    paint.StrokeWidth = 1.5f;
    canvas.DrawLine(x, b.Top + 6, x, b.Bottom - 6, paint);
  };

  if (!model_.Text().empty()) {
    const Window window = FollowCaret(font);
    const std::string& display = window.Text;
    const int shown = window.End - window.Start;
    // Positions of the whole text, as x within the drawn window (clamped to it).
    auto xOf = [&](int index) {
      return textX + detail::PrefixWidth(display, std::clamp(index - window.Start, 0, shown), font);
    };
    UpdateScroll(font, window);
    canvas.Save();
    // The text scrolls with the caret: what the box cuts is scrolled out of view, not lost.
    canvas.ClipViewport(region);
    // The scroll is applied once here, so the x values from xOf leave it out, and selection,
    // bands, text and caret move together.
    canvas.Translate(-scroll_, 0);
    if (IsFocused() && HasSelection()) {
      gfx::Paint band;
      band.Color = colors.Selection;
      const float x0 = xOf(model_.SelectionStart());
      const float x1 = xOf(model_.SelectionEnd());
      canvas.DrawRect(gfx::Rect::FromLTRB(x0, b.Top + 5, x1, b.Bottom - 5), band);
    }
    if (highlightSpans_) {
      gfx::Paint band = gfx::FillPaint(highlightColor_.value_or(colors.Accent.WithAlpha(56)));
      const int length = model_.Length();
      // The function is given the whole display text and answers in positions of it, even when
      // only a window is drawn. The window's string serves when it already covers everything.
      for (auto [start, count] :
           highlightSpans_(window.Start == 0 && window.End == length ? display : DisplayText())) {
        if (count < 1 || start < 0 || start >= length) continue;
        // Limiting count before adding avoids overflow: start 10 with a huge count in a text of 50
        // ends at 50.
        const int end = start + std::min(count, length - start);
        // Without this, xOf would clamp a span far outside the window to its edge and leave a band
        // 4 wide there.
        if (end < window.Start || start > window.End) continue;
        const float x0 = xOf(start) - 2;
        const float x1 = xOf(end) + 2;
        canvas.DrawRoundRect(gfx::Rect::FromLTRB(x0, b.Top + 4, x1, b.Bottom - 4), 4, 4, band);
      }
    }
    gfx::Paint ink = gfx::FillPaint(enabled ? textColor_.value_or(colors.Text) : colors.TextDisabled);
    canvas.DrawText(display, textX, baseline, font, ink);
    if (caretVisible && !HasSelection()) drawCaret(xOf(model_.Caret()));
    canvas.Restore();
  } else if (IsFocused()) {
    // An empty text has no scroll to apply, so the caret stands at the padding edge.
    if (caretVisible) drawCaret(textX);
  } else if (!placeholder_.empty()) {
    std::optional<std::string> shown = PlaceholderToDraw(font, region.Width());
    if (shown && !shown->empty()) {
      canvas.Save();
      canvas.ClipRect(region);
      gfx::Paint muted = gfx::FillPaint(colors.TextMuted);
      canvas.DrawText(*shown, textX, baseline, font, muted);
      canvas.Restore();
    }
  }
}

}  // namespace tirsane
