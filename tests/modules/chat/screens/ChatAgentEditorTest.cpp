/*
 * Checks the agent editor by pushing state in through its setters, clicking its toggles and check
 * boxes directly, and reading back the texts, ticks and ids it then shows. The thread through most
 * tests is the grant rows: whether a tool is ticked, enabled or explained depends on the projects,
 * modules and folder toolset chosen around it. One test follows the ticks through a draft and
 * `AgentService::Prepare` into a second editor. The expected counts rest on six built-in grants,
 * four of them on by default, so a change to that list changes the numbers here.
 */
#include "modules/chat/screens/ChatAgentEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatAgentsWiring.h"
#include "modules/chat/services/AgentService.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The height of 400 is only a starting size: layout sets the editor to its own preferred height,
// as the heights test checks.
void LayEditor(ChatAgentEditor& editor) {
  tirsane::UiElement::Place(editor, Rect::FromXYWH(0, 0, 560, 400));
  editor.Layout();
}

// Throws when no row matches, so a misspelled name fails the test at once. The reference points at
// a row the editor owns, and tests keep it across clicks, which works only while the editor
// updates its rows in place.
const ChatAgentGrantRow& RowNamed(const ChatAgentEditor& editor, const std::string& name) {
  for (const auto& row : editor.GrantRows())
    if (row->Grant().Name == name) return *row;
  throw std::runtime_error("no row " + name);
}

// The first built-in grant that is on by default and writes.
std::string DefaultWriter() {
  // Asks the policy for a name instead of fixing one, so the test survives a renamed tool. An
  // empty result means there is no such grant, which the caller asserts against before looking for
  // its row.
  for (const ChatToolGrant& grant : ChatToolPolicy::BuiltInGrants())
    if (grant.DefaultEnabled && !ChatToolPolicy::IsReadOnly(grant.Name, {})) return grant.Name;
  return {};
}

TEST(ChatAgentEditor, ANewAgentGatesWritesUntilAProjectIsTicked) {
  ChatAgentEditor editor;
  editor.SetProjects({{"p1", "Rotterdam lane", 0, false}, {"p2", "Antwerp", 0, false}});
  // No grant list means the ticks start from the defaults, as for a new agent.
  editor.SetGrants(std::nullopt);
  editor.FolderToolsToggle()->OnClick();  // the folder tools' own need is the next test's
  LayEditor(editor);

  const std::string writer = DefaultWriter();
  ASSERT_FALSE(writer.empty());
  const ChatAgentGrantRow& writeRow = RowNamed(editor, writer);
  EXPECT_FALSE(writeRow.Check()->IsChecked()) << "no tick on a grant the agent does not get";
  EXPECT_FALSE(writeRow.Check()->IsEnabled());
  EXPECT_EQ(writeRow.Detail()->Text(), writeRow.Grant().Risk + " · needs a project");
  std::int32_t outsideDefaults = 0;
  for (const auto& row : editor.GrantRows())
    if (!row->Grant().DefaultEnabled) {
      ++outsideDefaults;
      EXPECT_EQ(row->Detail()->Text(), row->Grant().Risk + " · not in your defaults");
      EXPECT_TRUE(row->OffersLink());
      EXPECT_FALSE(row->IsChecked());
    }
  // The count also proves that the loop above met such rows and did not pass by checking nothing.
  EXPECT_EQ(outsideDefaults, 2);
  // Six grants, less the two outside the defaults and the one that writes, leave 3. Ticking a
  // project gives the writer back, hence "4 of 6" further down.
  EXPECT_EQ(editor.HeaderChip()->Text(), "3 of 6 · global");
  // The agent can become a default only with exactly one project ticked. The toggle is disabled
  // here with none, enabled after the first tick and disabled again after the second.
  EXPECT_FALSE(editor.DefaultAgentToggle()->IsEnabled());
  EXPECT_EQ(editor.WritesInto()->Text(), "Read-only — writes need a project.");

  // The same row object changes from disabled to ticked, and its detail drops the "needs a
  // project" part, leaving the bare risk text.
  editor.ProjectCheck(0)->OnClick();
  EXPECT_TRUE(writeRow.Check()->IsEnabled());
  EXPECT_TRUE(writeRow.IsChecked());
  EXPECT_EQ(writeRow.Detail()->Text(), writeRow.Grant().Risk);
  EXPECT_TRUE(editor.DefaultAgentToggle()->IsEnabled());
  EXPECT_EQ(editor.DefaultCaption()->Text(), "New chats in that project start with this agent.");
  EXPECT_EQ(editor.WritesInto()->Text(), "Writes into: Rotterdam lane — their writable folders only.");
  EXPECT_EQ(editor.HeaderChip()->Text(), "4 of 6 · 1 project");
  editor.ProjectCheck(1)->OnClick();
  EXPECT_FALSE(editor.DefaultAgentToggle()->IsEnabled());
  EXPECT_EQ(editor.WritesInto()->Text(),
            "Writes into: Rotterdam lane, Antwerp — their writable folders only.");
  EXPECT_EQ(editor.TickedProjectIds(), (std::vector<std::string>{"p1", "p2"}));
}

