/*
 * Pins the JSON forms of the chat records for the relay read and the file read. Over the relay a
 * missing member takes the zero of its type, while the file read completes the document first, so
 * the same gap comes out as the record's default. Feeding one short text to both shows where they
 * part and where a record repairs itself in either. Writing is compared as exact text, because
 * member order, escapes and nulls belong to the form.
 */
#include <gtest/gtest.h>

#include "base/JsonException.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatTombstone.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/formats/ChatFormatsFixture.h"

namespace modules::chat {
namespace {

using base::DateTime;
using base::DateTimeKind;
using base::JsonException;
using namespace formats_test;

// Member by member, lists by their elements.
bool Same(const ChatSettingsData& a, const ChatSettingsData& b) {
  // Both parameters have the same record type, which matters because the comparison behind them is
  // driven by the wire description. On a mismatch it only answers false and does not say which
  // member differs.
  return ChatSettingsData::Wire().Equivalent(&a, &b);
}

TEST(ChatRecordForms, AgentsAndSchedulesReadMissingMembersAsZeroOverTheRelayAndAsDefaultsFromAFile) {
  const auto relayAgent = FromRelay<ChatAgentData>(R"({"id":"a","name":"A"})");
  EXPECT_FALSE(relayAgent.Enabled);
  EXPECT_EQ(relayAgent.ProjectIds, nullptr);
  // FromFile gives an empty optional only for the null literal. An object text, even {}, fills it
  // or throws, so the result can be dereferenced directly.
  const auto fileAgent = *FromFile<ChatAgentData>(R"({"id":"a","name":"A"})");
  EXPECT_TRUE(fileAgent.Enabled);
  ASSERT_TRUE(fileAgent.ProjectIds);
  EXPECT_TRUE(fileAgent.ProjectIds->empty());
  EXPECT_EQ(fileAgent.ToolGrants, nullptr);
  // Names match by exact case, so "Enabled" is an unknown member here. Over the relay the flag is
  // false either way; the file read on the next line shows the difference, because the ignored
  // false leaves the default true.
  EXPECT_FALSE(FromRelay<ChatAgentData>(R"({"Enabled":false})").Enabled);
  EXPECT_TRUE(FromFile<ChatAgentData>(R"({"Enabled":false})")->Enabled);
  // A null is not a gap: completion leaves it standing, and a bool cannot hold it, so the read
  // fails.
  EXPECT_THROW(FromFile<ChatAgentData>(R"({"enabled":null})"), JsonException);

  const auto relaySchedule = FromRelay<ChatScheduleData>("{}");
  EXPECT_EQ(relaySchedule.Name, std::nullopt);
  EXPECT_EQ(relaySchedule.IntervalMinutes, 0);
  // Sunday is number 0, so it is what a missing day turns into over the relay. The file read below
  // gives Monday for the same gap.
  EXPECT_EQ(relaySchedule.DayOfWeek, base::DayOfWeek::Sunday);
  EXPECT_EQ(relaySchedule.TimeOfDay, base::TimeOnly());
  EXPECT_EQ(relaySchedule.Mode, ChatInteractionMode::Manual);
  EXPECT_FALSE(relaySchedule.Enabled);
  const auto fileSchedule = *FromFile<ChatScheduleData>("{}");
  EXPECT_EQ(fileSchedule.Name, "");
  EXPECT_EQ(fileSchedule.IntervalMinutes, 60);
  EXPECT_EQ(fileSchedule.DayOfWeek, base::DayOfWeek::Monday);
  EXPECT_EQ(fileSchedule.TimeOfDay, base::TimeOnly(2, 0));
  EXPECT_EQ(fileSchedule.Mode, ChatInteractionMode::Plan);
  EXPECT_TRUE(fileSchedule.Enabled);
  // Some defaults are themselves empty: the id stays null and the creation date stays at its zero
  // even after completion.
  EXPECT_EQ(fileSchedule.Id, std::nullopt);
  EXPECT_EQ(fileSchedule.CreatedUtc, DateTime());
  // The 30 stands under a name in the wrong case and is passed over, which leaves the default of
  // 60.
  EXPECT_EQ(FromFile<ChatScheduleData>(R"({"IntervalMinutes":30})")->IntervalMinutes, 60);
  // A text that can hold null keeps an explicit one, where a missing name would have become the
  // empty text.
  EXPECT_EQ(FromFile<ChatScheduleData>(R"({"name":null})")->Name, std::nullopt);
  EXPECT_THROW(FromRelay<ChatScheduleData>(R"({"intervalMinutes":null})"), JsonException);
  EXPECT_THROW(FromFile<ChatScheduleData>(R"({"intervalMinutes":null})"), JsonException);
}

TEST(ChatRecordForms, SettingsReadAsZeroOverTheRelayAndAsTheDefaultRecordFromAFile) {
  const auto relay = FromRelay<ChatSettingsData>("{}");
  // These two come out as empty texts even over the relay, unlike the theme and log level below,
  // which are null when missing.
  EXPECT_EQ(relay.DefaultModel, "");
  EXPECT_EQ(relay.SystemPrompt, "");
  EXPECT_EQ(relay.Theme, std::nullopt);
  EXPECT_EQ(relay.LogLevel, std::nullopt);
  EXPECT_EQ(relay.Accounts, nullptr);
  EXPECT_EQ(relay.FontScale, 0.0f);
  EXPECT_EQ(relay.MaxToolCalls, 0);
  EXPECT_FALSE(relay.SyncToLudrin);
  EXPECT_EQ(relay.UpdatedUtc, DateTime());
  EXPECT_EQ(relay.ReadingWidth, std::nullopt);

  // An empty file must equal a default-constructed record, so the defaults used for completion and
  // those of the record itself have to change together.
  EXPECT_TRUE(Same(*FromFile<ChatSettingsData>("{}"), ChatSettingsData{}));
  ChatSettingsData light;
  light.Theme = "light";
  EXPECT_TRUE(Same(*FromFile<ChatSettingsData>(R"({"theme":"light"})"), light));
  // The wrong case again: "Theme" is ignored, so the result is the plain default and not the light
  // record above.
  EXPECT_TRUE(Same(*FromFile<ChatSettingsData>(R"({"Theme":"light"})"), ChatSettingsData{}));
  // A quoted number, a fraction for a whole number and a null for a bool: none of them is
  // converted, and one such member fails the whole read.
  for (const char* bad : {R"({"fontScale":"1.5"})", R"({"maxToolCalls":1.5})", R"({"railExpanded":null})"})
    EXPECT_THROW(FromFile<ChatSettingsData>(bad), JsonException) << bad;
  // The default width is 720, but an explicit null is a stated value and survives completion.
  EXPECT_EQ(FromFile<ChatSettingsData>(R"({"readingWidth":null})")->ReadingWidth, std::nullopt);
}

TEST(ChatRecordForms, AccountsTakeTheirConstructorDefaults) {
  const char* json = R"({"accounts":[{"id":"x","displayName":"X","baseUrl":"https://x"}]})";
  // The braced list holds copies of both records until the loop ends, so the reference stays valid
  // in the body. Both reads must give the same account, since an account fills in its defaults
  // over the relay too.
  for (const ChatSettingsData& settings :
       {FromRelay<ChatSettingsData>(json), *FromFile<ChatSettingsData>(json)}) {
    ASSERT_TRUE(settings.Accounts);
    const ProviderAccount& account = settings.Accounts->at(0);
    EXPECT_TRUE(account.RequiresApiKey);
    EXPECT_EQ(account.Kind, "openai-compatible");
    EXPECT_EQ(account.Capabilities, ProviderCapabilities{});
  }
  const auto account = [](const char* members) {
    return FromRelay<ProviderAccount>(std::string("{") + members + "}");
  };
  // A null kind falls back to the default, while an unknown one is kept as written: reading does
  // not check it against a list of kinds.
  EXPECT_EQ(account(R"("kind":null)").Kind, "openai-compatible");
  EXPECT_EQ(account(R"("kind":"made-up")").Kind, "made-up");
  EXPECT_EQ(account(R"("Kind":"made-up")").Kind, "openai-compatible");
  EXPECT_EQ(account(R"("capabilities":null)").Capabilities, ProviderCapabilities{});
  // The fallback for null does not extend to the bool, which is refused on its own and, on the
  // next line, deep inside a settings file.
  EXPECT_THROW(account(R"("requiresApiKey":null)"), JsonException);
  EXPECT_THROW(FromFile<ChatSettingsData>(R"({"accounts":[{"requiresApiKey":null}]})"), JsonException);
  EXPECT_EQ(Relay(ProviderCapabilities{}),
            R"({"agentMode":false,"tools":false,"inlineImages":false,"imageAttach":false})");
}

TEST(ChatRecordForms, ProjectsSessionsWorkflowsAndRunners) {
  EXPECT_EQ(FromRelay<ChatProjectData>("{}").Documents, nullptr);
  const auto project = *FromFile<ChatProjectData>("{}");
  ASSERT_TRUE(project.Documents);
  EXPECT_TRUE(project.Documents->empty());
  EXPECT_EQ(project.Folders, nullptr);
  // The null sits under the wrongly cased "Documents", so it counts as missing and the list is
  // completed to an empty one.
  EXPECT_TRUE(FromFile<ChatProjectData>(R"({"Documents":null})")->Documents->empty());

  const auto relaySession = FromRelay<ChatSessionData>(R"({"id":"s"})");
  EXPECT_EQ(relaySession.Folders, nullptr);
  EXPECT_EQ(relaySession.AgentIds, nullptr);
  EXPECT_EQ(relaySession.ProjectId, std::nullopt);
  const auto fileSession = *FromFile<ChatSessionData>(R"({"id":"s"})");
  ASSERT_TRUE(fileSession.Folders && fileSession.AgentIds);
  EXPECT_TRUE(fileSession.Folders->empty() && fileSession.AgentIds->empty());
  // Only a missing list is completed. A null that is written out stays null in both reads, so
  // users of agentIds must still expect it.
  EXPECT_EQ(FromFile<ChatSessionData>(R"({"agentIds":null})")->AgentIds, nullptr);
  EXPECT_EQ(FromRelay<ChatSessionData>(R"({"agentIds":null})").AgentIds, nullptr);
  // The write flag of a folder may be missing, which reads as false on the next line, but it may
  // not be null.
  EXPECT_THROW(FromFile<ChatSessionData>(R"({"folders":[{"path":"/a","write":null}]})"), JsonException);
  EXPECT_FALSE(FromFile<ChatSessionData>(R"({"folders":[{"path":"/a"}]})")->Folders->at(0)->Write);
  EXPECT_EQ(FromRelay<ChatSessionHeader>("{}").AgentIds, nullptr);

  EXPECT_EQ(FromRelay<WorkflowData>(R"({"id":"w"})").Description, std::nullopt);
  EXPECT_EQ(FromFile<WorkflowData>(R"({"id":"w"})")->Description, "");
  EXPECT_EQ(FromFile<WorkflowData>(R"({"description":null})")->Description, std::nullopt);
  // The document member is a text that itself holds JSON, so a nested object in its place is
  // refused.
  EXPECT_THROW(FromFile<WorkflowData>(R"({"document":{}})"), JsonException);

  EXPECT_EQ(FromRelay<RunnerData>("{}").UpdatedUtc, DateTime());
  EXPECT_EQ(FromFile<RunnerData>("{}")->UpdatedUtc, DateTime());
  // A missing date reads as the zero date, but null is an error in both reads because the member
  // has no empty state.
  EXPECT_THROW(FromRelay<RunnerData>(R"({"updatedUtc":null})"), JsonException);
  EXPECT_THROW(FromFile<RunnerData>(R"({"updatedUtc":null})"), JsonException);
}

TEST(ChatRecordForms, RunsAreRepairedCountedAndWriteWhetherTheyRun) {
  // A run is repaired whichever way it is read: missing and null members both end as an empty text
  // or an empty list. That is why this loop expects one result from four reads.
  for (const char* json : {R"({"id":"r"})", R"({"id":"r","verb":null,"recentPaths":null,"tasks":null})"}) {
    for (const AgentRunData& run : {FromRelay<AgentRunData>(json), *FromFile<AgentRunData>(json)}) {
      EXPECT_EQ(run.Verb, "") << json;
      ASSERT_TRUE(run.RecentPaths && run.Tasks) << json;
      EXPECT_TRUE(run.RecentPaths->empty() && run.Tasks->empty()) << json;
    }
  }
  EXPECT_EQ(FromRelay<AgentRunData>(R"({"tasks":[{"toolUses":1}]})").Tasks->at(0).Name, "");
  // 2147483648 is one more than a signed 32-bit number can hold. Token counts take it, for the run
  // and for a task; toolUses does not, and the read throws instead of wrapping round to a negative
  // count.
  EXPECT_EQ(FromRelay<AgentRunData>(R"({"tokens":2147483648})").Tokens, 2147483648);
  EXPECT_EQ(FromFile<AgentRunData>(R"({"tasks":[{"tokens":2147483648}]})")->Tasks->at(0).Tokens, 2147483648);
  EXPECT_THROW(FromRelay<AgentRunData>(R"({"toolUses":2147483648})"), JsonException);
  EXPECT_THROW(FromFile<AgentRunData>(R"({"toolUses":2147483648})"), JsonException);
  EXPECT_EQ(FromFile<AgentRunData>(R"({"Verb":"x"})")->Verb, "");

  // The text claims isRunning while its status is 1. The answer is worked out from the status, so
  // the claim has no effect and the record is written back with false.
  const AgentRunData done = FromRelay<AgentRunData>(R"({"status":1,"isRunning":true})");
  EXPECT_FALSE(done.IsRunning());
  const std::string written = Relay(done);
  EXPECT_TRUE(written.starts_with(R"({"id":null,)")) << written;
  EXPECT_TRUE(written.ends_with(R"("isRunning":false})")) << written;
  EXPECT_TRUE(Relay(AgentRunData{}).ends_with(R"("isRunning":true})"));
}

TEST(ChatRecordForms, WrittenFormsKeepTheirOrderAndLeaveOutOnlyANullImageList) {
  // A null image list drops the member and an empty one is written as [], so the two remain
  // distinct. Reading a message without images gives null again, which closes the circle.
  EXPECT_EQ(Relay(StoredMessage{"User", "hi", nullptr}), R"({"role":"User","text":"hi"})");
  EXPECT_EQ(Relay(StoredMessage{"User", "hi", EmptyList<std::optional<StoredImage>>()}),
            R"({"role":"User","text":"hi","images":[]})");
  EXPECT_EQ(FromRelay<StoredMessage>(R"({"role":"User","text":"hi"})"),
            (StoredMessage{"User", "hi", nullptr}));

  EXPECT_EQ(
      Relay(ChatSettingsData{}),
      R"({"defaultModel":"","systemPrompt":"","updatedUtc":"0001-01-01T00:00:00","lastOpenedAt":null,)"
      R"("accounts":[],"activeAccountId":null,"fontScale":1.1,"theme":"dark","lineHeight":1.55,)"
      R"("paragraphSpacing":10,"listItemSpacing":6,"messageSpacing":18,"readingWidth":720,)"
      R"("expandActivityWhileRunning":true,"railExpanded":false,"reduceMotion":null,)"
      R"("groundingEnabled":true,"historyBudgetChars":60000,"defaultInteractionMode":"manual",)"
      R"("autoApproveReadOnly":true,"rememberApprovals":false,"maxToolCalls":50,"toolTimeoutSeconds":120,)"
      R"("enabledToolGrants":null,"composerSendKey":"enter","composerMaxLines":8,)"
      R"("composerPlaceholder":"Ask anything\u2026","restoreDraftOnReopen":true,)"
      R"("parkDraftOnStagedRestore":true,"showStageButton":true,"showAttachButton":true,)"
      R"("showLinkFoldersButton":true,"showModelChip":false,"showDictateButton":true,)"
      R"("sendDictationImmediately":false,"visibleSlashCommands":null,"openDrawerOnSlash":true,)"
      R"("keepSessionDays":0,"attachmentCacheMb":2048,"syncToLudrin":true,"logRawTraffic":false,)"
      R"("keepStreamTimings":true,"logLevel":"Information","keepLogsDays":7,"requestTimeoutSeconds":300,)"
      R"("serverProbeSeconds":30,"trustPinnedLudrinCertificate":true,"experimentSplitView":true,)"
      R"("experimentInlineFormRendering":false,"experimentVoiceInput":false})");

  ChatScheduleData schedule;
  schedule.Id = "s";
  // The enumerations of a schedule go out as numbers, with dayOfWeek 1 for Monday, whereas the
  // settings above write their interaction mode as a word.
  EXPECT_EQ(Relay(schedule),
            R"({"id":"s","agentId":null,"prompt":null,"cadence":0,"createdUtc":"0001-01-01T00:00:00",)"
            R"("updatedUtc":"0001-01-01T00:00:00","name":"","projectId":null,"runnerId":null,)"
            R"("intervalMinutes":60,"dayOfWeek":1,"timeOfDay":"02:00:00","mode":2,"enabled":true})");
  // The local layout indents by two spaces and ends its lines with CR LF on every platform. The
  // date has no Z because its kind is unspecified.
  EXPECT_EQ(Local(RunnerData{"local", "This Mac", std::nullopt, {}}),
            "{\r\n  \"id\": \"local\",\r\n  \"displayName\": \"This Mac\",\r\n  \"baseUrl\": null,\r\n"
            "  \"updatedUtc\": \"0001-01-01T00:00:00\"\r\n}");
  // The two positions agree when the first documents member found is directly followed by an empty
  // list on the same line.
  EXPECT_EQ(Local(ChatProjectData{}).find("\"documents\": []"),
            Local(ChatProjectData{}).find("\"documents\""));
}

TEST(ChatRecordForms, TombstonesWriteTheirKeyAndRecomputeIt) {
  const DateTime at(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Relay(ChatTombstone{"session", "abc", at}),
            R"({"kind":"session","id":"abc","deletedUtc":"2026-03-01T09:00:00Z","key":"session:abc"})");
  // A null kind counts as an empty text in the key, which then starts with the colon.
  EXPECT_EQ(Relay(ChatTombstone{std::nullopt, "abc", at}),
            R"({"kind":null,"id":"abc","deletedUtc":"2026-03-01T09:00:00Z","key":":abc"})");
  EXPECT_EQ(ChatTombstone{}.Key(), ":");
  // The key is put together from kind and id on demand. The stored "session:abc" is therefore
  // ignored, and agent with x gives "agent:x".
  const auto read = FromRelay<ChatTombstone>(R"({"kind":"agent","id":"x","key":"session:abc"})");
  EXPECT_EQ(read.Key(), "agent:x");
  EXPECT_EQ(read.DeletedUtc.Ticks(), 0);
  EXPECT_THROW(FromRelay<ChatTombstone>(R"({"deletedUtc":null})"), JsonException);

  const auto file = FromFile<TombstoneList>(R"([{"kind":"session","id":"a"},null])");
  // Two layers can be empty: the optional for a null literal, and the list pointer inside it. Both
  // are checked before the size is asked for.
  ASSERT_TRUE(file && *file);
  ASSERT_EQ((*file)->size(), 2u);
  EXPECT_EQ((*file)->at(0)->Key(), "session:a");
  // A null entry keeps its slot in the list instead of being dropped, so whoever walks the list
  // has to test each entry.
  EXPECT_EQ((*file)->at(1), std::nullopt);
}

TEST(ChatRecordForms, TheLocalTextIsTheRelayTextWithWhitespace) {
  int seed = 0;
  ChatSessionData session;
  // Sampling fills the session with values, so more than empty members is compared.
  base::wire::KindOf<ChatSessionData>().Sample(&session, seed);
  // Compacted removes whitespace only outside strings, so spaces within a text still have to
  // match.
  EXPECT_EQ(Compacted(Local(session)), Relay(session));
  const std::string local = Local(ChatSettingsData{});
  EXPECT_EQ(Compacted(local), Relay(ChatSettingsData{}));
  EXPECT_TRUE(local.starts_with("{\r\n  \"defaultModel\": \"\",\r\n"));
  EXPECT_TRUE(local.ends_with("\"accounts\": [],\r\n") == false);
  // An empty list stays on one line and does not open an indented block.
  EXPECT_NE(local.find("\"accounts\": [],\r\n"), std::string::npos);
  EXPECT_TRUE(local.ends_with("false\r\n}"));
}

}  // namespace
}  // namespace modules::chat
