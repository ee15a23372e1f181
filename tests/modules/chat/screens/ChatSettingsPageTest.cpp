/*
 * Builds ChatSettingsPage without the chat module behind it and checks its layout, its stored
 * values and the events it raises. Most tests lay the page out at a chosen size, edit a control or
 * call a setter, and then read bounds, text or parents. Presses go through a SettingsPageScene,
 * which takes the page and draws frames. Widths are tested in pairs one unit apart, so a
 * breakpoint that moves by one fails. Subscriptions are made before the edits they count, and a
 * page laid out again must have LaySettings run before its bounds are read.
 */
#include "modules/chat/screens/settings/ChatSettingsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "SettingsPageScene.h"
#include "modules/chat/screens/ChatPreview.h"
#include "modules/chat/screens/SlashCommandRow.h"
#include "modules/chat/screens/settings/ChatAgentsToolsSettings.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatComposerSettings.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/skills/ChatSkillsSection.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using settings_test::SettingsPageScene;
using tirsane::gfx::Rect;

// Placing the page sets its rectangle and Layout then arranges the children, so bounds can be read
// straight after the call without drawing a frame. Calling it again with another size is how the
// tests cross a breakpoint on a living page.
void LaySettings(ChatSettingsPage& page, float width, float height = 800) {
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, width, height));
  page.Layout();
}

// Reads the nodes the category list holds at this moment, in their order, so the result follows
// the search text and not the full set of categories.
std::vector<std::string> ListedLabels(const ChatSettingsPage& page) {
  std::vector<std::string> labels;
  for (const auto& node : page.CategoryList()->Nodes()) labels.push_back(node->Text());
  return labels;
}

// Looks one level up, no further: an element nested in a container inside the panel does not count
// as held.
bool Holds(const tirsane::UiElement& panel, const tirsane::UiElement& element) {
  return element.Parent() == &panel;
}

// Counts the raises of one page event.
struct Counter {
  int Count = 0;
  // The returned function keeps a pointer to this counter, so the counter must stay at its address
  // for as long as the event it is subscribed to can be raised.
  std::function<void()> Handler() {
    return [this] { ++Count; };
  }
};

TEST(ChatSettingsPage, TheCategoryColumnNarrowsAndThenTakesTheWholePage) {
  struct Row {
    float Width;
    bool Content;
    float Column;
  };
  // Both breakpoints leave the content 376: 536 - 160 and 592 - 216. Below 536 the category column
  // takes the full width and the content panel is out of the tree.
  for (const Row& row :
       {Row{535, false, 535}, Row{536, true, 160}, Row{591, true, 160}, Row{592, true, 216}}) {
    auto page = std::make_shared<ChatSettingsPage>();
    LaySettings(*page, row.Width);
    SCOPED_TRACE(row.Width);
    EXPECT_EQ(tirsane::UiScene::IsInSubtree(page.get(), page->ContentPanel().get()), row.Content);
    // The list ends 8 short of the column and the search box is 24 narrower than it. For the 216
    // column that means a right edge at 208 and a search box 192 wide.
    EXPECT_FLOAT_EQ(page->CategoryList()->Bounds().Right, row.Column - 8);
    EXPECT_FLOAT_EQ(page->Search()->Bounds().Width(), row.Column - 24);
  }
}

