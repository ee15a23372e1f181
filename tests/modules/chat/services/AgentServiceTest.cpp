/*
 * Covers the life of a chat agent: preparing it from a form draft, duplicating, enabling, making
 * it a project's default and deleting it. The service tests run against the fixture's store, sync
 * and clock, so they can compare stored records and the recorded remote calls. Preparing builds a
 * record without saving it, whereas the other service operations save and then sync, but only if
 * something changed. Plain tests cover the pure helpers for copy names, delete warnings, prompt
 * text and project scope. A rule shared by several tests is that an agent without projects is
 * global and may hold fewer tool grants than a project agent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/chat/contracts/AgentDeleteConsequences.h"
#include "modules/chat/contracts/AgentDuplicate.h"
#include "modules/chat/contracts/AgentScope.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/contracts/SystemPromptComposition.h"
#include "modules/chat/services/AgentService.h"
#include "modules/chat/services/ServiceFixture.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::Same;
using service_test::SameAs;
using service_test::ServiceTest;
using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// The three tools differ in access, in their first flag and in having a question to confirm, and
// the expected lists rely on that. When a global agent starts from all grants or from the
// defaults, monitor_faults is the one of the three that remains.
const std::vector<ChatToolGrant> kContributed{
    {"monitor_faults", "read-only", true, false, "monitor", std::nullopt},
    {"monitor_quiet", "read-only", false, false, "monitor", std::nullopt},
    {"monitor_ack", "rw", true, false, "monitor", "Acknowledge?"},
};

// Names every tool a form could show, the built-in ones first and the contributed ones after them.
// Ticking this whole list stands for "all ticked" below.
Names Offered() {
  Names names;
  for (const auto& grant : ChatToolPolicy::BuiltInGrants()) names.push_back(grant.Name);
  for (const auto& grant : kContributed) names.push_back(grant.Name);
  return names;
}

// Stamps the agent with hour 9, while the service clock reads 12, so a test can see whether an
// operation renewed a time. No projects makes a global agent.
ChatAgentData Agent(std::string id, std::string name, Names projects = {}) {
  ChatAgentData agent = ChatAgentData::Create(std::move(id), std::move(name), At(9));
  agent.ProjectIds = TextListOf(projects);
  return agent;
}

class AgentServiceTest : public ServiceTest {
 protected:
  // Built from members of the base fixture, which are constructed before this one. Tests can
  // therefore inspect the same store and sync that the service uses.
  AgentService service_{store_, sync_, clock_};

  // Meant for drafts that are expected to pass, because the agent is taken out of the result right
  // after the check. Refused drafts call Prepare directly.
  ChatAgentData Prepared(AgentDraft draft, const std::optional<ChatAgentData>& existing = std::nullopt) {
    const AgentPrepareResult result = service_.Prepare(draft, existing);
    EXPECT_FALSE(result.Error);
    return *result.Agent;
  }
  // Waits for the store and copies its present list, so calling it again shows later changes.
  std::vector<ChatAgentData> Agents() { return *store_->ListAgentsAsync({}).Result(); }
};

TEST_F(AgentServiceTest, PrepareRefusesABlankNameAndTrimsAGivenOne) {
  // A tab and spaces count as blank. A refusal carries the message for the user and no agent.
  const AgentPrepareResult blank = service_.Prepare(AgentDraft{.Name = " \t "}, std::nullopt);
  EXPECT_EQ(blank.Error, "Give the agent a name before saving.");
  EXPECT_FALSE(blank.Agent);

  const ChatAgentData agent = Prepared(
      AgentDraft{.Name = " Writer ", .Instructions = " be brief ", .Model = " m1 ", .RunnerId = "local"});
  EXPECT_EQ(agent.Name, "Writer");
  // Instructions keep their outer spaces, unlike the name and the model, which are trimmed.
  EXPECT_EQ(agent.Instructions, " be brief ");
  EXPECT_EQ(agent.Model, "m1");
  EXPECT_EQ(agent.Id->size(), 32u);
  EXPECT_EQ(agent.CreatedUtc, At(12));
  EXPECT_EQ(agent.RunnerId, "local");
  // Two kinds of empty: skills become a present but empty list, while the module choice stays
  // unset because the draft never offered one.
  EXPECT_TRUE(agent.SkillIds && agent.SkillIds->empty());
  EXPECT_FALSE(agent.ModuleTools);
  // Preparing must not touch the store; saving is a separate step for the caller.
  EXPECT_TRUE(store_->ListAgentsAsync({}).Result()->empty());
}

TEST_F(AgentServiceTest, PrepareFitsTheGrantsToTheScope) {
  // An unset held means a new agent. An unset expected means that the agent stores no grant list
  // of its own, which differs from an empty list.
  struct Case {
    const char* label;
    Names ticked;
    Names projects;
    std::optional<Names> held;  // the existing agent's grants
    std::optional<Names> expected;
  };
  // All grants ticked on a project agent is stored as no list, but a global agent gets the reduced
  // list written out. In "unoffered grant, global", haulage_book is not among the offered tools,
  // so its missing tick says nothing and it is kept. run_shell is offered and unticked, so it
  // goes.
  const Case cases[] = {
      {"all ticked, project agent", Offered(), {"p1"}, std::nullopt, std::nullopt},
      {"all ticked, global agent",
       Offered(),
       {},
       std::nullopt,
       Names{"read_file", "list_files", "render_form", "monitor_faults"}},
      {"run_shell, global", {"read_file", "run_shell"}, {}, std::nullopt, Names{"read_file"}},
      {"run_shell, project",
       {"read_file", "run_shell"},
       {"p1"},
       std::nullopt,
       Names{"read_file", "run_shell"}},
      {"unoffered grant, global",
       {"read_file"},
       {},
       Names{"haulage_book", "run_shell"},
       Names{"read_file", "haulage_book"}},
      {"unoffered grant, project", {}, {"p1"}, Names{"haulage_book"}, Names{"haulage_book"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<ChatAgentData> existing;
    if (c.held) {
      existing = Agent("a1", "Old");
      existing->ToolGrants = TextListOf(*c.held);
    }
    const ChatAgentData agent = Prepared(AgentDraft{.Name = "Writer",
                                                    .TickedGrants = c.ticked,
                                                    .TickedProjectIds = c.projects,
                                                    .ContributedGrants = kContributed},
                                         existing);
    EXPECT_EQ(NamesOf(agent.ToolGrants), c.expected);
  }
}

TEST_F(AgentServiceTest, PrepareOverAnExistingAgentKeepsItsIdentityAndUnofferedModules) {
  ChatAgentData existing = Agent("a1", "Old");
  existing.Enabled = false;
  // The module choice is merged: monitor was offered but not ticked and is dropped, datafactory is
  // ticked and added, and haulvane was not offered and stays, placed after the ticked ones.
  existing.ModuleTools = TextListOf({"monitor", "haulvane"});
  const ChatAgentData agent = Prepared(AgentDraft{.Name = "New",
                                                  .TickedSkillIds = Names{"s1"},
                                                  .OfferedModuleIds = Names{"monitor", "datafactory"},
                                                  .TickedModuleIds = Names{"datafactory"}},
                                       existing);
  EXPECT_EQ(agent.Id, "a1");
  // The identity and creation time come from the existing agent, and only the update time is taken
  // from the clock.
  EXPECT_EQ(agent.CreatedUtc, At(9));
  EXPECT_EQ(agent.UpdatedUtc, At(12));
  EXPECT_FALSE(agent.Enabled);
  EXPECT_EQ(NamesOf(agent.ModuleTools), (Names{"datafactory", "haulvane"}));
  EXPECT_EQ(NamesOf(agent.SkillIds), Names{"s1"});

  // Without a module choice the stored choice stays as it was.
  EXPECT_EQ(Prepared(AgentDraft{.Name = "New"}, existing).ModuleTools, existing.ModuleTools);
}

TEST(AgentDuplicate, CopyNames) {
  struct Case {
    const char* name;
    Names existing;
    const char* expected;
  };
  // An old copy suffix is removed first, then the first free name is taken. With "Writer (Copy 2)"
  // the base is "Writer", and as "Writer (copy)" is free it is used. Names are compared without
  // regard to case or outer spaces, so " writer (COPY) " blocks the first copy name. A name that
  // is nothing but a suffix is its own base, and a blank one becomes "Agent".
  const Case cases[] = {
      {"Writer", {"Writer", " writer (COPY) "}, "Writer (copy 2)"},
      {"Writer", {"Writer", "Writer (copy)", "Writer (copy 2)"}, "Writer (copy 3)"},
      {"Writer (Copy 2)", {"Writer", "Writer (Copy 2)"}, "Writer (copy)"},
      {"Writer (copy \u0663)", {}, "Writer (copy)"},  // digits of any script
      {"Writer\u00a0(copy)", {}, "Writer (copy)"},    // and white space of any kind
      {"(copy)", {"(copy)"}, "(copy) (copy)"},
      {"  ", {}, "Agent (copy)"},
      {"", {"Agent (copy)"}, "Agent (copy 2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(AgentDuplicate::CopyName(c.name, c.existing), c.expected) << c.name;
  EXPECT_EQ(AgentDuplicate::BaseName("Writer (copy)\n"), "Writer");
}

TEST_F(AgentServiceTest, DuplicateSavesACopyUnderANewIdentity) {
  ChatAgentData source = Agent("a1", "Writer", {"p1"});
  source.Enabled = false;
  source.RunnerId = "box";
  source.ToolGrants = TextListOf({"run_shell", "monitor_ack"});
  // run_shell and monitor_ack survive because the copy stays in p1; a global agent could not keep
  // them. The copy is also disabled like its source, so duplicating does not switch an agent on.
  const ChatAgentData copy = service_.DuplicateAsync(source, {"Writer"}, kContributed).Result();
  EXPECT_EQ(copy.Name, "Writer (copy)");
  EXPECT_NE(copy.Id, source.Id);
  EXPECT_EQ(copy.CreatedUtc, At(12));
  EXPECT_EQ(copy.UpdatedUtc, At(12));
  EXPECT_FALSE(copy.Enabled);
  EXPECT_EQ(copy.RunnerId, "box");
  EXPECT_EQ(NamesOf(copy.ProjectIds), Names{"p1"});
  EXPECT_EQ(NamesOf(copy.ToolGrants), (Names{"run_shell", "monitor_ack"}));
  EXPECT_THAT(Agents(), ElementsAre(SameAs(copy)));
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(AgentServiceTest, SetEnabledSavesOnlyAChange) {
  const ChatAgentData stored = Agent("a1", "Writer");
  // Saved straight into the store, past the service, so this setup leaves no sync in the recorded
  // calls.
  store_->SaveAgentAsync(stored, {}).GetResult();

  // The agent is already enabled, so the stored record comes back with its old update time and
  // nothing is sent.
  EXPECT_TRUE(Same(*service_.SetEnabledAsync("a1", true).Result(), stored));
  // Ids are matched with case, so "A1" does not find a1 and the result is empty.
  EXPECT_EQ(service_.SetEnabledAsync("A1", false).Result(), std::nullopt);
  EXPECT_TRUE(Calls().empty());

  const auto disabled = service_.SetEnabledAsync("a1", false).Result();
  ASSERT_TRUE(disabled);
  EXPECT_FALSE(disabled->Enabled);
  EXPECT_EQ(disabled->UpdatedUtc, At(12));
  EXPECT_THAT(Agents(), ElementsAre(SameAs(*disabled)));
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(AgentServiceTest, SetDefaultAgentSavesOnlyAChange) {
  ChatProjectData project = ChatProjectData::Create("p1", "Alpha", At(9));
  store_->SaveProjectAsync(project, {}).GetResult();

  // Clearing a default that this agent does not hold changes nothing, so the project keeps its old
  // time.
  EXPECT_TRUE(Same(*service_.SetDefaultAgentAsync("p1", "a1", false).Result(), project));
  EXPECT_EQ(service_.SetDefaultAgentAsync("nope", "a1", true).Result(), std::nullopt);
  EXPECT_TRUE(Calls().empty());

  const auto made = service_.SetDefaultAgentAsync("p1", "a1", true).Result();
  EXPECT_EQ(made->DefaultAgentId, "a1");
  EXPECT_EQ(made->UpdatedUtc, At(12));
  EXPECT_TRUE(Same(*service_.SetDefaultAgentAsync("p1", "a2", false).Result(), *made));  // not a2's to clear
  EXPECT_EQ(service_.SetDefaultAgentAsync("p1", "a1", false).Result()->DefaultAgentId, std::nullopt);
  EXPECT_EQ(store_->ListProjectsAsync({}).Result()->front().DefaultAgentId, std::nullopt);
  // Four calls on p1 lead to two syncs: one for setting a1 and one for clearing it. The two that
  // changed nothing add none.
  EXPECT_THAT(Calls(), ElementsAre("sync", "sync"));
}

TEST_F(AgentServiceTest, DeleteLeavesATombstoneThenDeletesRemotelyThenSyncs) {
  store_->SaveAgentAsync(Agent("a1", "Writer"), {}).GetResult();
  // The hook runs while the remote delete is being made, which is the moment to check that the
  // local record has already gone. A check after the delete could not tell the order of the two
  // steps.
  sync_->OnCall = [this](const std::string& call) {
    if (call == "delete-agent a1") {
      EXPECT_TRUE(Agents().empty());
    }
  };
  service_.DeleteAsync("a1").GetResult();
  // Also proves that the hook's check ran, since it would pass unnoticed if the remote delete were
  // never called.
  EXPECT_THAT(Calls(), ElementsAre("delete-agent a1", "sync"));
  const auto tombstones = store_->ListTombstonesAsync({}).Result();
  ASSERT_EQ(tombstones->size(), 1u);
}

TEST(AgentDeleteConsequences, SaysWhatTheDeleteTouches) {
  const ChatAgentData agent = Agent("a1", "Writer");
  ChatSessionHeader used{"s1", "Chat", At(1), std::nullopt};
  // The agent is second in the list, so a chat counts when the agent appears anywhere in it, not
  // just first.
  used.AgentIds = TextListOf({"a0", "a1"});
  const ChatSessionHeader other{"s2", "Chat", At(1), std::nullopt};
  // Uses the name as the id too, so a project in these cases is known by one word.
  auto project = [](std::string name, std::optional<std::string> defaultAgent) {
    ChatProjectData p = ChatProjectData::Create(name, name, At(1));
    p.DefaultAgentId = std::move(defaultAgent);
    return p;
  };
  // Gamma has another default agent and must not be named. Alpha and Beta are not adjacent, which
  // shows that the list is filtered.
  const std::vector<ChatProjectData> projects{project("Alpha", "a1"), project("Gamma", "a2"),
                                              project("Beta", "a1")};

  const AgentDeleteFacts facts =
      AgentDeleteConsequences::For(agent, std::vector<ChatSessionHeader>{used, other}, projects);
  EXPECT_EQ(
      facts.Lead,
      "The agent record is deleted on this machine and a tombstone syncs, so it goes on the Ludrin too.");
  EXPECT_THAT(
      *facts.Lines,
      ElementsAre("At least 1 chat used it. Their transcripts are untouched \u2014 the agent is marked "
                  "deleted and they fall back to the plain model on the next turn.",
                  "It is the default agent in Alpha and Beta. Those projects' new chats start with no "
                  "agent until you set another.",
                  "Its instructions and grants are not recoverable."));

  // The other chat records no agents, so the text admits that the count may be incomplete. With
  // one project the wording changes to the singular.
  const AgentDeleteFacts unused = AgentDeleteConsequences::For(
      agent, std::vector<ChatSessionHeader>{other}, std::vector<ChatProjectData>{project("Alpha", "a1")});
  EXPECT_THAT(
      *unused.Lines,
      ElementsAre("No chats are recorded as having used it \u2014 chats from before agents were recorded "
                  "do not count here, so this may be incomplete.",
                  "It is the default agent in Alpha. That project's new chats start with no agent until "
                  "you set another.",
                  "Its instructions and grants are not recoverable."));
  EXPECT_EQ(AgentDeleteConsequences::Join(Names{"Alpha", "Beta", "Gamma"}), "Alpha, Beta and Gamma");
}

// Parts that are missing, empty or just white space are skipped together with their separator, so
// no stray blank lines remain. If all are blank the result is an empty text.
TEST(SystemPromptComposition, JoinsTheNonBlankParts) {
  EXPECT_EQ(SystemPromptComposition::Compose("", "memory", "instructions"), "memory\n\ninstructions");
  EXPECT_EQ(SystemPromptComposition::Compose("system", std::nullopt, " \n "), "system");
  EXPECT_EQ(SystemPromptComposition::Compose(" ", "\t", std::nullopt), "");
}

TEST(AgentScope, OffersEnabledAgentsWhereTheyAreVisible) {
  ChatAgentData off = Agent("off", "Off");
  off.Enabled = false;
  // The disabled agent has no projects, so it would be visible everywhere if being enabled were
  // not checked too.
  const std::vector<ChatAgentData> agents{Agent("global", "G"), Agent("alpha", "A", {"p1"}), off};
  auto ids = [](const std::vector<ChatAgentData>& offered) {
    Names names;
    for (const auto& agent : offered) names.push_back(*agent.Id);
    return names;
  };
  // No project means a chat outside projects, where an agent tied to p1 is not offered. Inside p1
  // both appear, and inside p2 just the global one.
  EXPECT_EQ(ids(AgentScope::OfferedIn(agents, std::nullopt)), Names{"global"});
  EXPECT_EQ(ids(AgentScope::OfferedIn(agents, "p1")), (Names{"global", "alpha"}));
  EXPECT_EQ(ids(AgentScope::OfferedIn(agents, "p2")), Names{"global"});
}

TEST(AgentScope, TickingAndUntickingProjects) {
  // The grants that an agent without a list of its own is taken to hold.
  const Names fallback = ChatToolPolicy::DefaultEnabledWith(kContributed);
  ChatAgentData agent = Agent("a1", "Writer", {"p1", "p2"});
  agent.ToolGrants = TextListOf({"read_file", "write_file"});

  // Ticking a project the agent already has moves it to the end, so p1, p2 becomes p2, p1 with no
  // duplicate.
  const ChatAgentData moved = AgentScope::WithProject(agent, "p1", true, At(12), fallback, kContributed);
  EXPECT_EQ(NamesOf(moved.ProjectIds), (Names{"p2", "p1"}));
  EXPECT_EQ(moved.UpdatedUtc, At(12));
  // Removing p1 leaves p2, so the agent is still a project agent and loses nothing.
  EXPECT_TRUE(AgentScope::GrantsLostByUnticking(agent, "p1", fallback, kContributed).empty());

  const ChatAgentData single = Agent("a2", "Solo", {"p1"});
  ChatAgentData holding = single;
  holding.ToolGrants = TextListOf({"read_file", "write_file"});
  // p1 is the last project here. Without it the agent turns global, which costs it write_file but
  // not read_file.
  EXPECT_EQ(AgentScope::GrantsLostByUnticking(holding, "p1", fallback, kContributed), Names{"write_file"});
  // Without a list of its own the agent holds the defaults, and loses the ones a global agent may not.
  EXPECT_EQ(AgentScope::GrantsLostByUnticking(single, "p1", fallback, kContributed),
            (Names{"write_file", "monitor_ack"}));
  // Unticking the last project writes the reduced defaults out as an explicit list, although the
  // agent had no list before.
  const ChatAgentData global = AgentScope::WithProject(single, "p1", false, At(12), fallback, kContributed);
  EXPECT_EQ(NamesOf(global.ToolGrants), (Names{"read_file", "list_files", "render_form", "monitor_faults"}));
}

TEST(AgentScope, MountedGrantsNarrowToTheAgentAndItsScope) {
  ChatAgentData agent = Agent("a1", "Writer");
  agent.ToolGrants = TextListOf({"read_file", "run_shell", "monitor_faults"});
  const std::optional<Names> enabled = Names{"read_file", "run_shell", "list_files", "monitor_faults"};
  // A tool has to pass three tests: enabled, granted to the agent and allowed in its scope.
  // list_files fails the second, and run_shell fails the third because the agent is global.
  EXPECT_EQ(AgentScope::MountedGrants(&agent, enabled, kContributed), (Names{"read_file", "monitor_faults"}));
  // Without an agent there is nothing to narrow by, so the enabled list passes through whole,
  // run_shell included.
  EXPECT_EQ(AgentScope::MountedGrants(nullptr, enabled, kContributed),
            (Names{"read_file", "run_shell", "list_files", "monitor_faults"}));
}

}  // namespace
}  // namespace modules::chat
