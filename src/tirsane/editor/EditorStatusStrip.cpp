/*
 * Draws the strip from its right end inwards: the problem text is measured first, and the segments
 * on the left get the room that remains. ProblemText and Segments build their strings from the
 * current fields at each call, so no text is cached between frames.
 */
#include "tirsane/editor/EditorStatusStrip.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

std::string EditorStatusStrip::ProblemText() const {
  if (problemCount_ <= 0) return "no problems";
  if (problemCount_ == 1) return "1 problem";
  return std::to_string(problemCount_) + " problems";
}

std::vector<std::string> EditorStatusStrip::Segments() const {
  std::vector<std::string> segments{"Ln " + std::to_string(line_) + ", Col " + std::to_string(column_)};
  if (indentSpaces_ > 0) segments.push_back("Spaces: " + std::to_string(indentSpaces_));
  if (!encoding_.empty()) segments.push_back(encoding_);
  if (!language_.empty()) segments.push_back(language_);
  return segments;
}

void EditorStatusStrip::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  const gfx::Font font = theme->Typography.Font(fontSize_);
  gfx::Paint paint;
  paint.IsAntialias = true;
  paint.Color = colors.TextMuted;
  const float baseline = b.MidY() + font.Size() * 0.35f;

  const std::string problems = ProblemText();
  const float problemsWidth = font.MeasureText(problems);
  // The 20 pixels keep room for the mark: it is centred 10 left of the text and reaches 3.5
  // further, so 6.5 stay free. In a strip from 0 to 400 with a problem text 70 wide, segments must
  // end by 296.
  const float limit = b.Right - 14 - problemsWidth - 20;
  float x = b.Left + 14;
  // A segment that does not fit hides every segment after it, so the order always reads the same.
  for (const std::string& segment : Segments()) {
    const float width = font.MeasureText(segment);
    if (x + width > limit) break;
    canvas.DrawText(segment, x, baseline, font, paint);
    x += width + 22;
  }

  paint.Color = problemCount_ >= 1 ? colors.StatusFail : colors.StatusPassText;
  canvas.DrawText(problems, b.Right - 14, baseline, gfx::TextAlign::Right, font, paint);
  const float cx = b.Right - 14 - problemsWidth - 10;
  const float cy = b.MidY();
  if (problemCount_ >= 1) {
    paint.Style = gfx::PaintStyle::Stroke;
    paint.StrokeWidth = 1.4f;
    canvas.DrawLine(cx - 3.5f, cy - 3.5f, cx + 3.5f, cy + 3.5f, paint);
    canvas.DrawLine(cx - 3.5f, cy + 3.5f, cx + 3.5f, cy - 3.5f, paint);
  } else {
    // The paint still fills here, as only the branch above switches it to stroking.
    canvas.DrawCircle(cx, cy, 3.5f, paint);
  }
}

}  // namespace tirsane