TEST(ChatSettingsPage, SearchKeepsTheSelectedCategoryAndSelectingMovesTheCrumb) {
  auto page = std::make_shared<ChatSettingsPage>();
  LaySettings(*page, 1100);
  EXPECT_EQ(page->SelectedCategory(), ChatSettingsCategory::Accounts);
  EXPECT_EQ(page->CategoryCrumb()->Text(), "Accounts");
  EXPECT_EQ(ListedLabels(*page).size(), 7u);

  // Index 2 is Composer in the unfiltered order. Selecting a node has to move the selected
  // category and the crumb together, with no further call from the test.
  page->CategoryList()->SetSelectedNode(page->CategoryList()->Nodes()[2]);
  EXPECT_EQ(page->SelectedCategory(), ChatSettingsCategory::Composer);
  EXPECT_EQ(page->CategoryCrumb()->Text(), "Composer");

  // "acc" matches Accounts alone, whatever its case. Composer is listed as well because it is
  // selected: filtering must not take the current category out of the list or move the selection.
  page->Search()->SetText("acc");
  EXPECT_EQ(ListedLabels(*page), (std::vector<std::string>{"Accounts", "Composer"}));
  EXPECT_EQ(page->CategoryList()->SelectedNode()->Text(), "Composer");
  // With no match at all the selected category still stays, so the list does not become empty
  // here.
  page->Search()->SetText("zzz");
  EXPECT_EQ(ListedLabels(*page), std::vector<std::string>{"Composer"});
  // Blank text counts as no filter, so the seven categories come back in their usual order, with
  // Composer still selected.
  page->Search()->SetText("  ");
  EXPECT_EQ(ListedLabels(*page),
            (std::vector<std::string>{"Accounts", "Appearance", "Composer", "Agents & tools", "Skills",
                                      "Data & sync", "Advanced"}));
  EXPECT_EQ(page->SelectedCategory(), ChatSettingsCategory::Composer);

  // The new-account crumb shows in Create mode, and only over Accounts.
  page->SetMode(ChatSettingsMode::Create);
  // Empty bounds are how a hidden crumb shows up here: Create mode was set while Composer is
  // selected, so the new-account crumb gets no room until Accounts is chosen.
  EXPECT_TRUE(page->NewAccountCrumb()->Bounds().IsEmpty());
  page->SetSelectedCategory(ChatSettingsCategory::Accounts);
  EXPECT_FALSE(page->NewAccountCrumb()->Bounds().IsEmpty());
  EXPECT_EQ(page->CategoryCrumb()->Text(), "Accounts");
}

TEST(ChatSettingsPage, EachCategoryMountsOnlyItsOwnControls) {
  auto page = std::make_shared<ChatSettingsPage>();
  LaySettings(*page, 1100);
  const auto& content = *page->ContentPanel();
  // Categories share one content panel, so choosing one has to attach its controls and detach
  // those of the category before. Both directions are checked by looking at direct parents.
  page->SetSelectedCategory(ChatSettingsCategory::Appearance);
  EXPECT_TRUE(Holds(content, *page->Appearance().Scroll()));
  EXPECT_TRUE(Holds(content, *page->Appearance().PreviewCard()));
  EXPECT_FALSE(Holds(content, *page->Composer().SlashCard()));
  page->SetSelectedCategory(ChatSettingsCategory::Composer);
  // The exact count guards the loop that follows: with an empty or shortened element list the loop
  // would pass without looking at much.
  EXPECT_EQ(page->Composer().Elements().size(), 26u);
  for (const auto& element : page->Composer().Elements()) EXPECT_TRUE(Holds(content, *element));
  EXPECT_FALSE(Holds(content, *page->Appearance().Scroll()));
  page->SetSelectedCategory(ChatSettingsCategory::AgentsTools);
  EXPECT_EQ(page->AgentsTools().Elements().size(), 19u);
  for (const auto& element : page->AgentsTools().Elements()) EXPECT_TRUE(Holds(content, *element));
  page->SetSelectedCategory(ChatSettingsCategory::Skills);
  EXPECT_TRUE(Holds(content, *page->Skills()));
  EXPECT_EQ(content.Children().size(), 3u);  // the two crumbs and the section
  // The section starts at 60, below the crumbs, the same offset from which the composer columns
  // are measured further down.
  EXPECT_FLOAT_EQ(page->Skills()->Bounds().Top, 60);
}

// Every label and block of text the page colours after a switch to the light theme, with what it was
// built in dark: none may keep a dark colour the light theme does not share.
void ExpectNoDarkText(const tirsane::UiElement& element, const std::vector<tirsane::gfx::Color>& stale,
                      const std::string& category) {
  // Stays empty for an element that is neither a Label nor a TextBlock, which is then skipped,
  // though its children are still walked.
  std::optional<tirsane::gfx::Color> color;
  std::string text;
  if (const auto* label = dynamic_cast<const tirsane::Label*>(&element)) {
    color = label->Color();
    text = label->Text();
  } else if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element)) {
    color = block->Color();
    text = block->Text();
  }
  if (color) {
    EXPECT_EQ(std::ranges::count(stale, *color), 0) << category << ": '" << text << "'";
  }
  // The walk follows attached children, so it covers just the category that is mounted. The caller
  // has to select a category and lay it out before calling.
  for (const auto& child : element.Children()) ExpectNoDarkText(*child, stale, category);
}

