/*
 * Checks the chat's skills screens by handing hand-built skills to the section, its rows and the
 * new-skill dialog, then reading back texts, colours, enabled states and bounds. Some tests raise
 * control events directly; two host the elements in a scene, so that presses travel through real
 * layout. Bounds mean something only after a layout pass, so they are read after LaySkills or
 * inside a scene. The description limit is a global that the tests depending on it set for
 * themselves first.
 */
#include "modules/chat/screens/skills/ChatSkillsSection.h"

#include <gtest/gtest.h>

#include "SettingsPageScene.h"
#include "base/Text.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/skills/SkillCards.h"
#include "modules/chat/screens/skills/SkillNewDialogBody.h"
#include "modules/chat/screens/skills/SkillRow.h"
#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ListView.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using settings_test::SettingsPageScene;
using tirsane::gfx::Rect;

// No folder path, one resource and no scripts: the empty script text and the single file in the
// editor follow from these values.
SkillEntry BuiltInSkill() {
  return SkillEntry{"tirsane-toolkit",
                    "How the toolkit lays out pages.",
                    SkillSource::BuiltIn,
                    std::nullopt,
                    {"layout-contract.md"},
                    {},
                    true};
}

// The name serves twice, as the skill's name and as the last part of its folder path, so it is
// copied while the two lists are moved.
SkillEntry FolderSkill(std::string name, std::vector<std::string> resources = {},
                       std::vector<std::string> scripts = {}) {
  return SkillEntry{name,
                    "Checks a release before it ships.",
                    SkillSource::Folder,
                    "/home/ana/.tirsane/chat/skills/" + name,
                    std::move(resources),
                    std::move(scripts),
                    false};
}

// Place fixes the element's own rectangle and Layout then arranges what is inside it. A later
// change to the element shows in its bounds only after another call.
void LaySkills(tirsane::UiElement& element, float width, float height = 700) {
  tirsane::UiElement::Place(element, Rect::FromXYWH(0, 0, width, height));
  element.Layout();
}

// True for a direct child only. The section swaps controls by attaching and detaching them, so the
// parent pointer tells what it shows, even before the next layout.
bool SectionShows(const tirsane::UiElement& parent, const tirsane::UiElement& child) {
  return child.Parent() == &parent;
}

// A width of 0 leaves the text whole. At 5 px a character, 40 px hold 8: seven letters and the
// ellipsis, "release…". In 5 px only one character fits, yet a letter is kept beside the ellipsis,
// so the result is "a…".
TEST(SkillText, FitShortensByTheEstimatedWidth) {
  struct Row {
    std::string Text;
    float Width;
    std::string Fitted;
  };
  // 10 px text: 5 px a character at the default scale.
  for (const Row& row :
       {Row{"release-checklist", 0, "release-checklist"}, Row{"", 40, ""},
        Row{"release-checklist", 100, "release-checklist"}, Row{"release checklist", 40, "release…"},
        Row{"ab cd", 12, "a…"}, Row{"abcdef", 5, "a…"}}) {
    SCOPED_TRACE(row.Text + " @ " + std::to_string(row.Width));
    EXPECT_EQ(SkillText::Fit(row.Text, row.Width, 10), row.Fitted);
  }
}

TEST(SkillRow, SourceCountsAndTheBuiltInDeleteButton) {
  struct Row {
    std::optional<std::string> Folder;
    std::string Source;
  };
  // The source is the last two parts of the folder path, joined by a forward slash whichever
  // separator came in, with a trailing slash ignored. One part stands alone; an empty or absent
  // path gives an empty text.
  for (const Row& row :
       {Row{"/a/skills/review/", "skills/review"}, Row{"C:\\x\\skills\\review", "skills/review"},
        Row{"review", "review"}, Row{"", ""}, Row{std::nullopt, ""}}) {
    SkillEntry entry = FolderSkill("review");
    entry.FolderPath = row.Folder;
    EXPECT_EQ(SkillRow::SourceText(entry), row.Source);
  }
  // One row is bound three times, as a recycled list row would be: each Bind has to replace what
  // the last skill left, down to clearing the script text and disabling the delete button.
  SkillRow row;
  row.Bind(FolderSkill("review", {"a.md"}, {"run.sh", "lint.sh"}));
  EXPECT_EQ(row.Scripts()->Text(), "2 scripts · never run");
  EXPECT_EQ(row.Resources()->Text(), "1 resource");
  EXPECT_TRUE(row.DeleteButton()->IsEnabled());
  row.Bind(FolderSkill("review", {"a.md", "b.md"}, {"run.sh"}));
  EXPECT_EQ(row.Scripts()->Text(), "1 script · never runs");
  EXPECT_EQ(row.Resources()->Text(), "2 resources");
  row.Bind(BuiltInSkill());
  EXPECT_EQ(row.Scripts()->Text(), "");
  EXPECT_FALSE(row.DeleteButton()->IsEnabled());
}

