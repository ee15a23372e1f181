/*
 * Draws the runs from Runs() as one line: all are measured first, the total width fixes the start,
 * then each is drawn where the one before it ended. Resolved joins the same runs but leaves out
 * the capitals of text mode.
 */
#include "tirsane/controls/PrintTextElement.h"

#include "base/Text.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"

namespace tirsane {

std::string PrintTextElement::Resolved() const {
  std::string text;
  for (const auto& run : Runs()) text += run.Text;
  return text;
}

void PrintTextElement::OnDraw(gfx::Canvas& canvas) {
  bool textMode = IsTextMode();
  // Text mode prints in the fixed-pitch face, never bold, in capitals.
  gfx::Font font = FontFor(fontSize_, bold_ && !textMode, textMode);
  std::vector<Run> runs = Runs();
  if (textMode) {
    // Done before measuring, because capitals change the widths.
    for (auto& run : runs) run.Text = base::ToUpperInvariant(run.Text);
  }
  std::vector<float> widths;
  widths.reserve(runs.size());
  float lineWidth = 0;
  for (const auto& run : runs) {
    widths.push_back(GlyphFallback::Measure(run.Text, font));
    lineWidth += widths.back();
  }
  float x = StartX(lineWidth, textAlignment_);
  float baseline = Baseline(font);
  gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  for (size_t i = 0; i < runs.size(); ++i) {
    paint.Color = runs[i].IsToken ? TokenInk : TextInk;
    // Left here because StartX has already applied the line's own alignment.
    GlyphFallback::Draw(canvas, runs[i].Text, x, baseline, gfx::TextAlign::Left, font, paint);
    x += widths[i];
  }
}

}  // namespace tirsane