TEST(ChatSettingsPage, ALiveThemeSwitchRecoloursEveryCategorysText) {
  // Dark has to be current before the page is constructed, because the test is about colours taken
  // while building in dark.
  tirsane::testing::ThemeScope dark(tirsane::ThemeData::Dark());
  auto page = std::make_shared<ChatSettingsPage>();
  const tirsane::ColorTokens before = tirsane::ThemeData::Dark()->Colors;
  const tirsane::ColorTokens after = tirsane::ThemeData::Light()->Colors;
  std::vector<tirsane::gfx::Color> stale;
  // A role counts as stale when its two colours differ. One that both themes share would be found
  // in correctly recoloured text and reported wrongly.
  for (auto role : {&tirsane::ColorTokens::Text, &tirsane::ColorTokens::TextMuted,
                    &tirsane::ColorTokens::TextDisabled, &tirsane::ColorTokens::AccentText})
    if (before.*role != after.*role) stale.push_back(before.*role);
  const ChatSettingsCategory categories[] = {
      ChatSettingsCategory::Accounts,    ChatSettingsCategory::Appearance, ChatSettingsCategory::Composer,
      ChatSettingsCategory::AgentsTools, ChatSettingsCategory::DataSync,   ChatSettingsCategory::Advanced};
  // Each category is built the first time it shows: all of them are, in dark, before the switch.
  for (auto category : categories) {
    page->SetSelectedCategory(category);
    LaySettings(*page, 1280, 820);
  }
  // Switching after the loop above means the controls already exist and must be recoloured. Built
  // after the switch, they would pick up the light colours at construction and prove nothing.
  tirsane::Theme::SetCurrent(tirsane::ThemeData::Light());
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  for (auto category : categories) {
    page->SetSelectedCategory(category);
    // Laid out and drawn as the window does after the switch (a scene of its own: the test's scene
    // would put its own theme back).
    LaySettings(*page, 1280, 820);
    tirsane::UiScene scene;
    scene.SetRoot(page);
    scene.Render(surface->Canvas(), 0.016f);
    // The crumb's text names the category in a failure message, since the same check runs for six
    // categories.
    ExpectNoDarkText(*page, stale, page->CategoryCrumb()->Text());
  }
  // To look at: Appearance as the switch left it, at the window's two sizes.
  page->SetSelectedCategory(ChatSettingsCategory::Appearance);
  // The pictures are written for a person to compare; nothing asserts on their content.
  for (const auto& [width, height] : {std::pair{1280, 820}, std::pair{1024, 700}}) {
    auto picture = tirsane::gfx::Surface::Create(width, height);
    LaySettings(*page, static_cast<float>(width), static_cast<float>(height));
    tirsane::UiScene scene;
    scene.SetRoot(page);
    scene.Render(picture->Canvas(), 0.016f);
    picture->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-settings-switched-to-light-" +
                     std::to_string(width) + "x" + std::to_string(height) + ".png");
  }
}

