/*
 * Checks how print text elements turn a format into runs, and how those runs are resolved and
 * drawn. Without a print context the tokens stay visible as placeholders marked as token runs;
 * with one they are replaced by page numbers or a date in plain runs. The parsing tests compare
 * runs and resolved text directly. The drawing tests render to small surfaces and compare ink
 * colours, ink columns or whole pixel arrays, so they do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/controls/PageNumber.h"
#include "tirsane/controls/PrintDate.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane {
namespace {

using Runs = std::vector<PrintTextElement::Run>;

// The flag in a run says whether it is a recognised token. Neighbouring plain text and unknown
// names keep separate runs, so "/{total}" gives two plain runs and not one.
TEST(PageNumber, SplitsTheFormatIntoPlainAndTokenRuns) {
  struct Case {
    std::string Format;
    Runs Expected;
  };
  const Case cases[] = {
      {"Page {page} of {pages}", {{"Page ", false}, {"{page}", true}, {" of ", false}, {"{pages}", true}}},
      // Names are case-sensitive; unknown names print as they are, braces included.
      {"{Page}", {{"{Page}", false}}},
      {"{page}/{total}", {{"{page}", true}, {"/", false}, {"{total}", false}}},
      // An unmatched brace ends the line as one plain run, text before it included.
      {"p. {page} of {pages", {{"p. ", false}, {"{page}", true}, {" of {pages", false}}},
      {"{pages", {{"{pages", false}}},
      {"} {page}", {{"} ", false}, {"{page}", true}}},
      {"{}", {{"{}", false}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // A new element per case, with no context set, keeps the tokens unresolved.
    PageNumber element;
    element.SetFormat(c.Format);
    EXPECT_EQ(element.Runs(), c.Expected) << c.Format;
  }
  // An untouched element shows the default format, font size and hit testing.
  PageNumber element;
  EXPECT_EQ(element.Resolved(), "Page {page} of {pages}");
  EXPECT_EQ(element.FontSize(), 8);
  EXPECT_FALSE(element.IsHitTestVisible());
}

TEST(PageNumber, TakesItsNumbersFromAPrintContext) {
  PageNumber element;
  // The fields are the text mode flag, the page, the page count and an optional date and time.
  element.SetContext(std::make_shared<PrintContext>(PrintContext{false, 3, 7, std::nullopt}));
  EXPECT_EQ(element.Resolved(), "Page 3 of 7");
  // Once filled in, a number is ordinary text: no run may still carry the token flag, or it would
  // print in the token ink.
  for (const auto& run : element.Runs()) EXPECT_FALSE(run.IsToken) << run.Text;
}

TEST(PrintDate, ShowsThePatternAsATokenAfterItsPrefix) {
  PrintDate element;
  EXPECT_EQ(element.Runs(), (Runs{{"{MMM d, yyyy h:mm tt}", true}}));
  element.SetPrefix("Printed ");
  EXPECT_EQ(element.Runs(), (Runs{{"Printed ", false}, {"{MMM d, yyyy h:mm tt}", true}}));
  // An empty format falls back to the default pattern; it does not blank the date.
  element.SetFormat("");
  EXPECT_EQ(element.Resolved(), "Printed {MMM d, yyyy h:mm tt}");
  element.SetFormat("yyyy-MM-dd");
  EXPECT_EQ(element.Resolved(), "Printed {yyyy-MM-dd}");

  element.SetContext(
      std::make_shared<PrintContext>(PrintContext{false, 1, 1, base::DateTime(2024, 3, 5, 14, 7)}));
  // The same element switches from placeholder to date as soon as it has a context, and keeps its
  // prefix.
  EXPECT_EQ(element.Resolved(), "Printed 2024-03-05");
  element.SetFormat("");
  EXPECT_EQ(element.Resolved(), "Printed Mar 5, 2024 2:07 PM");
  // Five past midnight separates the hour forms: HH gives "00" while h gives "12". A single t is
  // the first letter of AM, and quoted text is copied without its quotes.
  EXPECT_EQ(
      PrintDate::FormatDateTime(base::DateTime(2024, 1, 1, 0, 5, 9), "dddd dd MMMM yy HH:mm:ss t 'at' h"),
      "Monday 01 January 24 00:05:09 A at 12");
}

// Bounds of pixels of exactly one colour.
struct ColourExtent {
  int Count = 0;
  // Starts beyond the surfaces used here, and Right starts below zero, so the first match replaces
  // both. With no match Count is 0 and Left stays greater than Right.
  int Left = 1 << 20;
  int Right = -1;
};

ColourExtent Extent(const gfx::Surface& surface, gfx::Color colour) {
  ColourExtent e;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      // Blended edge pixels differ from the pure ink and are skipped, so the extent can lie
      // slightly inside the drawn glyphs.
      if (surface.ReadPixel(x, y) != colour) continue;
      ++e.Count;
      e.Left = std::min(e.Left, x);
      e.Right = std::max(e.Right, x);
    }
  }
  return e;
}

// The first and last columns with any ink.
std::pair<int, int> InkColumns(const gfx::Surface& surface) {
  // A surface without ink returns its width and -1, a reversed pair that no drawn line can give.
  int left = surface.Width();
  int right = -1;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.ReadPixel(x, y).Alpha() == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST(PrintTextElement, DrawsTokensInTheirInkAndAlignsTheWholeLine) {
  // The surface reaches 10 px beyond Bounds on both sides, so ink that left the bounds would show
  // up in the column checks.
  auto surface = gfx::Surface::Create(260, 30);
  PageNumber element;
  element.SetFontSize(16);
  element.SetBounds(gfx::Rect::FromLTRB(10, 0, 250, 30));
  element.SetTextAlignment(PrintTextAlignment::Right);
  element.Draw(surface->Canvas());

  ColourExtent text = Extent(*surface, PrintElement::TextInk);
  ColourExtent token = Extent(*surface, PrintElement::TokenInk);
  EXPECT_GT(text.Count, 10);
  EXPECT_GT(token.Count, 10);
  // "Page " comes first in the text ink, "{pages}" last in the token ink.
  EXPECT_LT(text.Left, token.Left);
  EXPECT_LT(text.Right, token.Right);
  // The line ends at the right edge of Bounds (less the closing brace's side bearing).
  EXPECT_LE(InkColumns(*surface).second, 249);
  // The lower limit matters as much as the upper one: a line that stopped well short of 250 would
  // not be right-aligned.
  EXPECT_GE(InkColumns(*surface).second, 246);

  // A second surface, because the right-aligned ink on the first would spoil the column search.
  auto left = gfx::Surface::Create(260, 30);
  element.SetTextAlignment(PrintTextAlignment::Left);
  element.Draw(left->Canvas());
  EXPECT_GE(InkColumns(*left).first, 10);
  EXPECT_LE(InkColumns(*left).first, 13);
  // Ending before 200 shows that the line really moved and does not merely span the bounds.
  EXPECT_LT(InkColumns(*left).second, 200);
}

TEST(PrintTextElement, TextModePrintsCapitalsInTheFixedPitchFace) {
  // Builds a new element and surface per call and returns the raw pixels, so two results differ
  // just through the context or the format passed in.
  auto draw = [](std::shared_ptr<const PrintContext> context, std::string format) {
    auto surface = gfx::Surface::Create(200, 24);
    PageNumber element;
    element.SetFormat(std::move(format));
    element.SetBold(true);
    element.SetFontSize(12);
    element.SetContext(std::move(context));
    element.SetBounds(gfx::Rect::FromLTRB(0, 0, 200, 24));
    element.Draw(surface->Canvas());
    return surface->ReadPixels();
  };
  auto textMode = std::make_shared<PrintContext>(PrintContext{true, 2, 9, std::nullopt});
  // Differs from the text mode context in its first flag alone; both print page 2.
  auto plain = std::make_shared<PrintContext>(PrintContext{false, 2, 9, std::nullopt});
  // Upper-casing runs before drawing: a lower-case format in text mode prints as its capitals would.
  EXPECT_EQ(draw(textMode, "sheet {page}"), draw(textMode, "SHEET {page}"));
  // The format is in capitals already, so upper-casing cannot explain the difference; the face has
  // to.
  EXPECT_NE(draw(textMode, "SHEET {page}"), draw(plain, "SHEET {page}"));
}

}  // namespace
}  // namespace tirsane