TEST(ChatSkillsSection, TheLibraryShowsTheListOrTheEmptyCaptionAndTheRoot) {
  ChatSkillsSection section;
  section.SetSkills({}, std::nullopt);
  LaySkills(section, 1000);
  EXPECT_TRUE(SectionShows(section, *section.EmptyCaption()));
  EXPECT_FALSE(SectionShows(section, *section.List()));
  EXPECT_EQ(section.RootCard()->Title()->Text(), "No skills folder — built-ins only");
  EXPECT_EQ(section.RootCard()->Detail(), "no runner attached · 0 built in");
  EXPECT_FALSE(section.FirstInfo()->Bounds().IsEmpty());

  // No layout follows this call before the next check: SetSkills itself swaps the caption for the
  // list.
  section.SetSkills({BuiltInSkill(), FolderSkill("release-checklist")}, "/home/ana/.tirsane/chat/skills");
  EXPECT_TRUE(SectionShows(section, *section.List()));
  // The total includes the built-in skill: one built in and one from a folder read as "2 skills, 1
  // built in".
  EXPECT_EQ(section.RootCard()->Detail(),
            "reported by the runner · searched 2 levels deep · 2 skills, 1 built in");
  // Without a root the list still shows, because the choice between list and caption depends on
  // there being skills, not on a folder.
  section.SetSkills({BuiltInSkill()}, std::nullopt);
  EXPECT_TRUE(SectionShows(section, *section.List()));
  // At 799 the first info gives up its space, which it had at 1000, while the new button stays on
  // the right edge.
  LaySkills(section, 799);
  EXPECT_TRUE(section.FirstInfo()->Bounds().IsEmpty());
  EXPECT_FLOAT_EQ(section.NewButton()->Bounds().Right, 799);
}

TEST(ChatSkillsSection, TheEditorOfABuiltInSkillIsReadOnly) {
  ChatSkillsSection section;
  section.SetSkills({BuiltInSkill()}, std::nullopt);
  int saves = 0;
  section.SaveRequested.Subscribe([&](const SkillEntry&, const SkillDraft&) { ++saves; });
  section.ShowEditor(BuiltInSkill(), SkillDraft{"tirsane-toolkit", "How the toolkit lays out pages.",
                                                std::nullopt, std::nullopt, "# Toolkit"});
  LaySkills(section, 1000);
  EXPECT_TRUE(section.InEditor());
  // With the save button detached, the cancel button moves to the right edge, here 1000.
  EXPECT_FALSE(SectionShows(section, *section.SaveButton()));
  EXPECT_FLOAT_EQ(section.CancelButton()->Bounds().Right, 1000);
  for (const auto& control : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           section.NameBox(), section.DescriptionArea(), section.LicenseBox(), section.CompatibilityBox(),
           section.BodyArea()})
    EXPECT_FALSE(control->IsEnabled());
  EXPECT_EQ(section.BodyStatus()->Text(), "markdown · 1 lines");
  EXPECT_EQ(section.Files()->Children().size(), 1u);
  // The event is raised on the detached button, past layout and hit testing, so the section itself
  // must refuse to save a built-in skill.
  section.SaveButton()->Clicked.Invoke();
  EXPECT_EQ(saves, 0);
  section.CancelButton()->Clicked.Invoke();
  EXPECT_FALSE(section.InEditor());
  EXPECT_FALSE(section.Editing());
}

TEST(ChatSkillsSection, SaveSendsTheDraftAsTypedWithBlankOptionalsAbsent) {
  // Set here so that the counter's expected text does not depend on which test ran before.
  SkillDescriptionLimit = 1024;
  auto section = std::make_shared<ChatSkillsSection>();
  const SkillEntry entry = FolderSkill("release-checklist", {"references/steps.md"}, {"scripts/tag.sh"});
  section->SetSkills({BuiltInSkill(), entry}, "/home/ana/.tirsane/chat/skills");
  std::vector<std::pair<SkillEntry, SkillDraft>> saved;
  section->SaveRequested.Subscribe(
      [&](const SkillEntry& e, const SkillDraft& d) { saved.emplace_back(e, d); });
  // The draft's description differs from the entry's: the counter's 17 is the length of "Checks a
  // release.", so the editor shows the draft.
  section->ShowEditor(entry, SkillDraft{"release-checklist", "Checks a release.", "MIT", std::nullopt, ""});
  SettingsPageScene scene(section, 1000, 700);
  EXPECT_EQ(section->BodyStatus()->Text(), "markdown · 0 lines");
  EXPECT_EQ(section->Counter()->Text(), "17 / 1024");
  // One character over the limit turns the counter to the failure colour, but the save below still
  // goes out with all 1025 characters.
  section->DescriptionArea()->SetText(std::string(1025, 'x'));
  EXPECT_EQ(section->Counter()->Color(), tirsane::Theme::Current()->Colors.StatusFail);
  // Only whitespace makes an optional field absent in the draft; " any " has content and keeps its
  // outer spaces.
  section->LicenseBox()->SetText("   ");
  section->CompatibilityBox()->SetText(" any ");
  // Three line breaks make four lines, the empty one after the last break included, whereas an
  // empty body counts as 0.
  section->BodyArea()->SetText("# Steps\n\n1. Tag\n");
  scene.Save("chat-settings-skill-editor.png");
  scene.Press(*section->SaveButton());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].first, entry);
  EXPECT_EQ(saved[0].second, (SkillDraft{"release-checklist", std::string(1025, 'x'), std::nullopt, " any ",
                                         "# Steps\n\n1. Tag\n"}));
  EXPECT_EQ(section->BodyStatus()->Text(), "markdown · 4 lines");
}

