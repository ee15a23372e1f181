// The scene and its containers: a grid page with a header stack, a split pane holding a scrolled list
// and a wrap panel of chips, then a dialog over its scrim and a popup menu, in both themes.
#include <memory>
#include <string>

#include "Sheet.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 460;

// Auto-sized, so the callers in Page and Dialog set no bounds; Card turns that off again for its
// own label.
std::shared_ptr<Label> Text(const std::string& text, float size = 13, bool bold = false) {
  auto label = std::make_shared<Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetAutoSize(true);
  return label;
}

// A rounded panel of the given size holding one line of text inset by 10.
std::shared_ptr<Grid> Card(const std::string& text, float width, float height, gfx::Color background) {
  auto card = std::make_shared<Grid>();
  card->SetBackground(background);
  card->SetCornerRadius(6);
  card->SetPaddingHorizontal(10);
  // Callers pass 0 for a size the container is to supply: list rows leave out the width, and the
  // note in the split pane leaves out both.
  card->SetBounds(gfx::Rect::FromXYWH(0, 0, width, height));
  // Fills the cell's width; only the height is asked for.
  auto label = Text(text);
  label->SetAutoSize(false);
  // Centred vertically, the 18 high label sits 6 from the top and bottom of a 30 high card.
  label->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 18));
  label->SetVerticalAlignment(Alignment::Center);
  card->Add(label);
  return card;
}

// Builds the whole page from the inside out and returns its root. The colours are read while
// building, so a tree made for one theme does not follow a later switch; RenderScene builds a new
// one per theme.
std::shared_ptr<UiElement> Page(const ColorTokens& colors) {
  auto page = std::make_shared<Grid>();
  // The header takes 44 and the split pane the rest: 460 less 24 of padding and 44 leaves at most
  // 392.
  page->SetRows({{44, GridUnitType::Pixel}, GridLength::Star(1)});
  page->SetPadding(12);
  page->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  auto header = std::make_shared<StackPanel>();
  header->SetOrientation(Orientation::Horizontal);
  header->SetSpacing(10);
  auto title = Text("Depot overview", 18, true);
  title->SetVerticalAlignment(Alignment::Center);
  header->AddChild(title);
  for (const char* chip : {"Rotterdam", "Duisburg", "Basel"}) {
    auto card = Card(chip, 96, 28, colors.Surface);
    card->SetVerticalAlignment(Alignment::Center);
    header->AddChild(card);
  }
  page->Add(header, 0, 0);

  auto split = std::make_shared<SplitPane>();
  split->SetFraction(0.45f);
  split->SetCollapsibleSide(SplitCollapseSide::Second);

  // Auto-size lets the list outgrow its viewport: 24 rows of 30, 23 gaps of 6 and 16 of padding
  // come to 874, well over the pane's height, so there is something to scroll.
  auto list = std::make_shared<StackPanel>();
  list->SetAutoSize(true);
  list->SetStretchCross(true);
  list->SetSpacing(6);
  list->SetPadding(8);
  for (int i = 0; i < 24; ++i) {
    // Numbers step by 37, so row 3 is MSCU4000211, the container the dialog asks about; change the
    // formula and that text no longer matches a row. Hours run from 6 to 17 and then start over at
    // row 12.
    list->AddChild(
        Card("MSCU" + std::to_string(4000100 + i * 37) + "  gate out " + std::to_string(6 + i % 12) + ":30",
             0, 30, i % 2 ? colors.Surface : colors.SurfaceHover));
  }
  auto scroll = std::make_shared<ScrollView>();
  scroll->SetContent(list);
  scroll->SetContentInsetRight(14);
  scroll->SetBackground(colors.Surface);
  scroll->SetCornerRadius(8);
  split->SetFirst(scroll);

  auto right = std::make_shared<Grid>();
  // The first row takes its height from its content, the stats stack and the wrap panel, both 110
  // high. Three stat cards of 32 with gaps of 4 need 104 of that.
  right->SetRows({{0, GridUnitType::Auto}, GridLength::Star(1)});
  right->SetColumns({GridLength::Star(1), GridLength::Star(2)});
  right->SetPadding(8);
  auto stats = std::make_shared<StackPanel>();
  stats->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 110));
  stats->SetStretchCross(true);
  stats->SetSpacing(4);
  for (const char* line : {"In yard  412", "Due today  37", "Blocked  5"})
    stats->AddChild(Card(line, 0, 32, colors.Surface));
  right->Add(stats, 0, 0);
  auto wrap = std::make_shared<WrapPanel>();
  wrap->SetPadding(8);
  wrap->SetBackground(colors.Surface);
  wrap->SetCornerRadius(8);
  wrap->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 110));
  for (const char* tag : {"reefer", "45HC", "customs", "hazmat", "empty", "priority", "rail", "barge"}) {
    wrap->AddChild(Card(tag, 80, 26, colors.SurfaceHover));
  }
  right->Add(wrap, 0, 1);
  // The caption spells out the row and column definitions above, so keep it in step with them. The
  // card spans both columns of the star row.
  auto note = Card("Grid: [1*, 2*] columns, [Auto, 1*] rows", 0, 0, colors.SurfacePressed);
  right->Add(note, 1, 0, 1, 2);
  split->SetSecond(right);
  page->Add(split, 1, 0);
  return page;
}

