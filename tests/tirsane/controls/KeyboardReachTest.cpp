/*
 * Drives small pages by key presses and compares what follows with tables of cases. The page
 * structs build a harness, its controls and a log of what was clicked or changed; a case then
 * sends keys, runs frames and checks focus, open popups, the log and the focus ring. Frames matter
 * to the order: one has to run before bounds are used for a click, and before a pixel is read.
 * Where a case could leave something behind, the test builds a new page for it or resets the
 * shared one first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/RadioGroup.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WindowedStack.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationDisplayMode.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

// What a keyboard user reaches of what the mouse does: Enter in a dialog's box presses its default
// button, focus goes back to the opener when a dialog closes, choices are Tab stops moved by the arrows,
// the menu key opens what a right click opens and a menu is walked by keys, the rail's items are
// reached by the arrows and so is its mode toggle, a picker opens, is walked and chosen from by keys,
// and focus never stays on a control that is hidden. Every key goes through the scene's own entry, as
// the window sends it.
namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// The ring's paint, blended with what lies under its edge.
bool NearAccent(gfx::Color pixel) {
  const gfx::Color accent = Theme::Current()->Colors.Accent;
  // The three channel differences are summed and must stay under 60: 19 off in each channel gives
  // 57 and passes, 20 in each gives 60 and fails. The slack is for the blending at the ring's
  // edge.
  return std::abs(pixel.Red() - accent.Red()) + std::abs(pixel.Green() - accent.Green()) +
             std::abs(pixel.Blue() - accent.Blue()) <
         60;
}

// The name box over two choices.
class NameBoxBody : public Panel, public IDialogContent {
 public:
  // The rows placed below end at 78 (58 + 20), so 80 holds them with 2 to spare.
  float PreferredHeight() const override { return 80; }
  void Layout() override {
    const Rect& b = Bounds();
    const auto& children = Children();
    // Children are placed by position, so they must be added as box, first choice, second choice.
    // With fewer than three nothing is placed, and a fourth child gets no rectangle from here.
    if (children.size() >= 3) {
      Place(*children[0], Rect::FromXYWH(b.Left, b.Top, b.Width(), 30));
      Place(*children[1], Rect::FromXYWH(b.Left, b.Top + 36, 120, 20));
      Place(*children[2], Rect::FromXYWH(b.Left, b.Top + 58, 120, 20));
    }
    Panel::Layout();
  }
};

// The handler keeps a reference to the log and its own copy of the text. The vector must therefore
// exist before the button is made and live as long as the button can be clicked; the page structs
// declare it above their buttons for that reason.
std::shared_ptr<Button> MakeButton(std::string text, ButtonVariant variant, std::vector<std::string>& log) {
  auto button = std::make_shared<Button>();
  button->SetText(text);
  button->SetVariant(variant);
  button->Clicked.Subscribe([&log, text] { log.push_back(text); });
  return button;
}

// A page with an opener button; the dialog holds a name box, a radio pair, Cancel and Create.
struct DialogPage {
  // Members are built in the order they are declared: the harness comes first because the opener
  // is added to it in its own initializer, and the click log comes before the two buttons that
  // hold a reference to it.
  ControlHarness h{800, 600};
  std::vector<std::string> clicks;
  std::shared_ptr<Button> opener = h.Add<Button>(Rect::FromXYWH(20, 20, 120, 34));
  std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>();
  std::shared_ptr<NameBoxBody> body = std::make_shared<NameBoxBody>();
  std::shared_ptr<TextBox> name = std::make_shared<TextBox>();
  std::shared_ptr<RadioButton> first = std::make_shared<RadioButton>();
  std::shared_ptr<RadioButton> second = std::make_shared<RadioButton>();
  std::shared_ptr<Button> cancel = MakeButton("Cancel", ButtonVariant::Secondary, clicks);
  std::shared_ptr<Button> create = MakeButton("Create", ButtonVariant::Primary, clicks);

  DialogPage() {
    opener->SetText("Open");
    // The handler holds this page's address, as the one on Cancel does, so a page must stay where
    // it was built and not be copied or moved.
    opener->Clicked.Subscribe([this] { h.scene.ShowDialog(dialog); });
    auto group = std::make_shared<RadioGroup>();
    first->SetGroup(group);
    second->SetGroup(group);
    first->SetIsChecked(true);
    for (const auto& child : std::vector<std::shared_ptr<UiElement>>{name, first, second})
      body->AddChild(child);
    dialog->SetContent(body);
    // The order counts: the default is the last button if it is primary, which here is Create. The
    // cases on default buttons change one of these two conditions at a time.
    dialog->Buttons() = {cancel, create};
    // Cancel closes the dialog, while nothing here makes Create do so. A test can thus press
    // Create and still find the dialog open.
    cancel->Clicked.Subscribe([this] { dialog->Close(); });
  }
  bool Open() const { return !h.scene.Dialogs().empty(); }
  // Collects the Tab order by clearing focus and pressing Tab until the first stop comes round
  // again, which is not added twice. With five stops the sixth Tab is back on the first and ends
  // the loop; the limit of 12 ends it when the walk never returns there. Focus is left wherever
  // the last Tab put it, so a caller has to set it anew.
  std::vector<UiElement*> TabStops() {
    std::vector<UiElement*> stops;
    h.scene.SetFocus(nullptr);
    for (int i = 0; i < 12; ++i) {
      h.Key(Key::Tab);
      if (!stops.empty() && h.scene.Focused() == stops.front()) break;
      stops.push_back(h.scene.Focused());
    }
    return stops;
  }
};

// Opens the dialog with the mouse, lets the case arrange focus and buttons, then sends one Enter.
// The log tells which button was pressed, and an empty log means that the key did nothing.
TEST(KeyboardReach, EnterInADialogPressesWhatItsDefaultButtonPresses) {
  struct Case {
    const char* name;
    std::function<void(DialogPage&)> arrange;
    KeyModifiers modifiers;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"in the name box: the last, primary button",
       [](DialogPage& p) { p.h.scene.SetFocus(p.name.get()); },
       KeyModifiers::None,
       {"Create"}},
      {"on a choice: the default as well",
       [](DialogPage& p) { p.h.scene.SetFocus(p.second.get()); },
       KeyModifiers::None,
       {"Create"}},
      {"on Cancel: Cancel, which takes its own Enter",
       [](DialogPage& p) { p.h.scene.SetFocus(p.cancel.get()); },
       KeyModifiers::None,
       {"Cancel"}},
      {"nothing focused, as the dialog opens: the default",
       [](DialogPage&) {},
       KeyModifiers::None,
       {"Create"}},
      {"Shift+Enter in the box: not the default's key",
       [](DialogPage& p) { p.h.scene.SetFocus(p.name.get()); },
       KeyModifiers::Shift,
       {}},
      {"a disabled default is not pressed",
       [](DialogPage& p) {
         // Create stays the last, primary button, so it is still the one Enter would press; an
         // empty log shows that being disabled stops it and that Enter does not fall to Cancel
         // instead.
         p.create->SetIsEnabled(false);
         p.h.scene.SetFocus(p.name.get());
       },
       KeyModifiers::None,
       {}},
      {"a last button that is not primary is no default",
       [](DialogPage& p) {
         p.create->SetVariant(ButtonVariant::Secondary);
         p.h.scene.SetFocus(p.name.get());
       },
       KeyModifiers::None,
       {}},
      {"a default named by the dialog wins",
       [](DialogPage& p) {
         // Create is still last and primary here, so this tells the named default apart from the
         // one picked by position.
         p.dialog->SetDefaultButton(p.cancel);
         p.h.scene.SetFocus(p.name.get());
       },
       KeyModifiers::None,
       {"Cancel"}},
      {"a box whose Enter is heard keeps it",
       [](DialogPage& p) {
         // A subscriber to Submitted is what makes the box keep Enter. The log must hold
         // "submitted" alone: a "Create" after it would mean that the key also reached the default
         // button.
         p.name->Submitted.Subscribe([&p](const std::string&) { p.clicks.push_back("submitted"); });
         p.h.scene.SetFocus(p.name.get());
       },
       KeyModifiers::None,
       {"submitted"}},
  };
  for (const Case& c : cases) {
    // A new page for each case, since the arrangements disable buttons, change variants and add
    // subscribers that would carry over into the next one.
    DialogPage p;
    p.h.Frame();
    // The opener does not come from MakeButton, so this click leaves the log empty and the
    // comparison sees just what Enter did.
    p.h.Click(Centre(p.opener->Bounds()));
    p.h.Frame();
    ASSERT_TRUE(p.Open()) << c.name;
    c.arrange(p);
    p.h.Frame();
    p.h.Key(Key::Enter, c.modifiers);
    EXPECT_EQ(p.clicks, c.clicks) << c.name;
  }
}

// Opens the dialog by mouse or by keyboard, moves focus inside it, closes it in one of several
// ways and checks where focus lands and whether the ring shows. The first two cases both close
// with Escape and differ in the ring, so it follows how the dialog was opened and not the key that
// closed it.
TEST(KeyboardReach, FocusGoesBackToWhatOpenedTheDialog) {
  struct Case {
    const char* name;
    bool byKeyboard;
    std::function<void(DialogPage&)> close;
    bool openerFocused;
    bool ringed;
  };
  const Case cases[] = {
      {"Escape after a click", false, [](DialogPage& p) { p.h.Key(Key::Escape); }, true, false},
      {"Escape after Tab and Enter: ringed again", true, [](DialogPage& p) { p.h.Key(Key::Escape); }, true,
       true},
      {"Cancel pressed by Enter: ringed again", true,
       [](DialogPage& p) {
         p.h.scene.SetFocus(p.cancel.get());
         p.h.Key(Key::Enter);
       },
       true, true},
      {"the close from the dialog's own code", false, [](DialogPage& p) { p.dialog->Close(); }, true, false},
      {"an opener gone from the page meanwhile", false,
       [](DialogPage& p) {
         // The page struct still owns the button, so the pointer compared afterwards stays valid
         // although the button has left the tree.
         p.h.root->RemoveChild(p.opener.get());
         p.h.Key(Key::Escape);
       },
       false, false},
      {"an opener disabled meanwhile", false,
       [](DialogPage& p) {
         p.opener->SetIsEnabled(false);
         p.h.Frame();
         p.h.Key(Key::Escape);
       },
       false, false},
  };
  for (const Case& c : cases) {
    DialogPage p;
    p.h.Frame();
    if (c.byKeyboard) {
      p.h.Key(Key::Tab);
      ASSERT_EQ(p.h.scene.Focused(), p.opener.get()) << c.name;
      p.h.Key(Key::Enter);
    } else {
      p.h.Click(Centre(p.opener->Bounds()));
    }
    p.h.Frame();
    ASSERT_TRUE(p.Open()) << c.name;
    // Focus is moved off the opener first, so finding it there after the close shows that closing
    // brought it back.
    p.h.scene.SetFocus(p.name.get());
    c.close(p);
    EXPECT_FALSE(p.Open()) << c.name;
    // Compared as a yes or no, because for a removed or disabled opener the test just requires
    // that focus is not on it and leaves open where it went.
    EXPECT_EQ(p.h.scene.Focused() == p.opener.get(), c.openerFocused) << c.name;
    EXPECT_EQ(p.h.scene.IsFocusRingShown(), c.ringed) << c.name;
  }
  // Focus back, typed keys reach the opener again: Enter opens the dialog a second time.
  DialogPage p;
  p.h.Frame();
  p.h.Key(Key::Tab);
  p.h.Key(Key::Enter);
  p.h.Key(Key::Escape);
  // This Enter opens the dialog again only if Escape put focus back on the opener; no Tab comes
  // between them.
  p.h.Key(Key::Enter);
  EXPECT_TRUE(p.Open());
}

// Create is given a handler that complains while the name is empty. Enter on a choice presses it,
// and the test follows the problem line as it appears, as the dialog grows for it, and as both go
// away once a character is typed.
TEST(KeyboardReach, AProblemKeepsTheDialogOpenAndSaysWhatIsMissing) {
  struct Case {
    const char* name;
    std::string sentence;
    bool growsTaller;
  };
  const Case cases[] = {
      {"one line", "Give the workflow a name.", true},
      {"several lines, wrapped inside the padding",
       "Not renamed: another workflow is called that already. Choose a name no other workflow has, or "
       "rename that one first.",
       true},
      {"an empty sentence takes the line away", "", false},
  };
  for (const Case& c : cases) {
    DialogPage p;
    // Both captures are references to locals of this loop pass, which outlive the presses made in
    // it. The check for an empty name decides whether a press of Create complains at all.
    p.create->Clicked.Subscribe([&p, &c] {
      if (p.name->Text().empty()) p.dialog->ShowProblem(c.sentence, p.name.get());
    });
    p.h.Frame();
    p.h.Click(Centre(p.opener->Bounds()));
    p.h.Frame();
    // Read after a frame with no problem shown, so it serves as the height to exceed now and to
    // return to exactly at the end.
    const float before = p.dialog->Bounds().Height();
    // Starts on a choice and not in the name box, so that focus on the box afterwards can be put
    // down to ShowProblem. That holds for the empty sentence too: it shows no line but still moves
    // focus.
    p.h.scene.SetFocus(p.second.get());
    p.h.Key(Key::Enter);
    p.h.Frame();
    EXPECT_TRUE(p.Open()) << c.name;
    EXPECT_EQ(p.dialog->Problem(), c.sentence) << c.name;
    EXPECT_EQ(p.dialog->Bounds().Height() > before, c.growsTaller) << c.name;
    EXPECT_EQ(p.h.scene.Focused(), p.name.get()) << c.name << ": the box at fault takes focus";
    const Rect line = p.dialog->ProblemLine()->Bounds();
    if (c.growsTaller) {
      // The line must lie between the body and the buttons, and at least 16 inside the dialog at
      // both sides, so that a long sentence wraps there and does not overlap its neighbours.
      EXPECT_GE(line.Top, p.body->Bounds().Bottom) << c.name;
      EXPECT_LE(line.Bottom, p.create->Bounds().Top) << c.name;
      EXPECT_GE(line.Left, p.dialog->Bounds().Left + 16) << c.name;
      EXPECT_LE(line.Right, p.dialog->Bounds().Right - 16) << c.name;
      // The height has to hold the wrapped lines, less 1 for rounding: three lines of 20 need at
      // least 59. A line measured as if it were unwrapped would fail here.
      EXPECT_GE(line.Height(),
                p.dialog->ProblemLine()->LineCount() * p.dialog->ProblemLine()->LineHeight() - 1)
          << c.name;
    } else {
      EXPECT_TRUE(line.IsEmpty()) << c.name;
    }
    // A character typed into the box at fault takes the sentence away: it no longer says what is there.
    p.name->OnTextInput(u'F');
    p.h.Frame();
    EXPECT_EQ(p.dialog->Problem(), "") << c.name;
    EXPECT_EQ(p.dialog->Bounds().Height(), before) << c.name;
  }
}

// First walks the Tab order of the open dialog, then presses arrows and Space on the two choices.
// One page serves all the cases, because the table holds raw pointers to its controls.
TEST(KeyboardReach, ChoicesAreTabStopsAndTheArrowsMoveAmongThem) {
  DialogPage p;
  p.h.Frame();
  p.h.Click(Centre(p.opener->Bounds()));
  p.h.Frame();
  p.h.Frame();
  const auto stops = p.TabStops();
  // The page's opener is not in the list: with the dialog open, Tab goes round inside it and does
  // not come out to the page.
  const std::vector<UiElement*> expected{p.name.get(), p.first.get(), p.second.get(), p.cancel.get(),
                                         p.create.get()};
  EXPECT_EQ(stops, expected);

  struct Case {
    const char* name;
    UiElement* from;
    Key key;
    RadioButton* focused;
    RadioButton* checked;
  };
  const Case cases[] = {
      {"Down to the next", p.first.get(), Key::Down, p.second.get(), p.second.get()},
      {"Right to the next", p.first.get(), Key::Right, p.second.get(), p.second.get()},
      {"Down past the last: round to the first", p.second.get(), Key::Down, p.first.get(), p.first.get()},
      {"Up from the first: round to the last", p.first.get(), Key::Up, p.second.get(), p.second.get()},
      {"Space checks the focused one", p.second.get(), Key::Space, p.second.get(), p.second.get()},
  };
  for (const Case& c : cases) {
    // Brings the group back to the same start, since the case before may have left the second
    // choice checked.
    p.first->SetIsChecked(true);
    p.h.scene.SetFocus(c.from);
    p.h.Key(c.key);
    EXPECT_EQ(p.h.scene.Focused(), c.focused) << c.name;
    EXPECT_TRUE(c.checked->IsChecked()) << c.name;
    // Arrows move focus by keyboard, so the ring must show. Space leaves focus where SetFocus put
    // it, and the ring is not asked about there.
    if (c.key != Key::Space) {
      EXPECT_TRUE(p.h.scene.IsFocusRingShown()) << c.name;
    }
  }
  // A hidden choice is passed by.
  auto third = std::make_shared<RadioButton>();
  // The third choice joins the same group and comes after the second, so Down from the second
  // would land on it if hidden choices counted. Expected instead is the wrap to the first.
  third->SetGroup(p.first->Group());
  third->SetIsVisible(false);
  p.body->AddChild(third);
  p.h.Frame();
  p.h.scene.SetFocus(p.second.get());
  p.h.Key(Key::Down);
  EXPECT_EQ(p.h.scene.Focused(), p.first.get());
}

// A box and a switch are Tab stops; Space flips them as a click does, and Enter is left to the dialog.
TEST(KeyboardReach, ABoxAndASwitchAreTabStopsThatSpaceFlips) {
  ControlHarness h(400, 200);
  auto check = h.Add<CheckBox>(Rect::FromXYWH(10, 10, 160, 28));
  auto toggle = h.Add<ToggleSwitch>(Rect::FromXYWH(10, 50, 160, 28));
  std::vector<bool> checks, toggles;
  check->CheckedChanged.Subscribe([&](bool on) { checks.push_back(on); });
  toggle->Toggled.Subscribe([&](bool on) { toggles.push_back(on); });
  h.Frame();
  struct Case {
    const char* name;
    tirsane::Key key;
    KeyModifiers modifiers;
    std::vector<bool> checks;
    std::vector<bool> toggles;
  };
  const Case cases[] = {
      {"Space ticks the box, then flips the switch", Key::Space, KeyModifiers::None, {true}, {true}},
      {"Enter is not theirs", Key::Enter, KeyModifiers::None, {}, {}},
      {"Shift+Space is not a flip", Key::Space, KeyModifiers::Shift, {}, {}},
  };
  for (const Case& c : cases) {
    // The logs are emptied before the controls are switched off. The first case leaves both on and
    // the second expects empty logs, so a change made by code must raise no event: it would show
    // up here as a false.
    checks.clear();
    toggles.clear();
    check->SetIsChecked(false);
    toggle->SetIsOn(false);
    h.scene.SetFocus(nullptr);
    h.Key(Key::Tab);
    ASSERT_EQ(h.scene.Focused(), check.get()) << c.name;
    h.Key(c.key, c.modifiers);
    // Tab has to lead from the box to the switch, which also shows that the key sent before it did
    // not move focus.
    h.Key(Key::Tab);
    ASSERT_EQ(h.scene.Focused(), toggle.get()) << c.name;
    h.Key(c.key, c.modifiers);
    EXPECT_EQ(checks, c.checks) << c.name;
    EXPECT_EQ(toggles, c.toggles) << c.name;
  }
}

// An element with a context menu, and one that opens its own menu where it decides.
class Surface : public Panel {
 public:
  // Records where the menu was asked for and returns false, which leaves the request to the scene:
  // the menu set with SetContextMenu then opens, as the cases expect.
  bool OnContextRequested(const PointerEvent& e) override {
    requested.push_back(e.Position);
    return false;
  }
  std::vector<gfx::Point> requested;
};

// Opens a menu by key on a focused surface and walks it, with one frame after each key. The menu
// is Add with a submenu of Agent and Output, a rule, a disabled Off, and Fit, so a walk meets a
// nested list, a rule and an entry to pass by.
TEST(KeyboardReach, TheMenuKeyOpensWhatARightClickOpensAndTheKeysWalkTheMenu) {
  ControlHarness h(800, 600);
  auto surface = h.Add<Surface>(Rect::FromXYWH(100, 100, 300, 200));
  // Key events go to the focused element, so the surface has to be able to take focus before the
  // menu key can find it.
  surface->SetIsFocusable(true);
  std::vector<std::string> chosen;
  auto item = [&](std::string text) {
    auto entry = std::make_shared<MenuItem>(text);
    entry->Clicked.Subscribe([&chosen, text] { chosen.push_back(text); });
    return entry;
  };
  // Built without the item helper, so choosing Add would not be logged; the cases see it through
  // the submenu it opens.
  auto add = std::make_shared<MenuItem>("Add");
  add->Items = {item("Agent"), item("Output")};
  auto off = item("Off");
  off->IsEnabled = false;
  surface->SetContextMenu({add, MenuItem::Separator(), off, item("Fit")});

  struct Case {
    const char* name;
    KeyEvent opener;
    std::vector<Key> keys;
    std::vector<std::string> chosen;
    std::size_t popupsLeft;
  };
  // Nothing is highlighted when the menu opens, so Down lands on Add and Up on Fit. In the third
  // case the first Up goes to Fit, the second passes Off and the rule and reaches Add, and Enter
  // opens its submenu: two popups are left and nothing is chosen.
  const Case cases[] = {
      {"menu key, Down, Enter: the submenu opens on its first entry",
       {Key::Menu},
       {Key::Down, Key::Enter, Key::Enter},
       {"Agent"},
       0},
      {"Shift+F10, Down, Right, Down, Enter",
       {Key::F10, KeyModifiers::Shift},
       {Key::Down, Key::Right, Key::Down, Key::Enter},
       {"Output"},
       0},
      {"Up from nothing lands on the last; the disabled entry and the rule are passed by",
       {Key::Menu},
       {Key::Up, Key::Up, Key::Enter},
       {},
       2},
      {"End, Enter", {Key::Menu}, {Key::End, Key::Enter}, {"Fit"}, 0},
      {"Left closes the submenu only", {Key::Menu}, {Key::Down, Key::Right, Key::Left}, {}, 1},
      {"Escape closes the submenu, then the menu",
       {Key::Menu},
       {Key::Down, Key::Right, Key::Escape, Key::Escape},
       {},
       0},
      {"F10 alone opens nothing", {Key::F10}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    chosen.clear();
    // A case may end with its menu or submenu still open, as the third does with two popups, so
    // these are closed before the next one starts.
    h.scene.CloseAllPopups();
    h.scene.SetFocus(surface.get());
    surface->requested.clear();
    h.Frame();
    h.scene.KeyDown(c.opener);
    h.Frame();
    // F10 without Shift is not a menu key: that case skips these checks and relies on the popup
    // count at the end being 0.
    if (c.opener.IsContextMenuKey()) {
      ASSERT_EQ(h.scene.Popups().size(), 1u) << c.name;
      // A key has no pointer position, so the request carries the centre of the element. Comparing
      // the whole list also shows that it was asked just once.
      EXPECT_EQ(surface->requested, std::vector<gfx::Point>{Centre(surface->Bounds())}) << c.name;
    }
    for (Key key : c.keys) {
      h.Key(key);
      // A frame after each key lets a submenu opened by one key be laid out before the next key
      // goes to it.
      h.Frame();
    }
    EXPECT_EQ(chosen, c.chosen) << c.name;
    EXPECT_EQ(h.scene.Popups().size(), c.popupsLeft) << c.name;
    EXPECT_EQ(h.scene.Focused(), surface.get()) << c.name << ": focus stays with what opened the menu";
  }
}

// The mode toggle, when shown, is the walk's first stop, above the first item.
TEST(KeyboardReach, TheRailsItemsAndItsToggleAreReachedByTheArrowsAndOpenedByEnter) {
  // The rail is a single Tab stop, and the arrows move a keyboard index inside it. That index is
  // checked apart from the selection: moving changes the index alone, while Enter or Space also
  // selects the item and raises ItemInvoked.
  struct Case {
    const char* name;
    bool toggle;
    std::vector<Key> keys;
    std::int32_t keyboardItem;
    std::int32_t selected;
    std::vector<std::int32_t> invoked;
    NavigationDisplayMode mode = NavigationDisplayMode::Expanded;
  };
  const std::int32_t onToggle = NavigationView::ToggleKeyboardIndex;
  // Items run from 0 to 4 and item 0 is selected at the start. Down, Down, Enter gives index 2,
  // selection 2 and one event; End, Down, Down stays at 4 with selection 0, as nothing was opened.
  // Enter on the toggle changes the display mode and raises no item event, while Enter on item 0
  // raises one although it is already selected.
  const Case cases[] = {
      {"Down twice, Enter: the third item opens", false, {Key::Down, Key::Down, Key::Enter}, 2, 2, {2}},
      {"Down moves without opening", false, {Key::Down}, 1, 0, {}},
      {"Up stops at the first", false, {Key::Up, Key::Up}, 0, 0, {}},
      {"End, Space: the pinned last item", false, {Key::End, Key::Space}, 4, 4, {4}},
      {"Home after End", false, {Key::End, Key::Home, Key::Enter}, 0, 0, {0}},
      {"Down past the last stays on it", false, {Key::End, Key::Down, Key::Down}, 4, 0, {}},
      {"toggle: Up from the first item, Enter: compact",
       true,
       {Key::Up, Key::Enter},
       onToggle,
       0,
       {},
       NavigationDisplayMode::Compact},
      {"toggle: Home, Space: compact",
       true,
       {Key::Home, Key::Space},
       onToggle,
       0,
       {},
       NavigationDisplayMode::Compact},
      {"toggle: Enter twice, expanded again", true, {Key::Home, Key::Enter, Key::Enter}, onToggle, 0, {}},
      {"toggle: Up past it stays on it", true, {Key::Up, Key::Up}, onToggle, 0, {}},
      {"toggle: Down from it, the first item again", true, {Key::Up, Key::Down, Key::Enter}, 0, 0, {0}},
  };
  for (const Case& c : cases) {
    ControlHarness h(400, 400);
    auto rail = h.Add<NavigationView>(Rect::FromXYWH(0, 0, 220, 400));
    rail->SetShowModeToggle(c.toggle);
    for (const char* text : {"Home", "Chat", "Workflows", "Runs", "Settings"}) {
      auto entry = std::make_shared<NavigationItem>();
      entry->Text = text;
      rail->Items().push_back(entry);
    }
    // The last item, Settings, is pinned at the bottom. It keeps index 4, and End and Down reach
    // it like the others.
    rail->SetBottomItemCount(1);
    std::vector<std::int32_t> invoked;
    auto sub = rail->ItemInvoked().SubscribeScoped([&](std::int32_t i) { invoked.push_back(i); });
    h.Frame();
    h.Key(Key::Tab);
    ASSERT_EQ(h.scene.Focused(), rail.get()) << c.name;
    for (Key key : c.keys) h.Key(key);
    // The ring is read from pixels below, so the state after the last key must be painted first.
    h.Frame();
    EXPECT_EQ(rail->KeyboardIndex(), c.keyboardItem) << c.name;
    EXPECT_EQ(rail->SelectedIndex(), c.selected) << c.name;
    EXPECT_EQ(invoked, c.invoked) << c.name;
    EXPECT_EQ(rail->DisplayMode(), c.mode) << c.name;
    EXPECT_EQ(h.scene.Focused(), rail.get()) << c.name;
    // The ring is on the keyboard's row, inside it: accent pixels on its edge, none on another row's.
    auto ringed = [&](std::int32_t index) {
      // The toggle's index is a marker and not a position among the items, so its row is fetched
      // by a call of its own.
      const UiElement* row = index == onToggle ? rail->ToggleRowElement() : rail->RowOf(index);
      const Rect r = row->Bounds();
      return NearAccent(h.Pixel(r.Left + 2, r.MidY()));
    };
    EXPECT_TRUE(ringed(c.keyboardItem)) << c.name;
    // Row 3 serves as the row without a ring; row 1 would stand in if the keyboard were on row 3.
    EXPECT_FALSE(ringed(c.keyboardItem == 3 ? 1 : 3)) << c.name;
  }
}

// A ring drawn by the scene round an element: accent pixels just outside its left edge.
bool RingedOutside(const ControlHarness& h, const Rect& r) {
  // This ring lies outside the element, so the element needs at least 2 units of free page on its
  // left: a box at 20 is read at 18. The rail's rows are read 2 units inside their edge instead.
  return NearAccent(h.Pixel(r.Left - 2, r.MidY()));
}

// A box of three with the second chosen, between two buttons.
struct PickerPage {
  ControlHarness h{400, 400};
  std::shared_ptr<Button> before = h.Add<Button>(Rect::FromXYWH(20, 20, 100, 30));
  std::shared_ptr<ComboBox> box = h.Add<ComboBox>(Rect::FromXYWH(20, 70, 200, 30));
  std::shared_ptr<Button> after = h.Add<Button>(Rect::FromXYWH(20, 300, 100, 30));
  std::vector<int> changes;

  PickerPage() {
    box->Items() = {"Alpha", "Beta", "Gamma"};
    // Chosen before the subscription below, so the starting selection does not appear among the
    // changes.
    box->SetSelectedIndex(1);
    box->SelectionChanged.Subscribe([this](int i) { changes.push_back(i); });
    h.Frame();
  }
  // Gives the topmost popup if it is a picker's list, or null if nothing is open or another kind
  // of popup is on top. The scene's popup entry owns it, so ask again after a key that may close
  // the list instead of keeping the pointer.
  ComboBox::DropdownPopup* Dropdown() const {
    return h.scene.Popups().empty()
               ? nullptr
               : dynamic_cast<ComboBox::DropdownPopup*>(h.scene.Popups().back().Element.get());
  }
};

// Sends a run of keys to the box and checks the open list, the highlight, the selection and the
// reported changes separately. Walking moves the highlight alone; the selection changes when Enter
// takes a row that was not chosen yet.
TEST(KeyboardReach, APickerIsATabStopThatTheKeysOpenWalkAndChooseFrom) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> keys;
    bool open;
    int highlighted;  // while open
    int selected;
    std::vector<int> changes;
    bool focusOnBox;
  };
  const KeyModifiers none = KeyModifiers::None;
  // The list opens with its highlight on the selection, 1. Down makes it 2 and Enter reports {2}.
  // Two Ups give 0 and 0 again, so Enter reports {0}. End, Home, Down goes 2, 0, 1 with the list
  // still open, so the selection is still 1 and nothing is reported. Closed cases carry -1, which
  // is not read.
  const Case cases[] = {
      {"Enter opens on the selection", {{Key::Enter, none}}, true, 1, 1, {}, true},
      {"Space opens", {{Key::Space, none}}, true, 1, 1, {}, true},
      {"Alt+Down opens", {{Key::Down, KeyModifiers::Alt}}, true, 1, 1, {}, true},
      {"Down alone on the closed box opens nothing", {{Key::Down, none}}, false, -1, 1, {}, true},
      {"Down, Enter: the next one is chosen and the list closes",
       {{Key::Enter, none}, {Key::Down, none}, {Key::Enter, none}},
       false,
       -1,
       2,
       {2},
       true},
      {"Up, Up past the first stays on it",
       {{Key::Down, KeyModifiers::Alt}, {Key::Up, none}, {Key::Up, none}, {Key::Enter, none}},
       false,
       -1,
       0,
       {0},
       true},
      {"End, Home, Down",
       {{Key::Enter, none}, {Key::End, none}, {Key::Home, none}, {Key::Down, none}},
       true,
       1,
       1,
       {},
       true},
      {"Escape closes without a change",
       {{Key::Enter, none}, {Key::Down, none}, {Key::Escape, none}},
       false,
       -1,
       1,
       {},
       true},
      {"Tab closes without a change and goes on",
       {{Key::Enter, none}, {Key::Down, none}, {Key::Tab, none}},
       false,
       -1,
       1,
       {},
       false},
      {"Enter on the chosen one changes nothing",
       {{Key::Enter, none}, {Key::Enter, none}},
       false,
       -1,
       1,
       {},
       true},
  };
  for (const Case& c : cases) {
    PickerPage p;
    // The first Tab stops on the button before the box, the second on the box itself.
    p.h.Key(Key::Tab);
    p.h.Key(Key::Tab);
    ASSERT_EQ(p.h.scene.Focused(), p.box.get()) << c.name;
    p.h.Frame();
    EXPECT_TRUE(RingedOutside(p.h, p.box->Bounds())) << c.name;
    for (const KeyEvent& key : c.keys) {
      p.h.Key(key.Key, key.Modifiers);
      p.h.Frame();
    }
    EXPECT_EQ(p.box->IsOpen(), c.open) << c.name;
    // The box's own flag and the scene's popup list have to agree, so a list left on screen by a
    // box that calls itself closed would be caught.
    EXPECT_EQ(p.Dropdown() != nullptr, c.open) << c.name;
    if (c.open && p.Dropdown()) {
      EXPECT_EQ(p.Dropdown()->Highlighted(), c.highlighted) << c.name;
    }
    EXPECT_EQ(p.box->SelectedIndex(), c.selected) << c.name;
    EXPECT_EQ(p.changes, c.changes) << c.name;
    EXPECT_EQ(p.h.scene.Focused() == p.box.get(), c.focusOnBox) << c.name;
    // When Tab closes the list, focus must have moved on to the button after the box, not merely
    // away from the box.
    if (!c.focusOnBox) {
      EXPECT_EQ(p.h.scene.Focused(), p.after.get()) << c.name;
    }
  }
}

// A box with more items than its list shows: the highlight scrolls into view; a box with nothing to
// list opens nothing and keeps the key for the page.
TEST(KeyboardReach, APickersHighlightStaysInViewAndAnEmptyOneOpensNothing) {
  PickerPage p;
  p.box->Items().clear();
  for (int i = 0; i < 30; ++i) p.box->Items().push_back("Item " + std::to_string(i));
  p.h.scene.SetFocusByKeyboard(p.box.get());
  p.h.Key(Key::Enter);
  p.h.Frame();
  p.h.Key(Key::End);
  p.h.Frame();
  ASSERT_NE(p.Dropdown(), nullptr);
  const Rect list = p.Dropdown()->List().Bounds();
  // The row of item 29, which End highlights. It has to lie within the list's visible rectangle,
  // with half a unit allowed at the bottom for rounding.
  const Rect last = p.Dropdown()->Rows().Children().back()->Bounds();
  EXPECT_GE(last.Top, list.Top);
  EXPECT_LE(last.Bottom, list.Bottom + 0.5f);
  p.h.Key(Key::Enter);
  EXPECT_EQ(p.box->SelectedIndex(), 29);

  // A page of its own, as the first one still holds the 30 items.
  PickerPage empty;
  empty.box->Items().clear();
  empty.h.scene.SetFocusByKeyboard(empty.box.get());
  empty.h.Key(Key::Enter);
  EXPECT_FALSE(empty.box->IsOpen());
}

// A menu button and a plain button with a drop-down chevron (the pickers of a chat's scope) open by
// Alt+Down as well, and their menus are walked by the keys that walk any menu.
TEST(KeyboardReach, MenuPickersOpenByAltDownAndKeepFocusWhenClosed) {
  struct Case {
    const char* name;
    bool chevronButton;
    std::vector<Key> keys;
    std::vector<std::string> chosen;
    std::size_t popupsLeft;
  };
  const Case cases[] = {
      {"menu button: Alt+Down, Down, Enter", false, {Key::Down, Key::Enter}, {"First"}, 0},
      {"menu button: Alt+Down, Escape", false, {Key::Escape}, {}, 0},
      {"chevron button: Alt+Down, End, Enter", true, {Key::End, Key::Enter}, {"Second"}, 0},
      {"chevron button: Alt+Down, Escape", true, {Key::Escape}, {}, 0},
  };
  for (const Case& c : cases) {
    ControlHarness h(400, 300);
    std::vector<std::string> chosen;
    // Builds a new list at each call. The chevron button's handler calls it when pressed, while
    // the menu button is given one list up front.
    auto items = [&] {
      MenuItemList list;
      for (const char* text : {"First", "Second"}) {
        auto item = std::make_shared<MenuItem>(text);
        item->Clicked.Subscribe([&chosen, text] { chosen.push_back(text); });
        list.push_back(item);
      }
      return list;
    };
    std::shared_ptr<UiElement> picker;
    if (c.chevronButton) {
      auto button = h.Add<Button>(Rect::FromXYWH(20, 20, 140, 30));
      // The chevron is what lets Alt+Down press this button; the plain button at the end of the
      // test has none and must ignore the same keys.
      button->SetTrailingGlyph(IconGlyph::ChevronDown);
      // A raw pointer is captured because a shared one, held by the button's own event, would keep
      // the button alive for good. The harness and the list builder are locals that last for the
      // whole case.
      button->Clicked.Subscribe([&h, &items, raw = button.get()] {
        h.scene.OpenContextMenu(items(), {raw->Bounds().Left, raw->Bounds().Bottom + 4});
      });
      picker = button;
    } else {
      auto button = h.Add<DropDownButton>(Rect::FromXYWH(20, 20, 140, 30));
      button->Items() = items();
      picker = button;
    }
    h.Frame();
    h.Key(Key::Tab);
    ASSERT_EQ(h.scene.Focused(), picker.get()) << c.name;
    h.Key(Key::Down, KeyModifiers::Alt);
    h.Frame();
    // Both kinds must have one menu open by now, whichever way they opened it, so the keys that
    // follow can be the same for both.
    ASSERT_EQ(h.scene.Popups().size(), 1u) << c.name;
    for (Key key : c.keys) {
      h.Key(key);
      h.Frame();
    }
    EXPECT_EQ(chosen, c.chosen) << c.name;
    EXPECT_EQ(h.scene.Popups().size(), c.popupsLeft) << c.name;
    EXPECT_EQ(h.scene.Focused(), picker.get()) << c.name;
    EXPECT_TRUE(h.scene.IsFocusRingShown()) << c.name;
  }
  // A plain button's Alt+Down is not a press.
  ControlHarness h(400, 300);
  // Same size and place as the buttons above, but with no chevron and no menu.
  auto plain = h.Add<Button>(Rect::FromXYWH(20, 20, 140, 30));
  int presses = 0;
  plain->Clicked.Subscribe([&presses] { ++presses; });
  h.Frame();
  h.Key(Key::Tab);
  h.Key(Key::Down, KeyModifiers::Alt);
  EXPECT_EQ(presses, 0);
}

// Run and Stop take each other's place; a hidden button, a button under a hidden panel and one under a
// parked panel (its own rectangle left from an earlier layout) are no Tab stops.
struct SwapPage {
  ControlHarness h{600, 300};
  std::vector<std::string> clicks;
  std::shared_ptr<Button> run = MakeButton("Run", ButtonVariant::Primary, clicks);
  std::shared_ptr<Button> details = MakeButton("Details", ButtonVariant::Subtle, clicks);
  std::shared_ptr<Button> stop = MakeButton("Stop", ButtonVariant::Secondary, clicks);
  std::shared_ptr<Panel> hiddenPanel = h.Add<Panel>(Rect::FromXYWH(20, 100, 200, 40));
  std::shared_ptr<Panel> parkedPanel = h.Add<Panel>(Rect::FromXYWH(20, 150, 200, 40));
  std::shared_ptr<Button> underHidden = MakeButton("Under hidden", ButtonVariant::Secondary, clicks);
  std::shared_ptr<Button> underParked = MakeButton("Under parked", ButtonVariant::Secondary, clicks);
  std::shared_ptr<Button> last = MakeButton("Last", ButtonVariant::Secondary, clicks);

  SwapPage() {
    // Adds the three buttons in this order, which makes Details the next stop after Run, even
    // while Stop is shown.
    for (const auto& [button, rect] :
         std::vector<std::pair<std::shared_ptr<Button>, Rect>>{{run, Rect::FromXYWH(20, 20, 80, 30)},
                                                               {details, Rect::FromXYWH(120, 20, 80, 30)},
                                                               {stop, Rect::FromXYWH(220, 20, 80, 30)}}) {
      button->SetBounds(rect);
      h.root->AddChild(button);
    }
    // The button's own visible flag stays set and just its panel is hidden, so a check of that
    // flag alone would wrongly count it as a stop.
    underHidden->SetBounds(Rect::FromXYWH(20, 100, 100, 30));
    hiddenPanel->AddChild(underHidden);
    hiddenPanel->SetIsVisible(false);
    underParked->SetBounds(Rect::FromXYWH(20, 150, 100, 30));
    parkedPanel->AddChild(underParked);
    last->SetBounds(Rect::FromXYWH(20, 240, 80, 30));
    h.root->AddChild(last);
    stop->SetIsVisible(false);
    // Each names the other as successor, so focus can go from Run to Stop and back again when they
    // swap.
    run->SetFocusSuccessor(stop);
    stop->SetFocusSuccessor(run);
    run->Clicked.Subscribe([this] { Swap(true); });
    stop->Clicked.Subscribe([this] { Swap(false); });
    h.Frame();
    // Parked after its child was placed: the child keeps a rectangle but nothing of it is drawn.
    parkedPanel->SetBounds(Rect{});
    h.Frame();
  }
  // Keeps exactly one of the two shown. It runs inside the click of the button it hides, so focus
  // is still on a hidden control when it returns; the next frame or key has to sort that out.
  void Swap(bool running) {
    run->SetIsVisible(!running);
    stop->SetIsVisible(running);
  }
};

TEST(KeyboardReach, TabPassesHiddenControlsAndFocusLeavesAControlAsItIsHidden) {
  {
    SwapPage p;
    std::vector<UiElement*> stops;
    // Six presses go twice round the three stops, which checks the wrap from Last to Run as well
    // as the buttons passed by.
    for (int i = 0; i < 6; ++i) {
      p.h.Key(Key::Tab);
      stops.push_back(p.h.scene.Focused());
    }
    EXPECT_EQ(stops, (std::vector<UiElement*>{p.run.get(), p.details.get(), p.last.get(), p.run.get(),
                                              p.details.get(), p.last.get()}));
    p.h.scene.SetFocus(p.run.get());
    p.h.Key(Key::Tab, KeyModifiers::Shift);
    EXPECT_EQ(p.h.scene.Focused(), p.last.get()) << "Shift+Tab round past the first";
  }

  struct Case {
    const char* name;
    std::function<void(SwapPage&)> act;
    // A function and not a pointer, because the page it looks into is built anew for each case,
    // after the table.
    std::function<UiElement*(SwapPage&)> focused;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"Enter on Run: Stop, shown in its place, takes focus at the next frame",
       [](SwapPage& p) {
         p.h.Key(Key::Enter);
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.stop.get(); },
       {"Run"}},
      {"Enter on Run, then Enter on Stop: focus is back on Run",
       [](SwapPage& p) {
         p.h.Key(Key::Enter);
         p.h.Frame();
         p.h.Key(Key::Enter);
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.run.get(); },
       {"Run", "Stop"}},
      {"a second Enter before any frame goes to Stop, which is shown, not to the hidden Run",
       [](SwapPage& p) {
         // No frame runs between the two presses. The first hides Run, so the second must already
         // be led to Stop; that swaps the buttons back, and the frame then finds Run shown and
         // gives it focus.
         p.h.Key(Key::Enter);
         p.h.Key(Key::Enter);
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.run.get(); },
       {"Run", "Stop"}},
      {"Tab right after the swap goes on from where Run stood",
       [](SwapPage& p) {
         // Tab is counted from Run's place in the order although Run is hidden, so it gives
         // Details and not the successor, Stop.
         p.h.Key(Key::Enter);
         p.h.Key(Key::Tab);
       },
       [](SwapPage& p) -> UiElement* { return p.details.get(); },
       {"Run"}},
      {"Shift+Tab from the hidden Run goes to the stop before it, round to the last",
       [](SwapPage& p) {
         p.h.Key(Key::Enter);
         p.h.Key(Key::Tab, KeyModifiers::Shift);
       },
       [](SwapPage& p) -> UiElement* { return p.last.get(); },
       {"Run"}},
      {"a hidden control that names no successor: the next Tab stop",
       [](SwapPage& p) {
         // Details names no successor. Stop, which comes after it, is hidden at this point, so the
         // next stop is Last.
         p.h.scene.SetFocusByKeyboard(p.details.get());
         p.details->SetIsVisible(false);
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.last.get(); },
       {}},
      {"a successor that is itself hidden is passed over for the next Tab stop",
       [](SwapPage& p) {
         // The successor counts as hidden through its panel. Stop is shown by the swap but is no
         // longer named, so focus goes to Details, the next in order after Run.
         p.run->SetFocusSuccessor(p.underHidden);
         p.h.Key(Key::Enter);
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.details.get(); },
       {"Run"}},
      {"an ancestor hidden: the next Tab stop",
       [](SwapPage& p) {
         // With the root hidden no stop is left anywhere, so focus ends on nothing.
         p.h.root->SetIsVisible(false);
         p.h.Frame();
       },
       [](SwapPage&) -> UiElement* { return nullptr; },
       {}},
      {"a control out of the tree keeps its focus, as it did",
       [](SwapPage& p) {
         // Leaving the tree is treated apart from being hidden: focus is not moved on, and Run
         // stays focused without a parent.
         p.h.root->RemoveChild(p.run.get());
         p.h.Frame();
       },
       [](SwapPage& p) -> UiElement* { return p.run.get(); },
       {}},
  };
  for (const Case& c : cases) {
    SwapPage p;
    // Focus reaches Run by Tab, so the ring is showing before the case acts and can be expected to
    // follow the focus.
    p.h.Key(Key::Tab);
    ASSERT_EQ(p.h.scene.Focused(), p.run.get()) << c.name;
    c.act(p);
    EXPECT_EQ(p.h.scene.Focused(), c.focused(p)) << c.name;
    EXPECT_EQ(p.clicks, c.clicks) << c.name;
    // Passes over the two cases where these checks have no meaning: no focus at all after the root
    // is hidden, and a focused button without a parent after its removal.
    if (UiElement* now = p.h.scene.Focused(); now && now->Parent()) {
      EXPECT_TRUE(UiScene::IsShown(*now)) << c.name;
      EXPECT_TRUE(p.h.scene.IsFocusRingShown()) << c.name << ": the ring moves with the focus";
    }
  }
}

}  // namespace
}  // namespace tirsane