// A tick is a grant: what the New agent dialog shows ticked is what the agent it saves holds, and Edit on
// that agent shows the same ticks, row for row, whether the agent is global or writes into a project.
TEST(ChatAgentEditor, EveryTickShownIsAGrantTheSavedAgentHolds) {
  // Both dependencies are null because `Prepare` is the only call made on the service, and it gets
  // by without them here.
  const AgentService agents(nullptr, nullptr, base::TimeProvider::System());
  // Reads the check boxes themselves, which is what a user sees. The end of the test compares this
  // with `TickedGrants`, so the shown and the reported ticks cannot drift apart.
  const auto ticksOf = [](const ChatAgentEditor& editor) {
    std::vector<std::string> ticked;
    for (const auto& row : editor.GrantRows())
      if (row->Check()->IsChecked()) ticked.push_back(row->Grant().Name);
    return ticked;
  };
  for (const bool inProject : {false, true}) {
    SCOPED_TRACE(inProject ? "in a project" : "global");
    const std::vector<ChatAgentProjectTick> projects{{"p1", "Rotterdam lane", 0, inProject}};
    ChatAgentEditor created;
    created.NameBox()->SetText("Dispatcher");
    created.SetProjects(projects);
    created.SetGrants(std::nullopt);
    const std::vector<std::string> shownNew = ticksOf(created);
    const AgentPrepareResult saved = agents.Prepare(AgentEditorWiring::ReadDraft(created), std::nullopt);
    ASSERT_TRUE(saved.Agent);
    const std::optional<std::vector<std::string>> granted = NamesOf(saved.Agent->ToolGrants);

    // The second editor gets only the saved grant names and the same projects, so a tick it shows
    // cannot be left over from the first one.
    ChatAgentEditor edited;
    edited.SetProjects(projects);
    edited.SetGrants(granted);
    const std::vector<std::string> shownEdit = ticksOf(edited);
    for (const ChatToolGrant& grant : ChatToolPolicy::BuiltInGrants()) {
      // A saved agent without a grant list counts as holding every grant, so a missing list is not
      // the same as an empty one.
      const bool holds = !granted || std::count(granted->begin(), granted->end(), grant.Name) > 0;
      EXPECT_EQ(std::count(shownNew.begin(), shownNew.end(), grant.Name) > 0, holds) << "new: " << grant.Name;
      EXPECT_EQ(std::count(shownEdit.begin(), shownEdit.end(), grant.Name) > 0, holds)
          << "edit: " << grant.Name;
      // A new agent starts from the defaults: nothing outside them is ticked.
      if (!grant.DefaultEnabled) {
        EXPECT_FALSE(holds) << grant.Name;
      }
    }
    EXPECT_EQ(created.TickedGrants(), shownNew);
    EXPECT_EQ(edited.TickedGrants(), shownEdit);
  }
}

// The folder tools mount with the "Folders & documents" toolset: while it is off, their grant rows say
// so, whatever else they need; the rows of other tools do not.
TEST(ChatAgentEditor, FolderGrantsSayTheyNeedTheFoldersToolset) {
  struct Case {
    const char* Grant;
    bool Folders;
    std::string Detail;
  };
  const Case cases[] = {
      {"read_file", false, "read-only · needs Folders & documents on"},
      {"list_files", false, "read-only · needs Folders & documents on"},
      {"write_file", false, "rw · staged folders only · needs Folders & documents on"},
      {"render_form", false, "read-only"},
      {"read_file", true, "read-only"},
      {"write_file", true, "rw · staged folders only"},
  };
  for (const Case& c : cases) {
    ChatAgentEditor editor;
    // The project is ticked so that "needs a project" never applies, and the folder toolset is the
    // only need left to show up in the detail.
    editor.SetProjects({{"p1", "Rotterdam lane", 0, true}});
    editor.SetGrants(std::vector<std::string>{"read_file", "list_files", "write_file", "render_form"});
    // The toolset starts off in a new editor, so a single click turns it on.
    if (c.Folders) editor.FolderToolsToggle()->OnClick();
    LayEditor(editor);
    const ChatAgentGrantRow& row = RowNamed(editor, c.Grant);
    EXPECT_EQ(row.Detail()->Text(), c.Detail) << c.Grant << (c.Folders ? " with folders" : "");
    EXPECT_TRUE(row.Check()->IsEnabled()) << "the grant is kept for when the toolset is on";
  }
}

