/*
 * Fills a store with sessions, projects, agents and runs, then checks what the home screen's
 * service makes of them: recent chats with their age, sorted columns, and the runs that happened
 * while the user was away. The fixture supplies the store and the clock, and the service reads
 * both, so records have to be saved before a column is asked for. Ages are measured against that
 * clock rather than real time. The caption, age and endpoint helpers are static and are tested
 * without a store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/services/HomeService.h"
#include "modules/chat/services/InvariantCollation.h"
#include "modules/chat/services/ServiceFixture.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::Before;
using service_test::Same;
using service_test::SameAs;
using service_test::ServiceTest;
using ::testing::ElementsAre;

class HomeServiceTest : public ServiceTest {
 protected:
  HomeService service_{store_, clock_};

  // The age is turned into a time by counting secondsAgo back from the fixture's clock, while the
  // creation time stays At(1), so recency depends on the age alone.
  void SaveSession(std::string id, NullableText title, double secondsAgo,
                   NullableText projectId = std::nullopt) {
    ChatSessionData session{std::move(id),
                            std::move(title),
                            "m",
                            At(1),
                            Before(clock_->Now(), secondsAgo),
                            EmptyList<std::optional<StoredMessage>>()};
    session.ProjectId = std::move(projectId);
    store_->SaveSessionAsync(session, {}).GetResult();
  }
  AgentRunData SaveRun(std::string id, AgentRunStatus status, base::DateTime updated) {
    AgentRunData run = AgentRunData::Start(std::move(id), "a1", "", At(1), AgentRunTrigger::Manual);
    run.Status = status;
    // Replaces the time set by Start, so a test can place the run before or after a visit. The
    // changed run is returned for comparison with what the service lists.
    run.UpdatedUtc = updated;
    store_->SaveRunAsync(run, {}).GetResult();
    return run;
  }
  std::vector<std::string> PickUpDetails() {
    std::vector<std::string> details;
    // Kept in a local so that the list the loop walks through its pointer stays alive.
    const HomeColumns columns = service_.ColumnsAsync().Result();
    for (const auto& item : *columns.PickUp) details.push_back(item.Title + ": " + item.Detail);
    return details;
  }
};

// Seven chats are saved out of age order and five come back, newest first; the 50 and 60 day old
// ones drop out. A missing title and a blank one both read "Untitled chat". The project id "gone"
// matches no project, so that chat shows its age alone.
TEST_F(HomeServiceTest, PickUpShowsTheFiveLatestWithProjectAndAge) {
  store_->SaveProjectAsync(ChatProjectData::Create("p1", "Intake", At(1)), {}).GetResult();
  SaveSession("s1", "Quotes", 90, "p1");
  SaveSession("s2", std::nullopt, 3 * 3600);
  SaveSession("s3", " ", 30 * 3600, "gone");
  SaveSession("s4", "Old", 49 * 3600);
  SaveSession("s5", "Fresh", 10);
  SaveSession("s6", "Older", 50 * 24 * 3600.0);
  SaveSession("s7", "Oldest", 60 * 24 * 3600.0);
  EXPECT_THAT(PickUpDetails(), ElementsAre("Fresh: now", "Quotes: Intake \u00b7 1m", "Untitled chat: 3h",
                                           "Untitled chat: yesterday", "Old: 2 days"));
}

TEST(HomeService, Ago) {
  // Units are cut off, not rounded: 3599 s is 59m and 86399 s is 23h. A negative age, from a time
  // ahead of the clock, counts as now. "yesterday" means 24 to 48 hours elapsed, not the previous
  // calendar day.
  const std::pair<double, const char*> cases[] = {
      {-30, "now"},       {59.9, "now"},           {60, "1m"},           {3599, "59m"},
      {3600, "1h"},       {86399, "23h"},          {86400, "yesterday"}, {172799, "yesterday"},
      {172800, "2 days"}, {49 * 86400, "49 days"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(HomeService::Ago(base::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

TEST_F(HomeServiceTest, ProjectsAndAgentsInReadingOrderWithChatCounts) {
  // The first element is spelled as std::pair because the list's type is deduced from it; the bare
  // braces after it could not supply one.
  for (const auto& [id, name] : {std::pair{"p1", "Zeta"}, {"p2", "\u00e9mile"}, {"p3", "Alpha"}})
    store_->SaveProjectAsync(ChatProjectData::Create(id, name, At(1)), {}).GetResult();
  SaveSession("s1", "a", 10, "p1");
  // Seven chats exceed the five that the recent list shows, so this proves the project count is
  // not taken from that list.
  for (int i = 0; i < 7; ++i) SaveSession("x" + std::to_string(i), "b", 20 + i, "p3");
  ChatAgentData off = ChatAgentData::Create("a2", "beta", At(1));
  // A disabled agent is still expected in the column.
  off.Enabled = false;
  store_->SaveAgentAsync(off, {}).GetResult();
  store_->SaveAgentAsync(ChatAgentData::Create("a1", "Alpha", At(1)), {}).GetResult();
  ChatAgentData nameless = ChatAgentData::Create("a3", "", At(1));
  nameless.Name = std::nullopt;
  store_->SaveAgentAsync(nameless, {}).GetResult();

  const HomeColumns columns = service_.ColumnsAsync().Result();
  // The accented name sorts between Alpha and Zeta, although its first UTF-8 byte is larger than
  // 'Z'. A count of one uses the singular.
  EXPECT_THAT(*columns.Projects, ElementsAre(HomeProjectItem{"p3", "Alpha", "7 chats"},
                                             HomeProjectItem{"p2", "\u00e9mile", "0 chats"},
                                             HomeProjectItem{"p1", "Zeta", "1 chat"}));
  EXPECT_THAT(*columns.Agents, ElementsAre(HomeAgentItem{"a3", std::nullopt}, HomeAgentItem{"a1", "Alpha"},
                                           HomeAgentItem{"a2", "beta"}));
  EXPECT_EQ(columns.AgentLabel("a2"), "beta");
  // An agent without a name and an id that matches nothing share one label. Ids are
  // case-sensitive, so "A1" does not find "a1".
  EXPECT_EQ(columns.AgentLabel("a3"), "No agent");
  EXPECT_EQ(columns.AgentLabel("A1"), "No agent");
  EXPECT_EQ(service_.AgentLabelAsync("a1").Result(), "Alpha");
  EXPECT_EQ(service_.AgentLabelAsync("nope").Result(), "No agent");
  // Plain byte order would give the opposite answer, since 'B' comes before 'a'.
  EXPECT_LT(InvariantCollation::Compare("apple", "Banana"), 0);
  EXPECT_EQ(InvariantCollation::Compare("same", "same"), 0);
}

TEST_F(HomeServiceTest, AwayListsRunsSinceTheLastVisitAndThoseStillGoing) {
  HomeAway none = service_.AwayAsync(std::nullopt).Result();
  EXPECT_EQ(none.Line, "");
  EXPECT_TRUE(none.Runs->empty());

  // The visit at 9 separates these two: the run finished at 8 is left out and the one at 10
  // counts. With no earlier visit, neither is reported.
  const AgentRunData before = SaveRun("before", AgentRunStatus::Done, At(8));
  const AgentRunData after = SaveRun("after", AgentRunStatus::Done, At(10));
  EXPECT_EQ(service_.AwayAsync(At(9)).Result().Line, "1 run");
  EXPECT_EQ(service_.AwayAsync(std::nullopt).Result().Line, "");

  // Last updated at 7, before the visit, yet listed because it is still running. The result is
  // three runs, two of them going, ordered by update time: 11, 10, 7.
  const AgentRunData oldRunning = SaveRun("old-running", AgentRunStatus::Running, At(7));
  const AgentRunData running = SaveRun("running", AgentRunStatus::Running, At(11));
  const HomeAway away = service_.AwayAsync(At(9)).Result();
  EXPECT_EQ(away.Line, "3 runs \u00b7 2 still going");
  EXPECT_THAT(*away.Runs, ElementsAre(SameAs(running), SameAs(after), SameAs(oldRunning)));
  EXPECT_TRUE(Same(away.Lookups, RunLookups::LoadAsync(store_).Result()));
  // Marking the visit time as Local must not change the list. Both running runs would appear
  // regardless, so the finished one is what this really checks.
  EXPECT_EQ(service_.AwayAsync(At(9).WithKind(base::DateTimeKind::Local)).Result().Runs->size(), 3u);
}

TEST(HomeService, Captions) {
  EXPECT_EQ(HomeService::ModelCaption(std::nullopt, "m1"), "no models yet");
  // A list that is missing and one that is empty give the same caption, even though a model is
  // named.
  EXPECT_EQ(HomeService::ModelCaption(std::vector<std::string>{}, "m1"), "no models yet");
  EXPECT_EQ(HomeService::ModelCaption(std::vector<std::string>{"m1"}, "m1"), "m1");
  EXPECT_EQ(HomeService::ModelCaption(std::vector<std::string>{"m1"}, ""), "no model");

  // Empty text and anything starting with "no model", in whatever letter case, count as no choice.
  // The match needs the space and the whole word, so "no-model" and "no mode" pass through as
  // names.
  const std::pair<std::optional<std::string>, std::optional<std::string>> models[] = {
      {std::nullopt, std::nullopt},   {"", std::nullopt},
      {"No Model x", std::nullopt},   {"no model", std::nullopt},
      {"NO MODEL yet", std::nullopt}, {"no-model", "no-model"},
      {"no mode", "no mode"},         {"gpt-5", "gpt-5"},
  };
  for (const auto& [model, expected] : models)
    EXPECT_EQ(HomeService::ExplicitModel(model), expected) << model.value_or("(none)");

  EXPECT_EQ(HomeService::Join("Intake", "1m"), "Intake \u00b7 1m");
  // The separator appears when both sides have text; an empty side leaves the other unchanged.
  EXPECT_EQ(HomeService::Join("", "3h"), "3h");
  EXPECT_EQ(HomeService::Join("Intake", ""), "Intake");
}

TEST(HomeService, EndpointLabel) {
  ChatSettingsData settings;
  EXPECT_EQ(HomeService::EndpointLabel(settings), "");
  ProviderAccount full;
  full.Id = "acc";
  // Scheme, path and query are dropped, the host is put in lower case and the port is kept.
  full.BaseUrl = "https://Models.Example.com:8443/v1/chat?x=1";
  ProviderAccount bare;
  bare.Id = "bare";
  // Without a scheme there is no host to pick out, so the text is shown as it stands.
  bare.BaseUrl = "models.local/v1";
  settings.Accounts = base::wire::MakeList<ProviderAccount>({full, bare});
  settings.ActiveAccountId = "acc";
  EXPECT_EQ(HomeService::EndpointLabel(settings), "models.example.com:8443");
  settings.ActiveAccountId = "bare";
  EXPECT_EQ(HomeService::EndpointLabel(settings), "models.local/v1");
  // An active id that matches no account gives an empty label, not the first account's.
  settings.ActiveAccountId = "other";
  EXPECT_EQ(HomeService::EndpointLabel(settings), "");
}

}  // namespace
}  // namespace modules::chat