TEST(ChatSettingsPage, ClearedHostHandlersHearNothing) {
  auto page = std::make_shared<ChatSettingsPage>();
  LaySettings(*page, 1100);
  Counter appearance, composer, agents;
  page->AppearanceChanged.Subscribe(appearance.Handler());
  page->ComposerChanged.Subscribe(composer.Handler());
  page->AgentDefaultsChanged.Subscribe(agents.Handler());
  // Three edits, one in each category, and each must raise its own event once. None of these
  // categories has been selected, so the controls work before they are shown.
  page->Appearance().Theme()->SetSelectedIndex(1);
  page->Composer().Placeholder()->SetText("Type here");
  page->AgentsTools().MaxToolCalls()->SetText("20");
  // Comparing the three counts as one vector shows them side by side when one is off.
  EXPECT_EQ((std::vector<int>{appearance.Count, composer.Count, agents.Count}), (std::vector<int>{1, 1, 1}));

  page->ClearHostHandlers();
  // The values differ from the earlier ones, so these are real edits. The counts staying at 1
  // therefore means the subscriptions are gone, not that nothing changed.
  page->Appearance().Theme()->SetSelectedIndex(2);
  page->Appearance().LineHeight()->SetValue(1.9f);
  page->Composer().Placeholder()->SetText("Other");
  page->AgentsTools().MaxToolCalls()->SetText("30");
  EXPECT_EQ((std::vector<int>{appearance.Count, composer.Count, agents.Count}), (std::vector<int>{1, 1, 1}));
}

TEST(ChatAppearanceSettings, SlidersPresetsAndTheCustomDensity) {
  auto page = std::make_shared<ChatSettingsPage>();
  LaySettings(*page, 1100);
  auto& a = page->Appearance();
  Counter changed;
  page->AppearanceChanged.Subscribe(changed.Handler());
  // Choosing a preset moves the density values to that preset, which gives the rest of the test a
  // known start.
  a.Presets()->SetSelectedIndex(1);  // Comfortable
  ASSERT_EQ(page->CurrentDensity(), *ChatDensity::Preset("Comfortable"));

  // 1.80 with the other Comfortable values matches no preset, so the selector moves by itself to
  // index 3, Custom, and the page remembers these values.
  a.LineHeight()->SetValue(1.8f);
  EXPECT_EQ(a.Presets()->SelectedIndex(), 3);
  EXPECT_EQ(a.LineHeightReadout()->Text(), "1.80");
  const ChatDensity custom = page->CurrentDensity();

  // Only the return to the preset should be counted, so the raises caused by the earlier edits are
  // cleared first.
  changed.Count = 0;
  a.Presets()->SetSelectedIndex(1);
  EXPECT_EQ(page->CurrentDensity(), (ChatDensity{1.55f, 10, 6, 18}));
  // Going back moves the selector and also the line height from 1.80 to 1.55, yet the host must
  // hear a single change.
  EXPECT_EQ(changed.Count, 1);
  // Custom brings back the remembered set: line height 1.80 with the preset's 10, 6 and 18.
  a.Presets()->SetSelectedIndex(3);
  EXPECT_EQ(page->CurrentDensity(), custom);

  // Custom before any custom values were seen goes back to the preset the sliders match.
  auto fresh = std::make_shared<ChatSettingsPage>();
  LaySettings(*fresh, 1100);
  // Nothing has been remembered on this page, so index 3 has no values to apply. The selector
  // falls back to 1, and CustomDensity stays empty.
  fresh->Appearance().Presets()->SetSelectedIndex(3);
  EXPECT_EQ(fresh->Appearance().Presets()->SelectedIndex(), 1);
  EXPECT_FALSE(fresh->Appearance().CustomDensity());
}

TEST(ChatAppearanceSettings, ReadoutsAndReadingWidths) {
  auto page = std::make_shared<ChatSettingsPage>();
  auto& a = page->Appearance();
  // Doubling the scale takes the body from 10px to 21px, not 20px, so the readout rounds the
  // scaled size to whole pixels. A base of 13, for one, would give 10.4 and 20.8.
  a.FontScale()->SetValue(0.8f);
  EXPECT_EQ(a.FontScaleReadout()->Text(), "0.80× · 10px body");
  a.FontScale()->SetValue(1.6f);
  EXPECT_EQ(a.FontScaleReadout()->Text(), "1.60× · 21px body");
  EXPECT_FLOAT_EQ(a.Preview()->FontScale(), 1.6f);

  struct Row {
    std::optional<float> Width;
    int Index;
    std::optional<float> ReadBack;
  };
  // A stored width snaps to the nearest of 630, 720 and 860. 675 lies 45 from both 630 and 720 and
  // takes the lower; 800 is 80 from 720 but 60 from 860; 5000 ends at the widest. No width at all
  // is a choice of its own, index 3, and reads back as unset.
  for (const Row& row : {Row{675.0f, 0, 630.0f}, Row{800.0f, 2, 860.0f}, Row{720.0f, 1, 720.0f},
                         Row{std::nullopt, 3, std::nullopt}, Row{5000.0f, 2, 860.0f}}) {
    page->SetReadingWidth(row.Width);
    EXPECT_EQ(a.ReadingWidthSelector()->SelectedIndex(), row.Index);
    EXPECT_EQ(page->ReadingWidth(), row.ReadBack);
  }
}

