/*
 * Follows chat sessions through recording, editing, deleting and searching in a local store. A
 * recorder keeps its own copy of the session and writes the whole transcript at each call, while
 * the service edits the stored record in between, so the recorder has to take over those edits
 * before it writes. What goes to the remote side depends on the operation: renaming and setting
 * folders ask for a full sync, unlinking saves the one session remotely, deleting sends a single
 * delete, and recording sends nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/chat/contracts/ChatSearch.h"
#include "modules/chat/contracts/ChatSessionRecorder.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/services/ServiceFixture.h"
#include "modules/chat/services/SessionService.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::Same;
using service_test::ServiceTest;
using ::testing::ElementsAre;

ChatMessage User(std::string text) {
  return ChatMessage{ChatRole::User, std::move(text)};
}

class SessionServiceTest : public ServiceTest {
 protected:
  SessionService service_{store_, sync_, clock_};

  // Writes straight to the store, so no call is recorded. The default transcript "hello" matters
  // to the search test, which finds sessions by it.
  ChatSessionData Save(std::string id, std::string title, base::DateTime updated,
                       std::vector<ChatMessage> transcript = {User("hello")}) {
    ChatSessionData session = ChatSessionData::Create(std::move(id), "m", transcript, updated);
    session.Title = std::move(title);
    store_->SaveSessionAsync(session, {}).GetResult();
    return session;
  }
  // The session must exist, as the result is dereferenced at once.
  ChatSessionData Load(const std::string& id) { return *store_->LoadSessionAsync(id, {}).Result(); }
  // Keeps the order in which the search returned the sessions, so tests can check ranking as well
  // as matches.
  std::vector<std::string> Search(std::string query) {
    std::vector<std::string> ids;
    for (const auto& header : ChatSearch::SearchSessionsAsync(store_, std::move(query)).Result())
      ids.push_back(*header.Id);
    return ids;
  }
};

TEST_F(SessionServiceTest, TheRecorderStoresTheWholeTranscriptAndEveryAgentOnce) {
  ChatSessionRecorder recorder(store_, clock_);
  recorder.SetProjectId("p1");
  // An empty transcript creates no session, which keeps empty chats out of the list.
  recorder.RecordAsync("m1", {}).GetResult();
  EXPECT_FALSE(recorder.Current());
  EXPECT_TRUE(store_->ListSessionsAsync({}).Result()->empty());

  recorder.SetAgentId("a1");
  recorder.RecordAsync("m1", {User("Plan the week")}).GetResult();
  const ChatSessionData first = *recorder.Current();
  EXPECT_EQ(first.Title, "Plan the week");
  EXPECT_EQ(first.ProjectId, "p1");
  EXPECT_EQ(first.Id->size(), 32u);

  clock_->Set(At(13));
  // The session already exists, so this change has no effect on it: the project is fixed by the
  // first recording and stays p1.
  recorder.SetProjectId("p2");
  recorder.RecordAsync("m2", {User("Plan the week"), User("and more")}).GetResult();
  recorder.SetAgentId("a2");
  recorder.RecordAsync("m2", {User("Plan the week"), User("and more")}).GetResult();
  // Recording without an agent still updates the model to m3 but adds no name to the agent list.
  recorder.SetAgentId(std::nullopt);
  recorder.RecordAsync("m3", {User("Plan the week"), User("and more")}).GetResult();

  const ChatSessionData stored = Load(*first.Id);
  EXPECT_TRUE(Same(stored, *recorder.Current()));
  EXPECT_EQ(stored.Model, "m3");
  EXPECT_EQ(stored.Messages->size(), 2u);
  // Later recordings keep the birth time of 12:00 and move only the update time to 13:00.
  EXPECT_EQ(stored.CreatedUtc, At(12));
  EXPECT_EQ(stored.UpdatedUtc, At(13));
  EXPECT_EQ(stored.ProjectId, "p1");
  // a1 was set for the first two recordings, a2 for the third and none for the fourth; the list
  // keeps first-use order without repeats.
  EXPECT_EQ(NamesOf(stored.AgentIds), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_TRUE(Calls().empty());  // the pane's owner syncs
}

TEST_F(SessionServiceTest, TheNextReplyKeepsTheFoldersAndTitleSetSinceTheLastOne) {
  ChatSessionRecorder recorder(store_, clock_);
  recorder.RecordAsync("m1", {User("Plan the week")}).GetResult();
  const std::string id = *recorder.Current()->Id;
  const auto folders = base::wire::MakeList<LinkedFolder>({LinkedFolder{"/data/work", true}});
  // Both edits go to the stored record while the recorder still holds its older copy, without the
  // folders and with the first title.
  ASSERT_TRUE(service_.SetFoldersAsync(id, folders).Result());
  ASSERT_TRUE(service_.RenameAsync(id, "Weekly plan").Result());

  // Writing the recorder's copy as it was would undo both edits, so the stored folders and title
  // have to be merged in first.
  recorder.RecordAsync("m1", {User("Plan the week"), User("and more")}).GetResult();
  const ChatSessionData stored = Load(id);
  EXPECT_EQ(stored.Messages->size(), 2u);
  EXPECT_EQ(stored.Title, "Weekly plan");
  ASSERT_TRUE(stored.Folders);
  EXPECT_THAT(*stored.Folders, ElementsAre(LinkedFolder{"/data/work", true}));
  EXPECT_TRUE(Same(stored, *recorder.Current()));

  // A session gone from the store is written again from the recorder's copy, as before.
  store_->DeleteSessionAsync(id, {}).GetResult();
  recorder.RecordAsync("m1", {User("Plan the week"), User("and more"), User("again")}).GetResult();
  EXPECT_EQ(Load(id).Messages->size(), 3u);
  // The new title outlives the deletion because the recorder took it into its own copy during the
  // previous recording.
  EXPECT_EQ(Load(id).Title, "Weekly plan");
}

TEST_F(SessionServiceTest, LoadLatestGivesTheNewestSessionOrNothing) {
  EXPECT_EQ(ChatSessionRecorder::LoadLatestAsync(store_).Result(), std::nullopt);
  Save("s1", "Old", At(8));
  const ChatSessionData newest = Save("s2", "New", At(9));
  // The session updated at 09:00 wins over the one from 08:00.
  EXPECT_TRUE(Same(*ChatSessionRecorder::LoadLatestAsync(store_).Result(), newest));
}

TEST_F(SessionServiceTest, RenameAndSetFoldersSaveThenSync) {
  Save("s1", "Old", At(8));
  // Session ids match by exact letter case, so "S1" does not find s1. An edit that finds nothing
  // returns false, leaves the update time alone and does not sync.
  EXPECT_FALSE(service_.RenameAsync("S1", "x").Result());
  EXPECT_FALSE(service_.SetFoldersAsync("nope", nullptr).Result());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Load("s1").UpdatedUtc, At(8));

  EXPECT_TRUE(service_.RenameAsync("s1", " Spaced ").Result());
  const auto folders = base::wire::MakeList<LinkedFolder>({LinkedFolder{"/data/work", false}});
  EXPECT_TRUE(service_.SetFoldersAsync("s1", folders).Result());
  const ChatSessionData renamed = Load("s1");
  // The title is stored as typed, with its outer spaces.
  EXPECT_EQ(renamed.Title, " Spaced ");
  EXPECT_THAT(*renamed.Folders, ElementsAre(LinkedFolder{"/data/work", false}));
  EXPECT_EQ(renamed.UpdatedUtc, At(12));
  EXPECT_THAT(Calls(), ElementsAre("sync", "sync"));
}

TEST_F(SessionServiceTest, UnlinkingComparesPathsExactlyAndSavesRemotelyOnly) {
  ChatSessionData session = Save("s1", "Chat", At(8));
  // The list may hold empty places, and unlinking has to step over them without dropping or
  // dereferencing them.
  session.Folders = base::wire::MakeList<std::optional<LinkedFolder>>(
      {LinkedFolder{"/data/Work", false}, std::nullopt, LinkedFolder{"/srv", true}});
  store_->SaveSessionAsync(session, {}).GetResult();

  // The path differs in case only, so no folder is removed. The session is saved all the same: its
  // update time moves to 12:00 and a remote save goes out.
  const auto same = service_.UnlinkFolderAsync("s1", "/data/work").Result();
  EXPECT_EQ(*same->Folders, *session.Folders);
  EXPECT_EQ(Load("s1").UpdatedUtc, At(12));
  const auto unlinked = service_.UnlinkFolderAsync("s1", "/data/Work").Result();
  // The empty place stays where it was.
  EXPECT_THAT(*unlinked->Folders, ElementsAre(std::nullopt, LinkedFolder{"/srv", true}));
  EXPECT_TRUE(Same(Load("s1"), *unlinked));
  EXPECT_EQ(service_.UnlinkFolderAsync("s9", "/srv").Result(), std::nullopt);
  // One remote save for each call that found the session, including the one that removed nothing;
  // the unknown s9 adds none.
  EXPECT_THAT(Calls(), ElementsAre("save-session s1", "save-session s1"));
}

TEST_F(SessionServiceTest, DeleteLeavesATombstoneAndDeletesRemotelyWithoutASync) {
  Save("s1", "Chat", At(8));
  service_.DeleteAsync("s1").GetResult();
  EXPECT_TRUE(store_->ListSessionsAsync({}).Result()->empty());
  // The session is gone from the list, but a record of its deletion stays in the store.
  EXPECT_EQ(store_->ListTombstonesAsync({}).Result()->size(), 1u);
  EXPECT_THAT(Calls(), ElementsAre("delete-session s1"));
}

TEST_F(SessionServiceTest, SearchMatchesTitlesThenMessagesIgnoringCase) {
  Save("s1", "New chat", At(8));
  Save("s2", "Invoices", At(9), {User("the CHATTY driver"), User("second")});
  Save("s3", "Yard moves", At(10), {User("nothing here")});
  ChatSessionData untitled = Save("s4", "", At(11));
  // A session without a title must not break the search; it can still be found by its messages.
  untitled.Title = std::nullopt;
  store_->SaveSessionAsync(untitled, {}).GetResult();

  // The query is trimmed and case is ignored: s1 matches by its title, s2 by "CHATTY" in a
  // message. Results run from newest to oldest, so the message match from 09:00 comes before the
  // title match from 08:00.
  EXPECT_THAT(Search(" CHAT "), ElementsAre("s2", "s1"));
  // A blank query filters nothing and lists all sessions, newest first.
  EXPECT_THAT(Search("  "), ElementsAre("s4", "s3", "s2", "s1"));
  // s1 and s4 use the default transcript; s2 and s3 were saved with their own messages.
  EXPECT_THAT(Search("hello"), ElementsAre("s4", "s1"));
  EXPECT_THAT(Search("absent"), ElementsAre());
}

}  // namespace
}  // namespace modules::chat
