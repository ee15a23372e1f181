// The form reveal as a strip of moments (the outline traced, the dividers, the blocks, the content
// fading in, done), and the content wipe's six styles at three moments each.
#include <cstdio>
#include <memory>
#include <string>

#include "Sheet.h"
#include "markup/loader/Form.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

// Form size shared by all five columns. Of the 460 height, OrderContent uses 458: 32 of padding,
// 26 for the title, three cards of 116, two rules of 1 and five gaps of 10. Change a card height
// or a gap there and this needs checking too.
constexpr float kFormWidth = 300;
constexpr float kFormHeight = 460;

std::shared_ptr<TextBlock> Text(const std::string& text, float size, bool bold = false) {
  auto block = std::make_shared<TextBlock>();
  block->SetText(text);
  block->SetFontSize(size);
  block->SetBold(bold);
  // Width 0 leaves the width to the parent, a StackPanel that stretches its children. The height
  // follows the font, so 18 gives a line box of 26 and 12 gives 20.
  block->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, size + 8));
  return block;
}

// The caller picks the height, while the width comes from the container: the order stack stretches
// the card, and the wipe sheet makes it the form's whole content.
std::shared_ptr<Card> InfoCard(const std::string& title, const std::string& line, float height) {
  auto card = std::make_shared<Card>();
  card->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, height));
  auto stack = std::make_shared<StackPanel>();
  stack->SetStretchCross(true);
  stack->SetSpacing(6);
  stack->AddChild(Text(title, 14, true));
  stack->AddChild(Text(line, 12));
  card->AddChild(stack);
  return card;
}

std::shared_ptr<Separator> Rule() {
  auto rule = std::make_shared<Separator>();
  rule->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 1));
  return rule;
}

std::shared_ptr<UiElement> OrderContent() {
  auto stack = std::make_shared<StackPanel>();
  stack->SetStretchCross(true);
  stack->SetPadding(16);
  stack->SetSpacing(10);
  stack->AddChild(Text("Order ORD-1042", 18, true));
  stack->AddChild(InfoCard("Pickup", "Rotterdam RWG \u00b7 14 Dec 08:00", 116));
  stack->AddChild(Rule());
  stack->AddChild(InfoCard("Delivery", "Duisburg DIT \u00b7 14 Dec 15:30", 116));
  stack->AddChild(Rule());
  stack->AddChild(InfoCard("Containers", "2 \u00d7 40' reefer, +4 \u00b0C", 116));
  return stack;
}

// A form that has settled on its geometry, its reveal played to `seconds`.
std::shared_ptr<markup::Form> RevealedForm(gfx::Rect bounds, float seconds,
                                           const std::shared_ptr<ThemeData>& theme) {
  auto form = std::make_shared<markup::Form>(7);
  form->SetBackground(theme->Colors.Surface);
  form->SetRevealOnLoad(true);
  form->SetContent(OrderContent());
  form->SetBounds(bounds);
  // Text measures itself in the first passes; the reveal begins once two passes agree.
  for (int pass = 0; pass < 10 && form->IsSettling(); ++pass) form->Layout();
  // One step takes the fresh reveal straight to the wanted moment. It has to follow the layout
  // loop, which gives up after ten passes even if the form is still settling.
  form->Reveal()->Update(seconds);
  return form;
}

void FormRevealSheet(const std::string& outDir) {
  const auto theme = Theme::Current();
  // Moments counted from the start of the reveal, not steps between columns, because a new form is
  // built for each one.
  const float times[] = {1.0f, 2.6f, 4.5f, 6.5f, 8.0f};
  // Five columns of 300 plus a gap of 20, and a left margin of 20, make 1620. Forms run from y 60
  // to 520, which leaves 20 beneath them.
  Sheet sheet(5 * 320 + 20, 540, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Form reveal: outline, dividers, blocks, then the content fades in", 20, 14, 13, std::nullopt,
              false, true);
  for (int i = 0; i < 5; ++i) {
    const float x = 20 + 320.0f * static_cast<float>(i);
    auto form = RevealedForm(gfx::Rect::FromXYWH(x, 60, kFormWidth, kFormHeight), times[i], theme);
    form->Draw(sheet.Canvas());
    // Filled in after RevealedForm has advanced the reveal, so the opacity printed is the one the
    // form was just drawn with. snprintf cuts the text off at the buffer size rather than
    // overrunning it.
    char caption[64];
    std::snprintf(caption, sizeof caption, "%.1f s \u00b7 content %.2f", times[i],
                  form->Reveal()->ContentOpacity());
    sheet.Label(caption, x, 36, 11);
  }
  sheet.Save(outDir, "form-reveal.png");
}