TEST(ChatAppearanceSettings, ThePreviewColumnAndTheBehaviourBlockNeedRoom) {
  auto page = std::make_shared<ChatSettingsPage>();
  page->SetSelectedCategory(ChatSettingsCategory::Appearance);
  // The content width is the padded width less the 216 column and 56.
  LaySettings(*page, 721 + 216 + 56);
  EXPECT_TRUE(page->Appearance().PreviewCard()->Bounds().IsEmpty());
  LaySettings(*page, 722 + 216 + 56);
  EXPECT_FALSE(page->Appearance().PreviewCard()->Bounds().IsEmpty());
  EXPECT_GE(page->Appearance().PreviewCard()->Bounds().Height(), 260);
  EXPECT_FALSE(page->Appearance().ReduceMotion()->Bounds().IsEmpty());

  // Too short for the block beside the rows or under the preview: it follows the rows and scrolls with
  // them, never clipped and never out of reach.
  const auto inColumn = [&] {
    // In the column, a behaviour element sits in a container that is itself a child of the stack,
    // hence the grandparent test. One detached or misplaced element is enough to make the answer
    // false.
    for (const auto& element : page->Appearance().BehaviourChildren())
      if (!element->Parent() || element->Parent()->Parent() != page->Appearance().Stack().get()) return false;
    return true;
  };
  LaySettings(*page, 1100, 420);
  EXPECT_TRUE(inColumn());
  // With this much height the block leaves the scrolling stack, and its elements become direct
  // children of the content panel.
  LaySettings(*page, 1300, 1000);
  EXPECT_FALSE(inColumn());
  EXPECT_EQ(page->Appearance().ReduceMotion()->Parent(), page->ContentPanel().get());

  // Without the preview column and without room under the rows, the whole category scrolls as one: the
  // block is reached by scrolling and works there. The page starts on the first preset segment until
  // its host fills it; the host picks the one the sliders match.
  page->Appearance().Presets()->SetSelectedIndex(1);
  Counter changed;
  // Subscribed after the preset was picked, so the count further down starts from zero and holds
  // the toggle's press alone.
  page->AppearanceChanged.Subscribe(changed.Handler());
  // A width of 900 leaves 900 - 216 - 56 = 628 for the content, under the 722 the preview column
  // needs.
  SettingsPageScene scene(page, 900, 800);
  EXPECT_TRUE(page->Appearance().PreviewCard()->Bounds().IsEmpty());
  EXPECT_TRUE(inColumn());
  auto& scroll = *page->Appearance().Scroll();
  EXPECT_GT(scroll.MaxOffset(), 0);
  scroll.ScrollIntoView(page->Appearance().ReduceMotion()->Bounds());
  // The frame lays the scrolled content out again, so the toggle's bounds are read after it and
  // not before.
  scene.Frame();
  const auto& toggle = page->Appearance().ReduceMotion()->Bounds();
  EXPECT_GE(toggle.Top, scroll.Bounds().Top);
  EXPECT_LE(toggle.Bottom, scroll.Bounds().Bottom + 1);  // the offset is whole pixels
  scene.Press(*page->Appearance().ReduceMotion());
  EXPECT_TRUE(page->Appearance().ReduceMotion()->IsOn());
  EXPECT_EQ(changed.Count, 1);
  EXPECT_EQ(scene.Findings(), std::vector<std::string>{});
  scene.Save("chat-settings-appearance-narrow.png");

  // Another category and back: the block leaves with the category and returns to its place.
  page->SetSelectedCategory(ChatSettingsCategory::Composer);
  scene.Frame();
  EXPECT_EQ(page->Appearance().Scroll()->Parent(), nullptr);
  // The content panel now belongs to Composer. A toggle still parented there would be drawn among
  // that category's controls.
  EXPECT_NE(page->Appearance().ReduceMotion()->Parent(), page->ContentPanel().get());
  page->SetSelectedCategory(ChatSettingsCategory::Appearance);
  scene.Frame();
  EXPECT_TRUE(inColumn());
}

