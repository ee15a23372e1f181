#include "tirsane/controls/Barcode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tirsane/controls/Code128.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr gfx::Color kBarInk = 0xFF1F2023;

TEST(Barcode, StateAndReasonFollowTheValue) {
  struct Case {
    std::string Value;
    BarcodeSymbology Symbology;
    bool TextMode;
    BarcodeState State;
    std::string Reason;
  };
  const std::string ascii = "Code 128 accepts ASCII 0\u2013127 only";
  const Case cases[] = {
      {"QUARNIX-128", BarcodeSymbology::Code128, false, BarcodeState::Bars, ascii},
      {"", BarcodeSymbology::Code128, false, BarcodeState::Empty, ascii},
      {"caf\xC3\xA9", BarcodeSymbology::Code128, false, BarcodeState::Invalid, ascii},
      {"A", BarcodeSymbology::Qr, false, BarcodeState::Invalid, "QR is not available yet"},
      {"", BarcodeSymbology::Qr, false, BarcodeState::Empty, "QR is not available yet"},
      // Text mode wins over everything else.
      {"caf\xC3\xA9", BarcodeSymbology::Code128, true, BarcodeState::TextMode, ascii},
  };
  for (const auto& c : cases) {
    Barcode barcode;
    barcode.SetValue(c.Value);
    barcode.SetSymbology(c.Symbology);
    if (c.TextMode)
      barcode.SetContext(std::make_shared<PrintContext>(PrintContext{true, 1, 1, std::nullopt}));
    EXPECT_EQ(barcode.State(), c.State) << c.Value;
    EXPECT_EQ(barcode.Reason(), c.Reason) << c.Value;
  }
  EXPECT_FALSE(Barcode().IsHitTestVisible());
}

// Columns holding bar ink in the given row.
std::string Row(const gfx::Surface& surface, int y) {
  std::string row;
  for (int x = 0; x < surface.Width(); ++x) row += surface.ReadPixel(x, y) == kBarInk ? '#' : '.';
  return row;
}

TEST(Barcode, WholePixelModulesCentredWithQuietZones) {
  // "A" is 46 modules, 66 with quiet zones: 200 / 66 gives 3 px modules and 1 px spare on each side.
  auto surface = gfx::Surface::Create(200, 40);
  Barcode barcode;
  barcode.SetValue("A");
  barcode.SetShowText(false);
  barcode.SetBounds(gfx::Rect::FromLTRB(0, 0, 200, 40));
  barcode.Draw(surface->Canvas());

  std::string expected(31, '.');
  for (int symbol : {104, 33, 34, 106}) {
    auto pattern = Code128::Pattern(symbol);
    for (size_t i = 0; i < pattern.size(); ++i)
      expected += std::string(3 * (pattern[i] - '0'), i % 2 ? '.' : '#');
  }
  expected += std::string(200 - expected.size(), '.');
  EXPECT_EQ(Row(*surface, 0), expected);
  // Without the text the bars take the whole height, with hard edges.
  EXPECT_EQ(Row(*surface, 39), expected);
  EXPECT_EQ(surface->ReadPixel(30, 20).Alpha(), 0);
}

TEST(Barcode, TextBandUnderTheBars) {
  auto surface = gfx::Surface::Create(300, 60);
  Barcode barcode;
  barcode.SetValue("QX1");
  barcode.SetBounds(gfx::Rect::FromLTRB(0, 0, 300, 60));
  barcode.Draw(surface->Canvas());
  gfx::FontMetrics metrics = Theme::Current()->Typography.FixedPitchFont(10).Metrics();
  float barBottom = 60 - (metrics.Descent - metrics.Ascent + 3);
  int firstBar = static_cast<int>(Row(*surface, 0).find('#'));
  ASSERT_GT(firstBar, 0);
  // Bars are aliased: a row is ink when its pixel centre is above the band.
  EXPECT_EQ(surface->ReadPixel(firstBar, static_cast<int>(std::floor(barBottom - 0.5f))), kBarInk);
  EXPECT_EQ(surface->ReadPixel(firstBar, static_cast<int>(std::floor(barBottom + 0.5f))).Alpha(), 0);
  // The value is printed below the bars, centred.
  int textLeft = 300;
  int textRight = -1;
  for (int y = static_cast<int>(barBottom) + 1; y < 60; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (surface->ReadPixel(x, y).Alpha() == 0) continue;
      textLeft = std::min(textLeft, x);
      textRight = std::max(textRight, x);
    }
  }
  ASSERT_LT(textLeft, textRight);
  EXPECT_NEAR((textLeft + textRight + 1) / 2.0, 150, 2);
}

TEST(Barcode, UnprintableValuesDrawALabelledBox) {
  struct Case {
    std::string Value;
    bool TextMode;
    gfx::Color Edge;
  };
  for (const Case& c :
       {Case{"", false, 0xFF9A9DA3}, Case{"caf\xC3\xA9", false, 0xFFC8322B}, Case{"A", true, 0xFF9A9DA3}}) {
    auto surface = gfx::Surface::Create(160, 60);
    Barcode barcode;
    barcode.SetValue(c.Value);
    if (c.TextMode)
      barcode.SetContext(std::make_shared<PrintContext>(PrintContext{true, 1, 1, std::nullopt}));
    barcode.SetBounds(gfx::Rect::FromLTRB(0, 0, 160, 60));
    barcode.Draw(surface->Canvas());
    // The box's top edge runs along the first row; the dashed one leaves gaps.
    int edge = 0;
    for (int x = 0; x < 160; ++x) edge += surface->ReadPixel(x, 0).WithAlpha(255) == c.Edge ? 1 : 0;
    if (c.TextMode) {
      EXPECT_GT(edge, 40) << "dashed";
      EXPECT_LT(edge, 120) << "dashed";
    } else {
      EXPECT_GT(edge, 150) << c.Value;
    }
    // Some label in the middle band, no bars.
    int label = 0;
    for (int y = 10; y < 50; ++y) {
      for (int x = 10; x < 150; ++x) label += surface->ReadPixel(x, y).Alpha() > 0 ? 1 : 0;
    }
    EXPECT_GT(label, 20) << c.Value;
    EXPECT_LT(label, 140 * 40 / 2) << c.Value;
  }
}

}  // namespace
}  // namespace tirsane