TEST(ChatAgentEditor, ModuleGrantsNeedTheirModuleTicked) {
  ChatAgentEditor editor;
  // The three tools differ in what the test needs: the first is on by default, the second is not
  // and carries a question, which gives its row "asks first", and the third belongs to another
  // module.
  const std::vector<ChatToolGrant> contributed{
      {"post_invoice", "writes the books", true, false, "accounting", std::nullopt},
      {"void_invoice", "writes the books", false, false, "accounting", "Void this invoice?"},
      {"read_ledger", "read-only", true, false, "ledger", std::nullopt}};
  editor.SetToolCatalog(contributed, {{"accounting", "the books"}, {"ledger", "the ledger"}}, std::nullopt);
  // "void_invoice" is left out on purpose. Once its module is ticked, it still lacks the app-wide
  // grant, while "post_invoice" lacks nothing.
  editor.SetAppWideGrants({"read_file", "post_invoice", "read_ledger"});
  editor.SetProjects({{"p1", "Rotterdam lane", 0, true}});
  editor.SetGrants(std::nullopt);

  const ChatAgentGrantRow& post = RowNamed(editor, "post_invoice");
  EXPECT_EQ(post.Detail()->Text(), "writes the books · module not ticked");
  EXPECT_FALSE(post.Check()->IsEnabled());
  // No link is offered while the module is unticked, since enabling the tool app-wide would not
  // yet make it available. The module is named as the reason first, even for a tool that is
  // outside the defaults too.
  EXPECT_FALSE(post.OffersLink());
  const ChatAgentGrantRow& voiding = RowNamed(editor, "void_invoice");
  EXPECT_EQ(voiding.Detail()->Text(), "writes the books · asks first · module not ticked");
  EXPECT_FALSE(voiding.OffersLink());
  EXPECT_EQ(editor.TickedModuleIds(), std::vector<std::string>{});

  // The first check is "accounting", following the order of the catalog. Ticking it settles the
  // reason for one row and uncovers the next reason for the other.
  editor.ModuleChecks()[0]->OnClick();
  EXPECT_TRUE(post.IsChecked());
  EXPECT_EQ(voiding.Detail()->Text(), "writes the books · asks first · not in your defaults");
  EXPECT_TRUE(voiding.OffersLink());
  EXPECT_EQ(editor.TickedModuleIds(), std::vector<std::string>{"accounting"});
  EXPECT_EQ(editor.OfferedModuleIds(), (std::vector<std::string>{"accounting", "ledger"}));
  EXPECT_EQ(editor.ContributedGrants(), contributed);

  std::vector<std::string> asked;
  editor.EnableAppWideRequested.Subscribe([&](std::string name) { asked.push_back(name); });
  // The link only raises a request with the tool's name; the subscriber decides what to do with
  // it.
  voiding.Link()->OnClick();
  EXPECT_EQ(asked, std::vector<std::string>{"void_invoice"});
}

TEST(ChatAgentEditor, RunnersTabsAndHeights) {
  ChatAgentEditor editor;
  // Before a tool catalog is set, the answer is no list at all. With a catalog and nothing ticked
  // it is an empty list, as the previous test shows.
  EXPECT_EQ(editor.TickedModuleIds(), std::nullopt);
  // "nope" matches no runner, so the first one is selected.
  editor.SetRunners({{"local", "This Mac", "on this machine", std::nullopt},
                     {"ci", "Build box", std::nullopt, "It cannot reach the project folders."}},
                    "nope");
  EXPECT_EQ(editor.SelectedRunnerId(), "local");
  EXPECT_EQ(editor.RunnerCaption()->Text(), "on this machine");
  EXPECT_FALSE(editor.RefusalShown());
  editor.SetSelectedTab(1);
  LayEditor(editor);
  const float withoutRefusal = editor.PreferredHeight();
  // No projects: the project column (42 + 112) outweighs the runner column (98).
  EXPECT_FLOAT_EQ(withoutRefusal, 50 + std::max(42.0f + 112, 98.0f) + 104 + (25 * 6 + 16) + 76);
  // The sum is 50 + 154 + 104 + 166 + 76 = 550, so layout has grown the editor beyond the 400 it
  // was placed at.
  EXPECT_FLOAT_EQ(editor.Bounds().Height(), withoutRefusal);
  editor.SetRunners({{"local", "This Mac", "on this machine", std::nullopt},
                     {"ci", "Build box", std::nullopt, "It cannot reach the project folders."}},
                    "ci");
  EXPECT_TRUE(editor.RefusalShown());
  EXPECT_EQ(editor.SelectedRunnerId(), "ci");
  // The refusal text raises the runner column from 98 to 178. It now outweighs the project
  // column's 154, and the total becomes 574.
  EXPECT_FLOAT_EQ(editor.PreferredHeight(), 50 + 178 + 104 + (25 * 6 + 16) + 76);

  // The name box is on the first tab, so showing its error has to switch there from tab 1. The
  // grant rows then lose their bounds, and the height becomes that of the first tab.
  editor.ShowNameError("Give the agent a name before saving.");
  EXPECT_EQ(editor.SelectedTab(), 0);
  EXPECT_EQ(editor.NameError()->Text(), "Give the agent a name before saving.");
  EXPECT_FLOAT_EQ(editor.PreferredHeight(), 370);
  EXPECT_TRUE(editor.GrantRows()[0]->Bounds().IsEmpty());

  // Only the skill whose last flag is set counts as ticked; the flag before it does not make the
  // first skill count.
  editor.SetSkills({{"tirsane-toolkit", "", true, false},
                    {"release-notes", "", false, true},
                    {"triage", "", false, false}});
  EXPECT_EQ(editor.TickedSkillIds(), std::vector<std::string>{"release-notes"});
}

}  // namespace
}  // namespace modules::chat