TEST(ChatComposerSettings, SendKeyChipsAndColumns) {
  auto page = std::make_shared<ChatSettingsPage>();
  Counter changed;
  page->ComposerChanged.Subscribe(changed.Handler());
  // The stored name must match exactly, case included: "CMDENTER", an unknown key and no key all
  // become "enter". The last row leaves the page on "enter" for the checks that follow.
  for (const auto& [key, stored] : std::vector<std::pair<std::optional<std::string>, std::string>>{
           {"cmdEnter", "cmdEnter"}, {"CMDENTER", "enter"}, {"ctrl", "enter"}, {std::nullopt, "enter"}}) {
    page->SetSendKey(key);
    EXPECT_EQ(page->SendKey(), stored);
  }
  // Setters are how a host fills the page, so they must not raise the change event; a raise would
  // look like an edit by the user.
  EXPECT_EQ(changed.Count, 0);
  EXPECT_EQ(page->Composer().EnterChip()->Variant(), tirsane::ButtonVariant::Primary);

  SettingsPageScene scene(page);
  page->SetSelectedCategory(ChatSettingsCategory::Composer);
  scene.Frame();
  // Pressing the chip that is already chosen is no change and raises nothing.
  scene.Press(*page->Composer().EnterChip());
  EXPECT_EQ(changed.Count, 0);
  scene.Press(*page->Composer().CmdEnterChip());
  EXPECT_EQ(changed.Count, 1);
  EXPECT_EQ(page->SendKey(), "cmdEnter");
  EXPECT_EQ(page->Composer().CmdEnterChip()->Variant(), tirsane::ButtonVariant::Primary);
  // The stored key keeps its name; the chip names this desktop's key.
  EXPECT_EQ(page->Composer().CmdEnterChip()->Text(), "Ctrl+Enter sends");

  // The unknown "/nope" is dropped, and the result comes in the order of the rows, not in the
  // order given: "/models" before "/debug".
  page->SetVisibleSlashCommands(std::vector<std::string>{"/debug", "/models", "/nope"});
  EXPECT_EQ(ComposerSettingsRows::AllowList(page->Composer().SlashRows()),
            (std::vector<std::string>{"/models", "/debug"}));
  page->SetVisibleSlashCommands(std::nullopt);
  EXPECT_EQ(ComposerSettingsRows::AllowList(page->Composer().SlashRows()), SlashCommands::Defaults());
  scene.Press(*page->Composer().SlashRows()[4]->Check());
  // One raise came from the chip and one from this check box, so the two SetVisibleSlashCommands
  // calls in between raised none.
  EXPECT_EQ(changed.Count, 2);
  scene.Save("chat-settings-composer.png");

  // At a content width of 699 the slash card shares the left edge of the other controls. At 700 it
  // takes a column of its own, 360 wide, and starts at 82.
  LaySettings(*page, 699 + 216 + 56);
  EXPECT_FLOAT_EQ(page->Composer().SlashCard()->Bounds().Left, page->Composer().MaxLines()->Bounds().Left);
  LaySettings(*page, 700 + 216 + 56);
  EXPECT_FLOAT_EQ(page->Composer().SlashCard()->Bounds().Width(), 360);
  EXPECT_FLOAT_EQ(page->Composer().SlashCard()->Bounds().Top, 60 + 22);
}

