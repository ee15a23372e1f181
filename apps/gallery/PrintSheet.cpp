/*
 * Draws the printable elements on white paper, with no scene: each element gets its bounds and is
 * drawn straight onto the sheet's canvas. PrintSheet walks a running y down the page, first for
 * rows of text elements and then for a line of barcode boxes, while BarcodeSheet draws a single
 * symbol on its own. Elements without a context show their placeholders, and two shared contexts
 * supply the other cases. Both sheet functions stay outside the anonymous namespace, so other
 * files can call them.
 */
#include <memory>

#include "Sheet.h"
#include "tirsane/controls/Barcode.h"
#include "tirsane/controls/PageNumber.h"
#include "tirsane/controls/PrintDate.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr gfx::Color kPaper = 0xFFFFFFFF;
constexpr gfx::Color kCaption = 0xFF8A8D93;

// The stroke is 1 wide and centred on its path, so moving the path out by 0.5 puts the line just
// outside the element. For a left edge at 250 it covers 249 to 250 and hides nothing the element
// draws.
void Frame(Sheet& sheet, const gfx::Rect& rect) {
  gfx::Paint guide;
  guide.Style = gfx::PaintStyle::Stroke;
  guide.StrokeWidth = 1;
  guide.Color = 0xFFE2E3E6;
  sheet.Canvas().DrawRect(rect.Inflate(0.5f, 0.5f), guide);
}

}  // namespace

void PrintSheet(const std::string& outDir) {
  Sheet sheet(720, 530, kPaper, PrintElement::TextInk);
  sheet.Label("Print elements (no print context: placeholders as tokens)", 10, 12, 16, std::nullopt, false,
              true);
  // Both contexts carry the same 2 and 5; they differ in the leading flag and in the date, which
  // only the second one has.
  auto textMode = std::make_shared<PrintContext>(PrintContext{true, 2, 5, std::nullopt});
  auto run = std::make_shared<PrintContext>(PrintContext{false, 2, 5, base::DateTime(2025, 3, 14, 16, 45)});

  float y = 50;
  // Captures y by reference, so each call moves the next row down by the height plus 12. With the
  // default of 24, rows start at 50, 86, 122 and so on, and the order of the calls is the order on
  // paper. Bounds are set before Frame, which reads them back.
  auto row = [&](const std::string& caption, PrintTextElement& element, float height = 24) {
    sheet.Label(caption, 10, y + 4, 11, kCaption);
    element.SetBounds(gfx::Rect::FromXYWH(250, y, 440, height));
    Frame(sheet, element.Bounds());
    element.Draw(sheet.Canvas());
    y += height + 12;
  };
  for (auto alignment : {PrintTextAlignment::Left, PrintTextAlignment::Center, PrintTextAlignment::Right}) {
    PageNumber page;
    page.SetFontSize(12);
    page.SetTextAlignment(alignment);
    row(alignment == PrintTextAlignment::Left     ? "PageNumber, left"
        : alignment == PrintTextAlignment::Center ? "PageNumber, centre"
                                                  : "PageNumber, right",
        page);
  }
  PageNumber small;
  row("PageNumber, default 8 px", small);
  PageNumber custom;
  // {Page} differs from {page} in case only, and the last brace is never closed, so the row shows
  // what happens to tokens that do not match.
  custom.SetFormat("Sheet {page}/{pages} {Page} {pages");
  custom.SetFontSize(12);
  row("PageNumber, unknown and open braces", custom);
  PageNumber withRun;
  withRun.SetFontSize(12);
  withRun.SetBold(true);
  withRun.SetContext(run);
  row("PageNumber, bold, in a print run", withRun);
  PageNumber textPage;
  textPage.SetFontSize(12);
  textPage.SetBold(true);
  textPage.SetContext(textMode);
  row("PageNumber, text mode", textPage);
  PrintDate date;
  date.SetFontSize(12);
  date.SetPrefix("Printed ");
  row("PrintDate with prefix", date);
  PrintDate dated;
  dated.SetFontSize(12);
  dated.SetPrefix("Printed ");
  dated.SetContext(run);
  row("PrintDate in a print run", dated);

  y += 6;
  sheet.Label("Barcode boxes", 10, y, 13, std::nullopt, false, true);
  y += 26;
  struct Box {
    const char* Caption;
    const char* Value;
    BarcodeSymbology Symbology;
    bool TextMode;
  };
  float x = 10;
  // The \xC3\xA9 escapes are the UTF-8 bytes of an accented e, which keeps the source file plain
  // ASCII.
  for (const Box& box : {Box{"empty", "", BarcodeSymbology::Code128, false},
                         Box{"\"caf\xC3\xA9\"", "caf\xC3\xA9", BarcodeSymbology::Code128, false},
                         Box{"QR", "QUARNIX-128", BarcodeSymbology::Qr, false},
                         Box{"text mode", "QUARNIX-128", BarcodeSymbology::Code128, true}}) {
    Barcode barcode;
    barcode.SetValue(box.Value);
    barcode.SetSymbology(box.Symbology);
    // The other boxes are left without a context, so their difference comes from value and
    // symbology alone.
    if (box.TextMode) barcode.SetContext(textMode);
    barcode.SetBounds(gfx::Rect::FromXYWH(x, y + 18, 165, 70));
    sheet.Label(box.Caption, x, y, 11, kCaption);
    barcode.Draw(sheet.Canvas());
    // A box is 165 wide and the gap 12. Four boxes from x 10 end at 706, inside the 720 wide
    // sheet, so a fifth would need a wider one.
    x += 177;
  }
  sheet.Save(outDir, "print.png");
}

void BarcodeSheet(const std::string& outDir) {
  // White paper with room around the symbol, as a scanner expects.
  Sheet sheet(480, 180, kPaper, PrintElement::TextInk);
  Barcode barcode;
  barcode.SetValue("QUARNIX-128");
  // Leaves 20 clear on each side of a 440 by 140 symbol. The symbology is not set, so the
  // control's default applies.
  barcode.SetBounds(gfx::Rect::FromLTRB(20, 20, 460, 160));
  barcode.Draw(sheet.Canvas());
  sheet.Save(outDir, "barcode.png");
}

}  // namespace gallery
