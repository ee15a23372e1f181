/*
 * Checks how chat sessions, messages and project documents are built, copied and stored. Messages
 * are converted to their stored form and back, with roles as text and images as Base64. The With
 * methods must return changed copies and leave the session they were called on alone. The last
 * test fixes the JSON names and their order, on which reading stored chats depends.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/wire/Context.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {
namespace {

const base::DateTime Then(2026, 3, 1, 9, 0, 0, base::DateTimeKind::Utc);
const base::DateTime Later(2026, 3, 1, 10, 0, 0, base::DateTimeKind::Utc);

// A user message without an image list, which is not the same as one with an empty list.
ChatMessage User(std::string text) {
  return {ChatRole::User, std::move(text), nullptr};
}

TEST(ChatSessionData, TitleRule) {
  // Exactly at the limit: 60 characters stay whole, and the 61st is replaced by an ellipsis.
  const std::string sixty(60, 'x');
  // The limit counts UTF-16 units, not bytes or characters. After 59 letters this emoji takes
  // units 60 and 61, so a cut at 60 would split it. It is dropped whole, and the title is the 59
  // letters and the ellipsis.
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    const char* name;
    std::vector<ChatMessage> messages;
    std::string title;
  } cases[] = {
      {"no user message", {{ChatRole::System, "be brief", nullptr}}, "New chat"},
      {"sixty stays whole", {User(sixty)}, sixty},
      {"sixty-one is cut", {User(sixty + "y")}, sixty + "\u2026"},
      {"CR LF is one space", {User("a\r\nb")}, "a b"},
      {"every line ending", {User("a\rb\nc\fd\u0085e\u2028f\u2029g")}, "a b c d e f g"},
      {"a pair across the cut is left out whole",
       {User(std::string(59, 'x') + emoji + "z")},
       std::string(59, 'x') + "\u2026"},
      {"the first user message counts",
       {{ChatRole::Assistant, "hello", nullptr}, User("first"), User("second")},
       "first"},
      // Attached files travel in the message after what was typed; the title is what was typed.
      {"an attached file",
       {User("here is an attachment\n\n`small.txt`:\n```\nline one\n```")},
       "here is an attachment"},
      {"two attached files", {User("compare\n\n`a.txt`:\n```\nA\n```\n\n`b.txt`:\n```\nB\n```")}, "compare"},
      {"a fence typed without a file stays", {User("see\n\n```\ncode\n```")}, "see  ``` code ```"},
  };
  // Each line ending becomes one space, with CR LF counted as one ending. Two line feeds in a row
  // therefore give two spaces, as in the row with the typed fence.
  for (const auto& c : cases) EXPECT_EQ(ChatSessionData::TitleFor(c.messages), c.title) << c.name;
}

TEST(ChatSessionData, CreateTranscriptAndAgents) {
  const std::vector<ChatMessage> messages{{ChatRole::System, "be brief", nullptr}, User("hi")};
  const ChatSessionData session = ChatSessionData::Create("abc", "gpt", messages, Then);
  EXPECT_EQ(session.Title, "hi");
  EXPECT_EQ(session.Model, "gpt");
  EXPECT_EQ(session.CreatedUtc, Then);
  EXPECT_EQ(session.UpdatedUtc, Then);
  EXPECT_EQ(session.ProjectId, std::nullopt);
  ASSERT_TRUE(session.Folders && session.AgentIds);
  EXPECT_TRUE(session.Folders->empty() && session.AgentIds->empty());
  ASSERT_EQ(session.Messages->size(), 2u);
  EXPECT_EQ((*session.Messages)[0], (StoredMessage{"System", "be brief", nullptr}));
  // Converting the stored messages back must give the same list, system message included, although
  // the title ignores that message.
  EXPECT_EQ(session.ToTranscript(), messages);

  // The session itself keeps its empty agent list, as checked two steps below; only the returned
  // copy has the agent and the later time.
  const ChatSessionData withAgent = session.WithAgent("a1", Later);
  EXPECT_EQ(*withAgent.AgentIds, std::vector<NullableText>{"a1"});
  EXPECT_EQ(withAgent.UpdatedUtc, Later);
  EXPECT_TRUE(session.AgentIds->empty());
  // Adding an agent that is already there changes nothing, not even the time, so the year 2027
  // passed here must not appear in the result.
  const ChatSessionData again = withAgent.WithAgent("a1", base::DateTime(2027, 1, 1));
  EXPECT_EQ(again, withAgent);
  EXPECT_EQ(again.AgentIds, withAgent.AgentIds);
  // A missing agent id is ignored in the same way, and the later time is not taken over.
  EXPECT_EQ(session.WithAgent(std::nullopt, Later), session);

  // The title was settled when the session was created. It stays "hi" although the first user
  // message is now "new".
  const ChatSessionData longer = session.WithTranscript(std::vector{User("new")}, Later);
  EXPECT_EQ(longer.Title, "hi");
  EXPECT_EQ(longer.UpdatedUtc, Later);
  EXPECT_EQ(longer.CreatedUtc, Then);
  EXPECT_EQ(longer.ToTranscript(), std::vector{User("new")});
}

TEST(StoredMessage, RolesAndImagesRoundTrip) {
  struct Case {
    // The role is matched with its exact case, so "assistant" falls back to User while "Assistant"
    // does not. Numbers in text form are read too: "2" is Assistant and "0" is System. Unknown,
    // empty and missing roles become User instead of failing.
    NullableText role;
    ChatRole read;
  } cases[] = {{"", ChatRole::User},          {"tool", ChatRole::User},
               {"assistant", ChatRole::User}, {"Assistant", ChatRole::Assistant},
               {"2", ChatRole::Assistant},    {"0", ChatRole::System},
               {std::nullopt, ChatRole::User}};
  for (const auto& c : cases)
    EXPECT_EQ((StoredMessage{c.role, "t", nullptr}).ToMessage().Role, c.read) << c.role.value_or("null");

  // The bytes 4D 61 FF make one full Base64 group, "TWH/", without padding. The last byte is not
  // valid text, so the data has to be handled as binary, and the slash shows that the standard
  // alphabet is used.
  const auto bytes =
      std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'M', 'a', 0xFF});
  const ChatMessage message{ChatRole::User, "look", base::wire::MakeList<ChatImage>({{bytes, "image/png"}})};
  const StoredMessage stored = StoredMessage::From(message);
  EXPECT_EQ((*stored.Images)[0], (StoredImage{"TWH/", "image/png"}));
  const ChatMessage back = stored.ToMessage();
  EXPECT_EQ(*(*back.Images)[0].Data, *bytes);
  EXPECT_EQ((*back.Images)[0].MimeType, "image/png");

  // An empty image list and a missing one must each come back as they were, so the conversion may
  // not turn one into the other.
  const ChatMessage emptyList{ChatRole::User, "x", base::wire::MakeList<ChatImage>({})};
  const ChatMessage noList = StoredMessage::From(User("x")).ToMessage();
  EXPECT_TRUE(StoredMessage::From(emptyList).ToMessage().Images->empty());
  EXPECT_EQ(noList.Images, nullptr);

  // A stored image with bad Base64 can be constructed; the error comes only when the message is
  // converted back.
  const StoredMessage broken{
      "User", "x",
      base::wire::MakeList<std::optional<StoredImage>>({StoredImage{"not base64!", "image/png"}})};
  EXPECT_THROW(broken.ToMessage(), base::FormatException);
}

TEST(ProjectDocument, FromFileTakesUpToOneMebibyte) {
  // One mebibyte is 1,048,576 bytes. Base64 writes 4 characters for each started group of 3 bytes,
  // so 349,526 groups give the 1,398,104 characters expected below.
  const std::vector<std::uint8_t> limit(ProjectDocument::MaxBytes, 'a');
  const std::vector<std::uint8_t> over(ProjectDocument::MaxBytes + 1, 'a');
  const auto taken = ProjectDocument::FromFile("notes.txt", limit, Then);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Base64->size(), 1'398'104u);
  EXPECT_EQ(taken->AddedUtc, Then);
  // A single byte over the limit yields no document at all, not a shortened one.
  EXPECT_FALSE(ProjectDocument::FromFile("big.bin", over, Then));
  // An empty file is accepted and stored as empty text, so an empty Base64 value does not mean
  // that the file was turned away.
  const auto empty = ProjectDocument::FromFile("empty", std::vector<std::uint8_t>{}, Then);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Base64, "");
  // Two bytes fill only part of a group, so the text ends with one padding character.
  EXPECT_EQ(ProjectDocument::FromFile("two", std::vector<std::uint8_t>{'h', 'i'}, Then)->Base64, "aGk=");

  const ChatProjectData project = ChatProjectData::Create("p1", "Move", Then);
  EXPECT_EQ(project.Memory, "");
  EXPECT_TRUE(project.Folders->empty() && project.Documents->empty());
  EXPECT_EQ(project.DefaultAgentId, std::nullopt);
}

// The camelCase names in declaration order are the stored form, and the members outside the
// constructor are marked so.
TEST(ChatSessionRecords, WireNamesOrderAndConstructorMembers) {
  base::wire::Context context("ChatTest", {});
  ChatSessionData session = ChatSessionData::Create("s1", "m", std::vector{User("hi")}, Then);
  // Adds a folder so that the JSON of a nested record is checked as well.
  session.Folders = base::wire::MakeList<std::optional<LinkedFolder>>({LinkedFolder{"/tmp", true}});
  // A missing project id is written as null, but a message without images has no images key at
  // all. The role is stored by name, not as a number.
  EXPECT_EQ(context.Serialize(session),
            R"({"id":"s1","title":"hi","model":"m","createdUtc":"2026-03-01T09:00:00Z",)"
            R"("updatedUtc":"2026-03-01T09:00:00Z","messages":[{"role":"User","text":"hi"}],)"
            R"("projectId":null,"folders":[{"path":"/tmp","write":true}],"agentIds":[]})");
  const ChatSessionData back = context.Deserialize<ChatSessionData>(context.Serialize(session));
  EXPECT_TRUE(ChatSessionData::Wire().Equivalent(&back, &session));

  // Collects, in declaration order, the members that are set outside the constructor. Moving a
  // member into or out of the constructor therefore shows up in the lists below.
  auto setWhileBuilt = [](const base::wire::RecordDescription& type) {
    std::vector<std::string> names;
    for (const auto& member : type.Members())
      if (member.SetWhileBuilt) names.push_back(member.Name);
    return names;
  };
  EXPECT_EQ(setWhileBuilt(ChatSessionData::Wire()),
            (std::vector<std::string>{"ProjectId", "Folders", "AgentIds"}));
  EXPECT_EQ(setWhileBuilt(ChatSessionHeader::Wire()), std::vector<std::string>{"AgentIds"});
  EXPECT_EQ(setWhileBuilt(ChatProjectData::Wire()),
            (std::vector<std::string>{"Documents", "DefaultAgentId"}));
  // The Base64 text is written as it stands and is not encoded a second time.
  EXPECT_EQ(context.Serialize(ProjectDocument{"a", "YQ==", Then}),
            R"({"name":"a","base64":"YQ==","addedUtc":"2026-03-01T09:00:00Z"})");
}

}  // namespace
}  // namespace modules::chat
