/*
 * Lays out one large page of buttons, badges, bars, cards and tabs, then plays user input on it
 * and saves pictures at two moments, in both themes. RenderPage sets the shared current theme, has
 * BuildPage create the tree, and puts that tree in a UiScene. It then alternates pointer events or
 * calls with rendered frames, so the order of its steps decides what each picture shows. The Page
 * struct carries the few controls that must be reached again after building.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "Sheet.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/Avatar.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/BladePane.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/HeaderBar.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuBar.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/SplitButton.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/controls/ToggleButton.h"
#include "tirsane/controls/ToolBar.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;
using gfx::Rect;

namespace {

constexpr float kWidth = 1180;
constexpr float kHeight = 860;

// Returns the concrete type, so callers can go on setting properties after the element has joined
// the parent. The parent gets its share of the element here, so a caller may drop the result.
template <class T>
std::shared_ptr<T> Put(UiElement& parent, Rect bounds) {
  auto element = std::make_shared<T>();
  element->SetBounds(bounds);
  parent.AddChild(element);
  return element;
}

// Empty text with a glyph gives the icon-only button used for Settings. The button is returned so
// that a call such as SetIsEnabled can be chained to it.
std::shared_ptr<Button> MakeButton(UiElement& root, float x, float y, const std::string& text,
                                   ButtonVariant variant, IconGlyph glyph = IconGlyph::None) {
  // A zero rectangle would park an auto-sized button; any size lets it measure itself.
  auto button = Put<Button>(root, Rect::FromXYWH(x, y, 1, 28));
  button->SetText(text);
  button->SetVariant(variant);
  button->SetGlyph(glyph);
  button->SetAutoSize(true);
  return button;
}

// One text serves as both the value and the shown text. The verb stays unset when empty, so an
// option without its own verb differs from one whose verb is an empty string. "Invoiced" with the
// verb "Invoice" names the state and the step to it separately.
std::shared_ptr<StatusOption> Option(std::string text, StatusTone tone, std::string verb = {}) {
  auto option = std::make_shared<StatusOption>();
  option->Value = text;
  option->Text = text;
  if (!verb.empty()) option->Verb = verb;
  option->Tone = tone;
  return option;
}

// As with the verb above, an empty shortcut leaves ShortcutText untouched instead of storing an
// empty string.
std::shared_ptr<MenuItem> Item(std::string text, IconGlyph glyph = IconGlyph::None,
                               std::string shortcut = {}) {
  auto item = std::make_shared<MenuItem>(std::move(text));
  item->Glyph = glyph;
  if (!shortcut.empty()) item->ShortcutText = shortcut;
  return item;
}

// The root holds the whole tree. The other two point at controls already inside it, which
// RenderPage needs for opening their menus.
struct Page {
  std::shared_ptr<Panel> root;
  std::shared_ptr<DropDownButton> dropDown;
  std::shared_ptr<AppBar> bar;
};

// Call this only after the theme is set: the command bar and the blade pane take their background
// from the current theme while the page is built. The variable y is the top of the band being
// filled, and each section moves it down before placing its controls.
Page BuildPage(bool light) {
  Page page;
  auto root = std::make_shared<Panel>();
  root->SetBounds(Rect::FromXYWH(0, 0, kWidth, kHeight));
  page.root = root;

  auto bar = Put<AppBar>(*root, Rect::FromXYWH(0, 0, kWidth, 48));
  page.bar = bar;
  bar->SetInstallName("Harbour Haulage Ltd");
  bar->SetUserName("Dana Whitfield");
  bar->SetUserEmail("dana@harbour.example");
  bar->SetUserRole("Admin");
  bar->SetIsLight(light);
  // The selected name must be one of the two listed. Dark shows the production entry and light the
  // staging one, so the pair of pictures covers both kinds.
  bar->ShowEnvironments({{"Live", EnvironmentKind::Production}, {"Rehearsal", EnvironmentKind::Staging}},
                        std::string(light ? "Rehearsal" : "Live"));

  // Buttons.
  float y = 66;
  MakeButton(*root, 16, y, "Save", ButtonVariant::Primary, IconGlyph::Save);
  MakeButton(*root, 100, y, "Cancel", ButtonVariant::Secondary);
  MakeButton(*root, 186, y, "Refresh", ButtonVariant::Subtle, IconGlyph::Replay);
  MakeButton(*root, 280, y, "", ButtonVariant::Secondary, IconGlyph::Settings);
  MakeButton(*root, 326, y, "Disabled", ButtonVariant::Primary)->SetIsEnabled(false);
  MakeButton(*root, 420, y, "Disabled", ButtonVariant::Secondary)->SetIsEnabled(false);
  auto toggle = Put<ToggleButton>(*root, Rect::FromXYWH(514, y, 1, 28));
  toggle->SetText("Pinned");
  toggle->SetAutoSize(true);
  toggle->SetIsChecked(true);
  auto link = Put<HyperlinkButton>(*root, Rect::FromXYWH(604, y, 0, 28));
  link->SetText("Open the order");
  auto dropDown = Put<DropDownButton>(*root, Rect::FromXYWH(720, y, 140, 28));
  dropDown->SetText("Export");
  dropDown->Items() = {Item("CSV file", IconGlyph::Document, "Ctrl+E"), Item("Excel workbook"),
                       MenuItem::Separator(), Item("Print…", IconGlyph::Output)};
  auto more = Item("More formats");
  more->Items = {Item("JSON"), Item("XML")};
  // This must stay the fifth entry, after CSV, Excel, the separator and Print, because RenderPage
  // asks for row 4, counted from zero, to open the sub-menu. The separator counts as a row.
  dropDown->Items().push_back(more);
  auto disabledItem = Item("PDF (unavailable)");
  disabledItem->IsEnabled = false;
  dropDown->Items().push_back(disabledItem);
  page.dropDown = dropDown;
  auto split = Put<SplitButton>(*root, Rect::FromXYWH(880, y, 150, 28));
  split->SetText("Send");
  split->Items() = {Item("Send later"), Item("Send test")};

  // Status visuals.
  y = 112;
  const char* names[] = {"Dana Whitfield", "ravi", "Sun Li Mei", "Okafor"};
  PresenceStatus presences[] = {PresenceStatus::Online, PresenceStatus::Away, PresenceStatus::Busy,
                                PresenceStatus::Offline};
  // Names and presences are paired by index. A step of 44 with avatars 34 wide leaves 10 between
  // them: lefts at 16, 60, 104 and 148.
  for (int i = 0; i < 4; ++i) {
    auto avatar = Put<Avatar>(*root, Rect::FromXYWH(16 + i * 44, y, 34, 34));
    avatar->SetName(names[i]);
    avatar->SetPresence(presences[i]);
  }
  auto count = Put<Badge>(*root, Rect::FromXYWH(200, y + 8, 0, 0));
  count->SetCount(7);
  auto many = Put<Badge>(*root, Rect::FromXYWH(230, y + 8, 0, 0));
  many->SetCount(250);
  // This badge gets neither a count nor a text, unlike the two before it.
  auto dot = Put<Badge>(*root, Rect::FromXYWH(272, y + 12, 0, 0));
  (void)dot;
  auto chip = Put<Chip>(*root, Rect::FromXYWH(296, y + 3, 1, 1));
  chip->SetText("Reefer");
  chip->SetGlyph(IconGlyph::Star);
  auto removable = Put<Chip>(*root, Rect::FromXYWH(400, y + 3, 1, 1));
  removable->SetText("Rotterdam");
  removable->SetIsRemovable(true);
  auto outline = Put<Chip>(*root, Rect::FromXYWH(530, y + 3, 1, 1));
  outline->SetText("Outline");
  outline->SetFilled(false);
  auto passed = Put<StatusBadge>(*root, Rect::FromXYWH(630, y + 3, 0, 0));
  passed->SetCurrent(Option("Delivered", StatusTone::Pass));
  // Only this badge and the failed one are given transitions; the one on hold has none.
  passed->Transitions() = {Option("Invoiced", StatusTone::New, "Invoice")};
  auto warn = Put<StatusBadge>(*root, Rect::FromXYWH(780, y + 3, 0, 0));
  warn->SetCurrent(Option("On hold", StatusTone::Warn));
  auto fail = Put<StatusBadge>(*root, Rect::FromXYWH(900, y + 3, 0, 0));
  fail->SetCurrent(Option("Failed", StatusTone::Fail));
  fail->Transitions() = {Option("Retry", StatusTone::New)};
  // No current option is set, so this shows the badge without a status. The page keeps it alive,
  // as the result is dropped.
  Put<StatusBadge>(*root, Rect::FromXYWH(1040, y + 3, 1, 1));

  // Bars.
  y = 162;
  auto commands = Put<CommandBar>(*root, Rect::FromXYWH(16, y, 460, 40));
  commands->SetBackground(Theme::Current()->Colors.Surface);
  commands->SetCornerRadius(8);
  commands->PrimaryItems() = {std::make_shared<CommandBarItem>("new", "New", IconGlyph::Plus),
                              std::make_shared<CommandBarItem>("edit", "Edit", IconGlyph::Edit),
                              std::make_shared<CommandBarItem>("del", "", IconGlyph::Trash),
                              std::make_shared<CommandBarItem>("copy", "Duplicate", IconGlyph::Copy),
                              std::make_shared<CommandBarItem>("archive", "Archive", IconGlyph::Archive)};
  // Index 1 is Edit. The items have to be assigned before one of them can be reached this way.
  commands->PrimaryItems()[1]->IsEnabled = false;
  commands->SecondaryItems() = {Item("Settings", IconGlyph::Settings)};
  auto tools = Put<ToolBar>(*root, Rect::FromXYWH(492, y, 300, 40));
  for (const char* text : {"Bold", "Italic", "Link"}) {
    auto b = std::make_shared<Button>();
    b->SetText(text);
    b->SetVariant(ButtonVariant::Subtle);
    // Only the width is given; the other values are zero.
    b->SetBounds(Rect::FromXYWH(0, 0, 70, 0));
    tools->AddChild(b);
  }
  auto menuBar = Put<MenuBar>(*root, Rect::FromXYWH(808, y, 356, 40));
  auto file = Item("File");
  file->Items = {Item("New")};
  // File is the one entry with a menu of its own; the other four have no items.
  menuBar->Items() = {file, Item("Edit"), Item("View"), Item("Window"), Item("Help")};

  // Info bars.
  y = 216;
  const char* titles[] = {"Heads up", "Saved", "Check the rates", "Sync failed"};
  const char* messages[] = {"The yard closes early on Friday.", "Order 1204 was booked.",
                            "Two lanes have no tariff for reefers.",
                            "The install did not answer; try again."};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the quotient the row. For i = 3 that is x = 16 + 582 =
    // 598 and y = 216 + 42 = 258, and the bar ends at 1164, 16 short of the page edge.
    auto info = Put<InfoBar>(*root, Rect::FromXYWH(16 + (i % 2) * 582, y + (i / 2) * 42, 566, 34));
    // The index itself becomes the severity, so the titles and messages must stand in the order of
    // the enum values. Reordering the enum would pair a text with the wrong look.
    info->SetSeverity(static_cast<InfoBarSeverity>(i));
    info->SetTitle(titles[i]);
    info->SetMessage(messages[i]);
    // All but the second bar, "Saved", can be closed.
    info->SetIsClosable(i != 1);
  }
  // The two rows above end at 292, so this starts 10 below them at 302. It has until 400, where
  // the next band begins, to grow as its message wraps.
  auto wrapped = Put<InfoBar>(*root, Rect::FromXYWH(16, y + 86, 420, 34));
  wrapped->SetSeverity(InfoBarSeverity::Warning);
  wrapped->SetWrapMessage(true);
  wrapped->SetTitle("Customs hold on three containers");
  wrapped->SetMessage(
      "Release the paperwork before the vessel cut-off, or the bookings move to the next sailing.");

  // Framing containers.
  y = 400;
  auto card = Put<Card>(*root, Rect::FromXYWH(16, y, 260, 120));
  auto cardText = std::make_shared<Label>();
  cardText->SetText("A card: padding, border, shadow");
  card->AddChild(cardText);
  // This is the flat card, with its elevation turned off. The one above is 120 high, so an offset
  // of 136 leaves 16 between them.
  auto raised = Put<Card>(*root, Rect::FromXYWH(16, y + 136, 260, 60));
  raised->SetElevated(false);
  auto flatText = std::make_shared<Label>();
  flatText->SetText("Flat grouping card");
  raised->AddChild(flatText);

  auto expander = Put<Expander>(*root, Rect::FromXYWH(296, y, 280, 0));
  expander->SetHeader("Shipping details");
  expander->SetGlyph(IconGlyph::ConveyorBelt);
  // Only this expander is opened by the code, and its content is 40 high. The next one starts 100
  // lower, so the header and the content must fit in that space.
  expander->SetIsExpanded(true);
  auto inner = std::make_shared<Label>();
  inner->SetText("Content revealed under the header");
  inner->SetBounds(Rect::FromXYWH(0, 0, 280, 40));
  expander->SetContent(inner);
  auto section = Put<Expander>(*root, Rect::FromXYWH(296, y + 100, 280, 0));
  section->SetHeader("Advanced options");
  section->SetHeaderStyle(ExpanderHeaderStyle::SectionLabel);
  section->SetGlyph(IconGlyph::Sliders);
  auto closed = Put<Expander>(*root, Rect::FromXYWH(296, y + 140, 280, 0));
  closed->SetHeader("Collapsed");

  auto blade = Put<BladePane>(*root, Rect::FromXYWH(596, y, 240, 196));
  blade->SetBackground(Theme::Current()->Colors.Surface);
  blade->SetCornerRadius(8);
  blade->SetEntityName("Containers");
  blade->SetCount(12480);

  auto header = Put<HeaderBar>(*root, Rect::FromXYWH(856, y, 308, 48));
  header->SetTitle("Bookings");
  auto headerBadge = std::make_shared<Badge>();
  headerBadge->SetCount(12);
  header->Badges().push_back(headerBadge);
  // The badge goes into both the header's badge list and its children, while the button below is
  // only a child.
  header->AddChild(headerBadge);
  auto headerButton = std::make_shared<Button>();
  headerButton->SetText("New");
  headerButton->SetBounds(Rect::FromXYWH(0, 0, 60, 28));
  header->AddChild(headerButton);
  auto status = Put<StatusBar>(*root, Rect::FromXYWH(856, y + 64, 308, 32));
  status->SetText("42 rows · filtered by 'Rotterdam' and a long tail that runs out");
  auto statusCount = std::make_shared<Badge>();
  statusCount->SetText("Live");
  status->AddChild(statusCount);

  // Tabs.
  y = 620;
  auto tabs = Put<TabControl>(*root, Rect::FromXYWH(16, y, 560, 160));
  auto tabBody = [](const std::string& text) {
    auto label = std::make_shared<Label>();
    label->SetText(text);
    return label;
  };
  tabs->Tabs() = {std::make_shared<TabItem>("Overview", tabBody("The overview tab's content")),
                  std::make_shared<TabItem>("Charges", tabBody("Charges"), "3"),
                  std::make_shared<TabItem>("Events", tabBody("Events"), "new", gfx::Color(0xFFD9A343)),
                  std::make_shared<TabItem>("Documents", tabBody("Documents"))};
  // Selects "Charges", the second tab, once the tabs are in place for the index to refer to.
  tabs->SetSelectedIndex(1);
  return page;
}

// Both pictures come from one scene and one canvas. The dialog is shown on top of what the first
// picture left open, so the second file continues from the first and cannot be made alone.
void RenderPage(const std::string& outDir, bool light) {
  auto saved = Theme::Current();
  Theme::SetCurrent(light ? ThemeData::Light() : ThemeData::Dark());
  Page page = BuildPage(light);
  const ColorTokens& colors = Theme::Current()->Colors;
  Sheet sheet(static_cast<int>(kWidth), static_cast<int>(kHeight), colors.AppBackground, colors.Text);
  UiScene scene;
  scene.SetRoot(page.root);
  // This frame runs before any input, so the bounds read below are those the drop-down has after a
  // full render.
  scene.Render(sheet.Canvas(), 0);
  // Open the drop-down's menu and its sub-menu, and show a toast, the way a user would.
  gfx::Rect drop = page.dropDown->Bounds();
  // The drop-down sits directly in a root placed at 0, 0, so its bounds serve as scene
  // coordinates. With the rectangle given in BuildPage, the middle is 790, 80.
  scene.PointerMove({drop.MidX(), drop.MidY()});
  scene.PointerDown({{drop.MidX(), drop.MidY()}, PointerButton::Left, KeyModifiers::None});
  scene.PointerUp({{drop.MidX(), drop.MidY()}, PointerButton::Left, KeyModifiers::None});
  scene.Render(sheet.Canvas(), 0.5f);
  // The newest popup is last in the list, so the menu is fetched here, before the account menu is
  // opened. The cast gives null if that popup is another kind, and the null check on the next line
  // leads to the same exception as a missing row.
  auto* menu = dynamic_cast<MenuPopup*>(scene.Popups().back().Element.get());
  MenuPopup::MenuItemRow* fifth = menu ? menu->RowOf(4) : nullptr;
  // Stops the run instead of saving a picture that lacks the sub-menu.
  if (!fifth) throw std::runtime_error("the drop-down's menu has no fifth row");
  gfx::Rect row = fifth->Bounds();
  // Resting the pointer on the row is enough, with no click; the frames further down give the
  // sub-menu time to appear.
  scene.PointerMove({row.MidX(), row.MidY()});
  page.bar->OpenAccountMenu();
  Toast::Show(
      scene, "Order 1204 saved", std::string("Undo"), [] {}, 4, InfoBarSeverity::Success);
  // The account menu and the toast were added after the last frame, so time has to pass before
  // saving. The first picture therefore holds the page after 1.5 of scene time.
  scene.Render(sheet.Canvas(), 0.5f);
  scene.Render(sheet.Canvas(), 0.5f);
  sheet.Save(outDir, light ? "controls-light.png" : "controls-dark.png");

  // The same page behind a message box.
  MessageBox::Show(scene, "Delete booking",
                   "Booking 1204 and its 3 containers will be deleted. This cannot be undone.", nullptr,
                   {"Delete", "Cancel"});
  // Again two frames, so the box is drawn and has moved on by 1.0 before the save.
  scene.Render(sheet.Canvas(), 0.5f);
  scene.Render(sheet.Canvas(), 0.5f);
  sheet.Save(outDir, light ? "controls-dialog-light.png" : "controls-dialog-dark.png");
  // Puts back the theme that was current on entry, so the second call and later sheets do not
  // inherit this one.
  Theme::SetCurrent(saved);
}

void ControlsSheet(const std::string& outDir) {
  RenderPage(outDir, false);
  RenderPage(outDir, true);
}

const SheetRegistration registered("controls", &ControlsSheet);

}  // namespace

}  // namespace gallery