TEST(ChatAgentsToolsSettings, ModesGrantsAndColumns) {
  auto page = std::make_shared<ChatSettingsPage>();
  EXPECT_EQ(page->OfferedGrants(), (std::vector<std::string>{"read_file", "list_files", "write_file",
                                                             "render_form", "run_shell", "http_fetch"}));
  EXPECT_EQ(page->EnabledGrants(),
            (std::vector<std::string>{"read_file", "list_files", "write_file", "render_form"}));

  const ChatToolGrant ledger{"post_ledger", "rw",         false,
                             false,         "accounting", "Posts a journal — allow post_ledger?"};
  const ChatToolGrant faults{"list_faults", "read-only", true, false, "monitor", std::nullopt};
  page->SetContributedGrants({ledger, faults});
  // The repeated call must replace the contributed grants, not add to them: 6 built-in rows + 2
  // contributed rows = 8.
  page->SetContributedGrants({ledger, faults});
  const auto& rows = page->AgentsTools().Rows();
  ASSERT_EQ(rows.size(), 8u);
  // Contributed rows come after the six built-in ones, which puts the ledger grant at index 6 and
  // the faults grant at index 7.
  EXPECT_EQ(rows[6]->Tag(), "rw · asks first");
  EXPECT_EQ(rows[6]->Tooltip(), ledger.ApprovalQuestion);
  EXPECT_EQ(rows[7]->Tag(), "read-only");
  EXPECT_TRUE(rows[2]->Grant().Scoped);
  // Names that no row offers are dropped. What is left is an empty set, which is kept as such and
  // does not fall back to the defaults.
  page->SetEnabledGrants({"nothing", "else"});
  EXPECT_TRUE(page->EnabledGrants().empty());
  // The names come back in row order, so the built-in "read_file" precedes the contributed
  // "list_faults" although it was given second.
  page->SetEnabledGrants({"list_faults", "read_file"});
  EXPECT_EQ(page->EnabledGrants(), (std::vector<std::string>{"read_file", "list_faults"}));

  Counter changed;
  page->AgentDefaultsChanged.Subscribe(changed.Handler());
  SettingsPageScene scene(page);
  page->SetSelectedCategory(ChatSettingsCategory::AgentsTools);
  scene.Frame();
  const auto& chips = page->AgentsTools().ModeChips();
  // The first chip is the mode already in force, so pressing it raises nothing; the third moves
  // the page to Plan.
  scene.Press(*chips[0]);
  EXPECT_EQ(changed.Count, 0);
  scene.Press(*chips[2]);
  EXPECT_EQ(changed.Count, 1);
  EXPECT_EQ(page->DefaultMode(), ChatInteractionMode::Plan);
  // Counting the Primary chips shows that the previous choice lost its highlight, which checking
  // the new chip alone would miss.
  EXPECT_EQ(
      std::count_if(chips.begin(), chips.end(),
                    [](const auto& chip) { return chip->Variant() == tirsane::ButtonVariant::Primary; }),
      1);
  EXPECT_EQ(chips[2]->Variant(), tirsane::ButtonVariant::Primary);
  scene.Press(*rows[4]->Check());
  EXPECT_EQ(changed.Count, 2);
  EXPECT_FALSE(page->AgentsTools().Narration()->IsEnabled());
  scene.Save("chat-settings-agents-tools.png");

  LaySettings(*page, 699 + 216 + 56);
  EXPECT_FLOAT_EQ(page->AgentsTools().Card()->Bounds().Left,
                  page->AgentsTools().MaxToolCalls()->Bounds().Left);
  EXPECT_GT(page->AgentsTools().Card()->Bounds().Top, page->AgentsTools().MaxToolCalls()->Bounds().Bottom);
  LaySettings(*page, 700 + 216 + 56);
  EXPECT_FLOAT_EQ(page->AgentsTools().Card()->Bounds().Width(), 400);
  // The card grows with its rows: 30 for each of the 8 grants and 12 more, 252 in total.
  EXPECT_FLOAT_EQ(page->AgentsTools().Card()->Bounds().Height(), 30 * 8 + 12);
  // The left column of 276, a gap of 24 and the card's 400 add up to exactly 700, the width at
  // which the two columns begin.
  EXPECT_FLOAT_EQ(
      page->AgentsTools().Card()->Bounds().Left - page->AgentsTools().MaxToolCalls()->Bounds().Left,
      276 + 24);
}

}  // namespace
}  // namespace modules::chat
