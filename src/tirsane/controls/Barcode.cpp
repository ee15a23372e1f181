/*
 * Paints a value either as bars or as an outlined box with a message. State works out which from
 * the mode, value and symbology on each call, and OnDraw branches on it, so DrawBars is reached
 * only with a non-empty value that Code128 can encode.
 */
#include "tirsane/controls/Barcode.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "tirsane/controls/Code128.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/text/GlyphFallback.h"

namespace tirsane {
namespace {

constexpr gfx::Color kBarInk = 0xFF1F2023;
constexpr gfx::Color kBoxGrey = 0xFF9A9DA3;
constexpr gfx::Color kNoteGrey = 0xFF5A5D63;
constexpr gfx::Color kInvalidRed = 0xFFC8322B;
constexpr int kQuietModules = 10;

}  // namespace

BarcodeState Barcode::State() const {
  // The order of the tests decides: in text mode even an unencodable value reports TextMode, and
  // an empty Qr barcode is Empty, not Invalid.
  if (IsTextMode()) return BarcodeState::TextMode;
  if (value_.empty()) return BarcodeState::Empty;
  if (symbology_ != BarcodeSymbology::Code128 || !Code128::CanEncode(value_)) return BarcodeState::Invalid;
  return BarcodeState::Bars;
}

std::string Barcode::Reason() const {
  // Looks at the symbology alone, so the answer has meaning only while State is Invalid.
  if (symbology_ == BarcodeSymbology::Qr) return "QR is not available yet";
  return "Code 128 accepts ASCII 0\u2013127 only";
}

void Barcode::OnDraw(gfx::Canvas& canvas) {
  BarcodeState state = State();
  if (state == BarcodeState::Bars) {
    DrawBars(canvas);
  } else {
    DrawBox(canvas, state);
  }
}

void Barcode::DrawBars(gfx::Canvas& canvas) const {
  std::vector<int> modules = Code128::Modules(value_);
  // The entries are widths in modules, bar and space in turn; their sum is the symbol without its
  // quiet zones.
  int n = std::accumulate(modules.begin(), modules.end(), 0);
  const gfx::Rect& b = Bounds();
  float total = static_cast<float>(n + 2 * kQuietModules);
  float m = b.Width() / total;
  // Whole-pixel modules keep bars crisp; below one pixel there is no room for that.
  if (m >= 1) m = std::floor(m);
  // Centres the symbol and skips the left quiet zone. With n = 90 the total is 110; 250 px gives m
  // = 2.27, floored to 2, so 30 px are spare and the first bar starts at 15 + 20 = 35.
  float x = b.Left + (b.Width() - total * m) / 2 + kQuietModules * m;

  gfx::Font font = FontFor(10, false, true);
  gfx::FontMetrics metrics = font.Metrics();
  // Ascent is negative, above the baseline, so the difference is the full text height; 3 px
  // separate it from the bars.
  float band = showText_ ? metrics.Descent - metrics.Ascent + 3 : 0;
  // Keeps a pixel of bar when the text band takes up the whole height.
  float barHeight = std::max(1.0f, b.Height() - band);

  gfx::Paint bar;
  bar.Color = kBarInk;
  bar.IsAntialias = false;
  for (size_t i = 0; i < modules.size(); ++i) {
    float width = static_cast<float>(modules[i]) * m;
    // Even entries are bars and odd ones spaces; x advances for both.
    if (i % 2 == 0) canvas.DrawRect(gfx::Rect::FromLTRB(x, b.Top, x + width, b.Top + barHeight), bar);
    x += width;
  }

  if (showText_) {
    gfx::Paint text = gfx::FillPaint(kBarInk);
    float width = GlyphFallback::Measure(value_, font);
    GlyphFallback::Draw(canvas, value_, b.MidX() - width / 2, b.Bottom - metrics.Descent,
                        gfx::TextAlign::Left, font, text);
  }
}

void Barcode::DrawBox(gfx::Canvas& canvas, BarcodeState state) const {
  const gfx::Rect& b = Bounds();
  float stroke = state == BarcodeState::Invalid ? 1.5f : 1.0f;
  gfx::Paint box = gfx::StrokePaint(state == BarcodeState::Invalid ? kInvalidRed : kBoxGrey, stroke);
  if (state == BarcodeState::TextMode) box.PathEffect = gfx::PathEffect::CreateDash({3, 3}, 0);
  // A stroke is centred on its path, so moving in by half its width keeps the outline inside the
  // bounds.
  canvas.DrawRect(b.Inflate(-stroke / 2, -stroke / 2), box);

  gfx::Paint text = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  auto centred = [&](std::string_view line, const gfx::Font& font, float baseline, gfx::Color color) {
    text.Color = color;
    float width = GlyphFallback::Measure(line, font);
    GlyphFallback::Draw(canvas, line, b.MidX() - width / 2, baseline, gfx::TextAlign::Left, font, text);
  };
  auto middle = [&](const gfx::Font& font) {
    gfx::FontMetrics metrics = font.Metrics();
    // Baseline that centres the ascent-to-descent box: ascent -9, descent 3 and a middle of 50
    // give 53, so the box runs from 44 to 56.
    return b.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  };

  switch (state) {
    case BarcodeState::Empty: {
      gfx::Font font = FontFor(9, false, false);
      centred("Barcode", font, middle(font), kNoteGrey);
      break;
    }
    case BarcodeState::TextMode: {
      gfx::Font font = FontFor(9, false, false);
      centred("Not printable in text mode", font, middle(font), kBoxGrey);
      break;
    }
    case BarcodeState::Invalid:
    default: {
      gfx::Font bold = FontFor(9, true, false);
      gfx::Font regular = FontFor(9, false, false);
      // The headline's descent ends 2 px above the centre, leaving 4 px between the two lines.
      float headline = b.MidY() - 2 - bold.Metrics().Descent;
      centred("Invalid value", bold, headline, kInvalidRed);
      // The reason's top sits 2 px below the centre, its top measured with the bold font's ascent.
      float reasonTop = b.MidY() + 2;
      centred(Reason(), regular, reasonTop - bold.Metrics().Ascent, kNoteGrey);
      break;
    }
  }
}

}  // namespace tirsane