void ContentWipeSheet(const std::string& outDir) {
  const auto theme = Theme::Current();
  using reveal::WipeStyle;
  // Table order is row order. The counts 6 and 3 are written out again in the sheet size and both
  // loops, so a new style or progress value must be added there as well.
  const struct {
    WipeStyle style;
    const char* name;
    reveal::WipeDirection direction;
  } styles[] = {
      {WipeStyle::Fade, "Fade", reveal::WipeDirection::LeftToRight},
      {WipeStyle::Hard, "Hard, left to right", reveal::WipeDirection::LeftToRight},
      {WipeStyle::Gradient, "Gradient, top to bottom", reveal::WipeDirection::TopToBottom},
      {WipeStyle::Pixelate, "Pixelate, in to out", reveal::WipeDirection::InToOut},
      {WipeStyle::Columns, "Columns, right to left", reveal::WipeDirection::RightToLeft},
      {WipeStyle::Scatter, "Scatter, random", reveal::WipeDirection::Random},
  };
  const float progress[] = {0.25f, 0.5f, 0.75f};
  constexpr float kCellWidth = 300, kCellHeight = 200;
  // 200 for the row names plus three cells of 320 gives 1160 wide; 60 plus six rows of 220 gives
  // 1380 high. The last row starts at 1150 and ends at 1350.
  Sheet sheet(static_cast<int>(200 + 3 * (kCellWidth + 20)), static_cast<int>(60 + 6 * (kCellHeight + 20)),
              theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Content wipe: six styles at progress 0.25, 0.5 and 0.75", 20, 14, 13, std::nullopt, false,
              true);
  for (int row = 0; row < 6; ++row) {
    const float y = 50 + static_cast<float>(row) * (kCellHeight + 20);
    sheet.Label(styles[row].name, 20, y + kCellHeight / 2 - 8, 12);
    for (int column = 0; column < 3; ++column) {
      const float x = 200 + static_cast<float>(column) * (kCellWidth + 20);
      // A new form for each cell, so no wipe or layout state carries over from the cell before.
      markup::Form form(7);
      form.SetContentWipeStyle(styles[row].style);
      form.SetContentWipeDirection(styles[row].direction);
      auto card =
          InfoCard("Delivery " + std::to_string(row + 1), "Duisburg DIT \u00b7 14 Dec 15:30", kCellHeight);
      card->SetBackground(theme->Colors.AccentDisabled);
      form.SetContent(card);
      form.SetBounds(gfx::Rect::FromXYWH(x, y, kCellWidth, kCellHeight));
      // A fixed three passes will do here: no reveal is requested, so there is no settling to wait
      // for before drawing.
      for (int pass = 0; pass < 3; ++pass) form.Layout();
      auto outline = gfx::StrokePaint(theme->Colors.Border, 1);
      // Drawn before the content, so the cell's full extent shows even where the wipe has not yet
      // uncovered the card.
      sheet.Canvas().DrawRect(form.Bounds(), outline);
      form.DrawContentWiped(sheet.Canvas(), progress[column]);
    }
  }
  sheet.Save(outDir, "content-wipe.png");
}

void RevealSheets(const std::string& outDir) {
  FormRevealSheet(outDir);
  ContentWipeSheet(outDir);
}

// Constructing this object enters the sheet in the registry, with no call needed from elsewhere.
// The name is also the sort key that decides when the sheet is rendered.
const SheetRegistration registered("reveal", &RevealSheets);

}  // namespace
}  // namespace gallery
