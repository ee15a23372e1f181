#include "tirsane/controls/InfoBar.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/SeverityVisual.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kPad = 16;
constexpr float kGlyph = 17;
constexpr float kTitleGap = 12;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    auto space = text.find(' ');
    std::string_view word = text.substr(0, space);
    if (!word.empty()) words.push_back(word);
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  return words;
}

}  // namespace

gfx::Font InfoBar::MakeFont() const {
  return Theme::Current()->Typography.Font(fontSize_);
}

float InfoBar::TextWidth(float barWidth) const {
  float width = barWidth - kPad - kGlyph - kTitleGap - (isClosable_ ? 23.0f : 0.0f) - kPad;
  return std::max(0.0f, width);
}

float InfoBar::CloseZoneLeft() const {
  return Bounds().Right - kPad - kGlyph - 6;
}

std::vector<InfoBar::Line> InfoBar::WrapLines(float textWidth, const gfx::Font& font) const {
  // A word wider than the line (a long address) goes in as the pieces it breaks into: drawn whole, it
  // would run off the bar or not be drawn at all.
  std::vector<std::string> words;
  auto add = [&](std::string_view text) {
    for (std::string_view word : Words(text)) {
      if (textWidth > 0 && detail::TextWidth(word, font) > textWidth) {
        for (std::string& piece : TextWrap::Wrap(word, font, textWidth)) words.push_back(std::move(piece));
      } else {
        words.emplace_back(word);
      }
    }
  };
  add(title_);
  const std::size_t titleWords = words.size();
  add(message_);
  if (words.empty() || !(textWidth > 0)) {
    if (!title_.empty()) return {{title_, base::Utf16Length(title_)}};
    return {{message_, 0}};
  }

  std::vector<Line> lines;
  std::string text;
  int titleLength = 0;
  bool allTitle = true;
  auto close = [&] { lines.push_back({text, titleLength}); };
  for (std::size_t i = 0; i < words.size(); ++i) {
    bool isTitle = i < titleWords;
    std::string_view word = words[i];
    if (!text.empty()) {
      std::string joined = text + " " + std::string(word);
      if (detail::TextWidth(joined, font) <= textWidth) {
        text = std::move(joined);
        if (isTitle && allTitle) titleLength = base::Utf16Length(text);
        if (!isTitle) allTitle = false;
        continue;
      }
      close();
    }
    text = std::string(word);
    allTitle = isTitle;
    titleLength = isTitle ? base::Utf16Length(text) : 0;
  }
  close();
  return lines;
}

float InfoBar::MeasuredHeight(float width) const {
  gfx::Font font = MakeFont();
  std::size_t lines = wrapMessage_ ? WrapLines(TextWidth(width), font).size() : 1;
  return std::max(34.0f, static_cast<float>(lines) * font.Spacing() + 22);
}

void InfoBar::Layout() {
  if (!IsStowed()) {
    const gfx::Rect& b = Bounds();
    float height = isOpen_ ? MeasuredHeight(b.Width()) : 0.0f;
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), height));
  }
  UiElement::Layout();
}

bool InfoBar::HitTest(gfx::Point point) const {
  return isOpen_ && UiElement::HitTest(point);
}

void InfoBar::OnPointerDown(const PointerEvent& e) {
  lastPressX_ = e.Position.X;
}

void InfoBar::OnClick() {
  if (!isClosable_ || lastPressX_ < CloseZoneLeft()) return;
  isOpen_ = false;
  Closed.Invoke();
}

void InfoBar::OnDraw(gfx::Canvas& canvas) {
  if (!isOpen_) return;
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  SeverityVisual visual = SeverityVisual::For(severity_, c);
  float radius = theme->CornerRadius.Control;
  canvas.DrawRoundRect(b, radius, radius,
                       detail::FillPaint(Animation::Lerp(c.Surface, visual.Accent, 0.14f)));
  canvas.DrawRoundRect(b, radius, radius,
                       detail::StrokePaint(Animation::Lerp(c.Border, visual.Accent, 0.5f), 1));

  gfx::Font font = MakeFont();
  gfx::FontMetrics metrics = font.Metrics();
  std::vector<Line> lines;
  if (wrapMessage_) lines = WrapLines(TextWidth(b.Width()), font);
  bool topAligned = wrapMessage_ && b.Height() > 38;
  float glyphTop = topAligned ? b.Top + 12 : b.MidY() - kGlyph / 2;
  IconRenderer::Draw(canvas, visual.Glyph, gfx::Rect::FromXYWH(b.Left + kPad, glyphTop, kGlyph, kGlyph),
                     visual.Accent, 1.7f);

  float x = b.Left + kPad + kGlyph + kTitleGap;
  if (!wrapMessage_) {
    canvas.Save();
    canvas.ClipRect(gfx::Rect::FromLTRB(x, b.Top, CloseZoneLeft() - 6, b.Bottom));
    float baseline = detail::CentredBaseline(b.MidY(), font);
    float messageX = x;
    if (!title_.empty()) {
      detail::DrawText(canvas, title_, x, baseline, font, c.Text);
      messageX = x + detail::TextWidth(title_, font) + kTitleGap;
    }
    detail::DrawText(canvas, message_, messageX, baseline, font, c.TextMuted);
    canvas.Restore();
  } else {
    // The first line's top sits 11 px inside the bar, the same inset the measured height leaves below.
    float baseline = lines.size() < 2 ? detail::CentredBaseline(b.MidY(), font) : b.Top + 11 - metrics.Ascent;
    float spacing = font.Spacing();
    for (const Line& line : lines) {
      int length = base::Utf16Length(line.Text);
      if (line.TitleLength <= 0) {
        detail::DrawText(canvas, line.Text, x, baseline, font, c.TextMuted);
      } else if (line.TitleLength >= length) {
        detail::DrawText(canvas, line.Text, x, baseline, font, c.Text);
      } else {
        std::string title = base::Utf16Substring(line.Text, 0, line.TitleLength);
        std::string rest = base::Utf16Substring(line.Text, line.TitleLength + 1);
        detail::DrawText(canvas, title, x, baseline, font, c.Text);
        detail::DrawText(canvas, rest, x + detail::TextWidth(title, font) + kTitleGap, baseline, font,
                         c.TextMuted);
      }
      baseline += spacing;
    }
  }

  if (isClosable_) {
    IconRenderer::Draw(canvas, IconGlyph::Close,
                       detail::GlyphSquare(b.Right - kPad - kGlyph, b.MidY(), kGlyph), c.TextMuted, 1.5f);
  }
}

}  // namespace tirsane
