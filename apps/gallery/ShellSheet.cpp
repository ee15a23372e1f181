/*
 * Renders a small application shell, with a navigation rail beside a page area, in three states
 * per theme. The pages are built once with the shell, and a rail selection passes through Show to
 * the base class, which mounts the page in the host. The pictures are steps of one session: a
 * single scene is driven by simulated pointer input, and selection, page and rail mode carry over
 * from one picture to the next. Frames must be rendered between steps, because click positions are
 * read from laid-out bounds.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/Canvas.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 560;

std::shared_ptr<Label> Text(std::string text, float size, bool bold = false, bool muted = false) {
  auto label = std::make_shared<Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetBold(bold);
  // The muted colour is read once, when the label is made. The theme must therefore be current
  // before any page is built, as RenderShell sees to.
  if (muted) label->SetColor(Theme::Current()->Colors.TextMuted);
  return label;
}

// A tile of the overview page: a caption over a figure.
std::shared_ptr<Grid> Tile(std::string caption, std::string figure) {
  auto tile = std::make_shared<Grid>();
  tile->SetBackground(Theme::Current()->Colors.Surface);
  tile->SetCornerRadius(8);
  tile->SetPadding(14);
  // In the overview's 96 high row, 28 of padding and 18 for the caption leave 50 for the figure.
  tile->SetRows({GridLength{18, GridUnitType::Pixel}, GridLength::Star(1)});
  tile->Add(Text(std::move(caption), 12, false, true), 0, 0);
  tile->Add(Text(std::move(figure), 26, true), 1, 0);
  return tile;
}

std::shared_ptr<UiElement> OverviewPage() {
  auto page = std::make_shared<Grid>();
  page->SetPadding(20);
  page->SetRowSpacing(16);
  page->SetColumnSpacing(16);
  // Out of 560, the padding takes 40, two gaps 32 and the fixed rows 126, so the notes panel gets
  // up to 362.
  page->SetRows(
      {GridLength{30, GridUnitType::Pixel}, GridLength{96, GridUnitType::Pixel}, GridLength::Star(1)});
  page->SetColumns({GridLength::Star(1), GridLength::Star(1), GridLength::Star(1)});
  page->Add(Text("Overview", 20, true), 0, 0, 1, 3);
  page->Add(Tile("Pipelines", "42"), 1, 0);
  page->Add(Tile("Runs today", "318"), 1, 1);
  page->Add(Tile("Failed runs", "3"), 1, 2);
  auto notes = std::make_shared<Grid>();
  notes->SetBackground(Theme::Current()->Colors.Surface);
  notes->SetCornerRadius(8);
  notes->SetPadding(14);
  notes->SetRows({GridLength{20, GridUnitType::Pixel}, GridLength{20, GridUnitType::Pixel},
                  GridLength{20, GridUnitType::Pixel}});
  notes->Add(Text("Recent activity", 14, true), 0, 0);
  notes->Add(Text("Nightly load finished in 12 min 4 s", 13), 1, 0);
  notes->Add(Text("Customer sync failed: the linked service refused the sign-in.", 13, false, true), 2, 0);
  page->Add(notes, 2, 0, 1, 3);
  return page;
}

std::shared_ptr<UiElement> RunPage() {
  auto page = std::make_shared<Grid>();
  page->SetPadding(20);
  page->SetRows({GridLength{30, GridUnitType::Pixel}, GridLength{22, GridUnitType::Pixel},
                 GridLength{22, GridUnitType::Pixel}, GridLength{22, GridUnitType::Pixel}});
  page->Add(Text("Run 42", 20, true), 0, 0);
  page->Add(Text("Pipeline: Nightly load", 13), 1, 0);
  page->Add(Text("Started 02:00, finished 02:12", 13), 2, 0);
  page->Add(Text("Activities: 7 succeeded, 0 failed", 13, false, true), 3, 0);
  auto trail = std::make_shared<BreadcrumbTrail>();
  trail->Show({"Runs", "Nightly load", "Run 42"});
  trail->ShowNote("Data from 5 minutes ago", true);
  // The trail is not added as a grid child; Attach ties it to the page, so it goes wherever the
  // page is shown.
  BreadcrumbTrail::Attach(page, trail);
  return page;
}

std::shared_ptr<Canvas> DesignerPage() {
  auto canvas = std::make_shared<Canvas>();
  const ColorTokens& colors = Theme::Current()->Colors;
  struct Box {
    const char* text;
    float x, y;
  };
  const Box boxes[] = {
      {"Copy orders", 40, 60}, {"Clean rows", 260, 60}, {"Load warehouse", 480, 60}, {"Notify", 260, 200}};
  for (const auto& b : boxes) {
    auto box = std::make_shared<Panel>();
    box->SetBackground(colors.Surface);
    box->SetCornerRadius(6);
    box->SetBounds(gfx::Rect::FromXYWH(b.x, b.y, 160, 56));
    auto caption = Text(b.text, 13);
    // Caption bounds are in the same coordinates as the box, not relative to it: the box at 40,60
    // has its caption at 54,60.
    caption->SetBounds(gfx::Rect::FromXYWH(b.x + 14, b.y, 140, 56));
    box->AddChild(caption);
    canvas->AddChild(box);
  }
  return canvas;
}

// Three destinations, each with its page; a fourth rail row has no icon, so compact mode shows its
// initial; Settings is pinned to the bottom.
class SheetShell : public ModuleShell {
 public:
  // The rail is created in the base initialiser, so Nav() can be used throughout the body. Pages
  // are filled in before the subscription, since a selection event looks them up at once.
  SheetShell() : ModuleShell(std::make_shared<NavigationView>()) {
    auto& rail = *Nav();
    rail.SetHeader("Data Factory");
    rail.SetShowModeToggle(true);
    auto add = [&](std::string text, std::string group, IconGlyph glyph) {
      auto item = std::make_shared<NavigationItem>();
      item->Text = std::move(text);
      item->Group = std::move(group);
      item->Glyph = glyph;
      rail.Items().push_back(item);
    };
    add("Overview", "", IconGlyph::Dashboard);
    add("Runs", "Monitor", IconGlyph::History);
    add("Reports", "Monitor", IconGlyph::None);
    add("Designer", "Author", IconGlyph::Branch);
    add("Settings", "", IconGlyph::Settings);
    // Pins the last item added, so Settings has to stay last.
    rail.SetBottomItemCount(1);
    // Runs parallel to the rail items by index, so both lists must change together. The null slots
    // belong to Reports and Settings, which have no page.
    pages_ = {OverviewPage(), RunPage(), nullptr, DesignerPage(), nullptr};
    Add(Nav(), 0, 0);
    Add(area_, 0, 1);
    selection_ = rail.SelectionChanged().SubscribeScoped([this](std::int32_t i) { Show(i); });
    rail.SetSelectedIndex(0);
    // Mounts the first page directly, so it is there even if selecting index 0 raises no change
    // event.
    Show(0);
  }

  // The unchecked cast holds because slot 3 is filled by DesignerPage, which returns a Canvas.
  // Reordering the pages would break it without a compile error.
  std::shared_ptr<Canvas> Designer() const { return std::static_pointer_cast<Canvas>(pages_[3]); }

 protected:
  void MountPage(const std::shared_ptr<UiElement>& element) override { area_->SetContent(element); }
  // The host holds one page at a time, so which page is being removed does not matter.
  void UnmountPage(const std::shared_ptr<UiElement>&) override { area_->SetContent(nullptr); }

 private:
  // Ignores an index out of range or one without a page. Selecting Reports, index 2, moves the
  // rail's selection but leaves the previous page showing.
  void Show(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < pages_.size() &&
        pages_[static_cast<std::size_t>(index)])
      ShowPage(pages_[static_cast<std::size_t>(index)]);
  }

  std::shared_ptr<PageHost> area_ = std::make_shared<PageHost>();
  std::vector<std::shared_ptr<UiElement>> pages_;
  // Declared last and so destroyed first, which ends the subscription, whose handler captures
  // this, before the pages and host it uses are gone.
  base::EventSubscription selection_;
};

// Valid only after a frame has laid out the rail. Ask again after a mode change instead of keeping
// the point, since the rows may have moved.
gfx::Point RowCentre(NavigationView& rail, int index) {
  gfx::Rect b = rail.RowOf(index)->Bounds();
  return {b.MidX(), b.MidY()};
}

// Moves first, so the scene has the pointer over the target before the press, then presses and
// releases at the same point.
void Click(UiScene& scene, gfx::Point at, KeyModifiers mods = KeyModifiers::None) {
  scene.PointerMove(at);
  scene.PointerDown({at, PointerButton::Left, mods});
  scene.PointerUp({at, PointerButton::Left, mods});
}

void RenderShell(const std::string& outDir, const std::shared_ptr<ThemeData>& theme,
                 const std::string& themeName) {
  auto previous = Theme::Current();
  // Has to come before the shell is built, because the page builders read their colours from the
  // current theme. The inner block destroys the shell before the old theme returns.
  Theme::SetCurrent(theme);
  {
    UiScene scene;
    auto shell = std::make_shared<SheetShell>();
    shell->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
    scene.SetRoot(shell);
    // The default of 20 frames at 0.05 adds up to one second, time for hover and page transitions
    // to play out before a save.
    auto frame = [&](Sheet& sheet, int frames = 20) {
      for (int i = 0; i < frames; ++i) scene.Render(sheet.Canvas(), 0.05f);
    };

    // Overview, expanded, with the pointer resting on a rail row.
    {
      Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
      // One frame to lay out the rail; RowCentre on the next line needs real row bounds.
      frame(sheet, 1);
      // Hovers Designer without clicking, so the Overview page stays mounted.
      scene.PointerMove(RowCentre(*shell->Nav(), 3));
      frame(sheet);
      sheet.Save(outDir, "shell-" + themeName + "-overview.png");
    }
    // A run under its breadcrumbs, reached by clicking the rail.
    {
      Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
      Click(scene, RowCentre(*shell->Nav(), 1));
      // Takes the pointer off the rail, so the clicked row shows as selected and not as hovered.
      scene.PointerMove({700, 500});
      frame(sheet);
      sheet.Save(outDir, "shell-" + themeName + "-run.png");
    }
    // The designer with the rail compact, two boxes selected (click, then Shift-click).
    {
      Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
      Click(scene, RowCentre(*shell->Nav(), 3));
      Click(scene, {shell->Nav()->ToggleRowElement()->Bounds().MidX(),
                    shell->Nav()->ToggleRowElement()->Bounds().MidY()});
      // Lays out the designer in the space the toggled rail leaves, before its view is changed.
      frame(sheet, 2);
      auto designer = shell->Designer();
      // Zoom and pan come before the clicks, because ToScreen converts canvas points using the
      // current view.
      designer->SetZoom(1.1f);
      designer->SetPan({-20, -40});
      frame(sheet, 2);
      // Canvas points inside two boxes: 300,80 falls in "Clean rows" (260 to 420 by 60 to 116) and
      // 300,220 in "Notify" (200 to 256 down). Move a box and these points must follow.
      Click(scene, designer->ToScreen({300, 80}));
      Click(scene, designer->ToScreen({300, 220}), KeyModifiers::Shift);
      scene.PointerMove({900, 540});
      frame(sheet);
      sheet.Save(outDir, "shell-" + themeName + "-designer.png");
    }
  }
  Theme::SetCurrent(previous);
}

// Six files in all, three states in each theme, with a new scene and shell per theme.
void ShellSheet(const std::string& outDir) {
  RenderShell(outDir, ThemeData::Dark(), "dark");
  RenderShell(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("shell", &ShellSheet);

}  // namespace

}  // namespace gallery