TEST(ChatSkillsSection, RowsOpenOnAPressAndTheBuiltInDeleteDoesNothing) {
  auto page = std::make_shared<ChatSettingsPage>();
  page->SetSelectedCategory(ChatSettingsCategory::Skills);
  const auto& section = page->Skills();
  section->SetSkills(
      {BuiltInSkill(),
       FolderSkill("release-checklist", {"references/steps.md", "references/faq.md"}, {"scripts/tag.sh"})},
      "/home/ana/.tirsane/chat/skills");
  std::vector<std::string> opened, deleted;
  section->OpenRequested.Subscribe([&](const SkillEntry& e) { opened.push_back(e.Name); });
  section->DeleteRequested.Subscribe([&](const SkillEntry& e) { deleted.push_back(e.Name); });
  SettingsPageScene scene(page);
  scene.Frame();
  std::vector<SkillRow*> rows;
  // A std::function, since the lambda has to call itself by name to walk down the tree.
  std::function<void(tirsane::UiElement&)> collect = [&](tirsane::UiElement& element) {
    if (auto* row = dynamic_cast<SkillRow*>(&element)) rows.push_back(row);
    for (const auto& child : element.Children()) collect(*child);
  };
  collect(*section->List());
  ASSERT_EQ(rows.size(), 2u);
  // This press must reach neither list: if it fell through to the row, "tirsane-toolkit" would be
  // opened twice, here and by the press on the name.
  scene.Press(*rows[0]->DeleteButton());
  scene.Press(*rows[0]->Name());
  scene.Press(*rows[1]->DeleteButton());
  scene.Press(*rows[1]->OpenButton());
  EXPECT_EQ(opened, (std::vector<std::string>{"tirsane-toolkit", "release-checklist"}));
  EXPECT_EQ(deleted, std::vector<std::string>{"release-checklist"});
  scene.Save("chat-settings-skills.png");
}

TEST(SkillNewDialogBody, HintCounterAndValidity) {
  SkillDescriptionLimit = 1024;
  const auto& colors = tirsane::Theme::Current()->Colors;
  SkillNewDialogBody body;
  LaySkills(body, 468);
  EXPECT_FLOAT_EQ(body.Bounds().Height(), 182);
  EXPECT_EQ(body.HintLabel()->Text(), "The name becomes the folder under the skills root.");
  EXPECT_EQ(body.HintLabel()->Color(), colors.StatusPassText);
  EXPECT_FALSE(body.IsValid());

  std::vector<std::string> checked;
  // The callback returns the sentence to show, or nothing when the name is fine. The dialog passes
  // it the trimmed name, recorded here to prove it.
  body.SetNameProblem([&](const std::string& name) -> std::optional<std::string> {
    checked.push_back(name);
    if (name != base::ToLowerInvariant(name)) return "Skill name must use only lowercase letters.";
    return std::nullopt;
  });
  body.NameBox()->SetText("  release-checklist ");
  EXPECT_EQ(body.HintLabel()->Text(), "skills/release-checklist/SKILL.md will be created");
  EXPECT_EQ(checked.back(), "release-checklist");
  EXPECT_EQ(body.TrimmedName(), "release-checklist");
  EXPECT_FALSE(body.IsValid());  // no description yet
  body.DescriptionBox()->SetText("   ");
  EXPECT_FALSE(body.IsValid());
  body.DescriptionBox()->SetText("Use before tagging.");
  EXPECT_TRUE(body.IsValid());
  body.DescriptionBox()->SetText(std::string(1025, 'd'));
  EXPECT_EQ(body.Counter()->Text(), "1025 / 1024");
  EXPECT_EQ(body.Counter()->Color(), colors.StatusFail);
  EXPECT_FALSE(body.IsValid());
  // A valid description again, so that only the name can make the next check fail.
  body.DescriptionBox()->SetText("Use before tagging.");
  body.NameBox()->SetText("Release");
  EXPECT_EQ(body.HintLabel()->Text(), "Skill name must use only lowercase letters.");
  EXPECT_EQ(body.HintLabel()->Color(), colors.StatusFail);
  EXPECT_FALSE(body.IsValid());

  // Without a callback there is no rule on the name: "Release", refused a moment ago, becomes
  // valid with no retyping.
  body.SetNameProblem(nullptr);
  EXPECT_TRUE(body.IsValid());
}

}  // namespace
}  // namespace modules::chat