std::shared_ptr<UiElement> Dialog(const ColorTokens& colors) {
  auto dialog = std::make_shared<StackPanel>();
  dialog->SetBackground(colors.SurfaceHover);
  dialog->SetCornerRadius(10);
  dialog->SetPadding(16);
  dialog->SetSpacing(10);
  dialog->SetStretchCross(true);
  // Half the page width less half of 340 puts the left edge at 190, which centres the dialog
  // across the page.
  dialog->SetBounds(gfx::Rect::FromXYWH(kWidth / 2.0f - 170, 150, 340, 150));
  dialog->AddChild(Text("Release container?", 16, true));
  dialog->AddChild(Text("MSCU4000211 leaves the yard by rail."));
  auto buttons = std::make_shared<StackPanel>();
  buttons->SetOrientation(Orientation::Horizontal);
  buttons->SetBounds(gfx::Rect::FromXYWH(0, 0, 172, 30));
  buttons->SetHorizontalAlignment(Alignment::End);
  buttons->AddChild(Card("Cancel", 80, 30, colors.Surface));
  buttons->AddChild(Card("Release", 84, 30, colors.Accent));
  dialog->AddChild(buttons);
  return dialog;
}

std::shared_ptr<UiElement> Menu(const ColorTokens& colors) {
  auto menu = std::make_shared<StackPanel>();
  menu->SetBackground(colors.Surface);
  menu->SetCornerRadius(6);
  menu->SetPadding(4);
  menu->SetSpacing(2);
  menu->SetStretchCross(true);
  // Height 0 is a placeholder, as auto-size works it out from the items: three of 26, two gaps of
  // 2 and 8 of padding make 90.
  menu->SetBounds(gfx::Rect::FromXYWH(420, 250, 150, 0));
  menu->SetAutoSize(true);
  for (const char* item : {"Open", "Copy number", "Move to track 4"}) {
    // Marks "Copy number" as the highlighted row by its first letter, with no pointer involved.
    // Another item starting with C would be highlighted too.
    menu->AddChild(Card(item, 0, 26, item[0] == 'C' ? colors.SurfaceHover : colors.Surface));
  }
  return menu;
}

void RenderScene(const std::string& outDir, const std::shared_ptr<ThemeData>& theme,
                 const std::string& name) {
  // The current theme is shared by the whole program, so it is put back at the end for the sheets
  // that follow. The inner block destroys the scene and sheet before that happens.
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    const ColorTokens& colors = theme->Colors;
    UiScene scene;
    scene.SetRoot(Page(colors));
    Sheet sheet(kWidth, kHeight, colors.AppBackground, colors.Text);
    scene.Render(sheet.Canvas(), 0.1f);
    // Scroll the list by the wheel once it knows its height, with the pointer over it.
    scene.PointerMove({120, 200});
    scene.PointerScroll({120, 200}, -2, 0, KeyModifiers::None);
    // Three more frames let the scroll take effect before the page is saved. The same sheet is
    // then used for the overlays, and nothing here clears it between frames.
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, "scene-" + name + "-page.png");
    // Dialog and popup are both open for the second picture, and four frames of 0.1 give them 0.4
    // s to appear.
    scene.ShowDialog(Dialog(colors));
    scene.OpenPopup(Menu(colors));
    for (int i = 0; i < 4; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, "scene-" + name + "-overlays.png");
  }
  Theme::SetCurrent(previous);
}

// Writes four files, a page and an overlays picture for each theme, with the theme name keeping
// them apart.
void SceneSheet(const std::string& outDir) {
  RenderScene(outDir, ThemeData::Dark(), "dark");
  RenderScene(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("scene", &SceneSheet);

}  // namespace

}  // namespace gallery
