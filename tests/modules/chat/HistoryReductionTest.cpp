/*
 * Pins how a long conversation is shortened before it reaches the model: beyond a budget of
 * characters, the messages older than the last eight are replaced by a summary. A recording
 * summariser and a recording model stand on either side of the reduction, so the tests read both
 * the prompt for the summary and the request finally sent. A reduction remembers its last summary,
 * so the calls in the long test build on each other and their order matters.
 */
#include "modules/chat/contracts/HistoryReduction.h"

#include <gtest/gtest.h>

#include "ChatStreamFixture.h"
#include "base/Exceptions.h"

namespace modules::chat {
namespace {

using test::Message;
using test::Request;

constexpr std::string_view Instruction =
    "Summarize this conversation excerpt in under 300 words. Preserve every fact, decision, name, file, and "
    "number that later turns might rely on. Output only the summary.";

// A summariser that records its prompts and answers "S1", "S2", …
struct Summaries {
  // The summariser copies this pointer, not the vector, so the test still sees the prompts after
  // the summariser has been handed to a reduction.
  std::shared_ptr<std::vector<std::string>> Prompts = std::make_shared<std::vector<std::string>>();
  HistoryReduction::Summariser AsSummariser() const {
    return [prompts = Prompts](std::string prompt, base::CancellationToken) {
      prompts->push_back(std::move(prompt));
      // The prompt is stored before it is counted, so the first answer is S1 and a summary tells
      // which call made it.
      return base::FromResult("S" + std::to_string(prompts->size()));
    };
  }
};

// A system prompt and `count` alternating user and assistant messages "m1", "m2", … of ten characters.
std::vector<ChatMessage> Conversation(int count, std::string first = "m1") {
  std::vector<ChatMessage> messages{Message(ChatRole::System, "sys")};
  for (int i = 1; i <= count; ++i) {
    std::string text = i == 1 ? first : "m" + std::to_string(i);
    // A fixed length keeps the sums simple: "m1" gets eight dots, "m10" seven, and a longer
    // opening text would be cut.
    text.resize(10, '.');
    messages.push_back(Message(i % 2 ? ChatRole::User : ChatRole::Assistant, text));
  }
  return messages;
}

std::vector<std::string> Texts(const ChatRequest& request) {
  std::vector<std::string> texts;
  for (const auto& message : *request.Messages) texts.push_back(message.Text);
  return texts;
}

TEST(HistoryReduction, WithinTheBudgetOrWithoutAnythingToSummariseTheRequestPasses) {
  Summaries summaries;
  const auto nine = Request(Conversation(9));
  const auto total = HistoryReduction::TotalChars(*nine.Messages);
  // Nine messages of ten characters plus the three of "sys": the system prompt counts too.
  EXPECT_EQ(total, 3 + 90);

  // The budget is inclusive: 93 characters pass at 93 and are reduced at 92.
  auto atBudget = HistoryReduction::Create(summaries.AsSummariser(), static_cast<std::int32_t>(total));
  EXPECT_EQ(atBudget->ReduceAsync(nine, {}).Result().Messages, nine.Messages);

  // Nine messages are one more than the eight kept word for word, so one message is summarised.
  auto oneUnder = HistoryReduction::Create(summaries.AsSummariser(), static_cast<std::int32_t>(total) - 1);
  EXPECT_NE(oneUnder->ReduceAsync(nine, {}).Result().Messages, nine.Messages);
  EXPECT_EQ(summaries.Prompts->size(), 1u);

  // With a budget of one character the size never lets these requests pass; eight messages pass
  // because none has left the window.
  auto tight = HistoryReduction::Create(summaries.AsSummariser(), 1);
  const auto eight = Request(Conversation(8));
  EXPECT_EQ(tight->ReduceAsync(eight, {}).Result().Messages, eight.Messages);
  // System messages are not summarised, so these 21 characters pass although they exceed the
  // budget.
  const auto systemOnly =
      Request({Message(ChatRole::System, "a long system prompt"), Message(ChatRole::System, "x")});
  EXPECT_EQ(tight->ReduceAsync(systemOnly, {}).Result().Messages, systemOnly.Messages);
  EXPECT_EQ(summaries.Prompts->size(), 1u);
}

TEST(HistoryReduction, SummarisesTheAgedMessagesAndExtendsTheSummary) {
  Summaries summaries;
  test::RecordingStreamer model;
  // Twelve messages and "sys" make 123 characters, well over 50; of the twelve, m1 to m4 lie
  // outside the last eight.
  auto reduction = HistoryReduction::Create(summaries.AsSummariser(), 50);
  Streamer streamer = reduction->Wrap(model.AsStreamer());

  const auto deltas = test::Collect(streamer(Request(Conversation(12)), {})).Result();
  // Both deltas come from the model; making the summary adds none to the stream.
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_EQ(deltas[0].TextDelta, "ok");
  ASSERT_EQ(summaries.Prompts->size(), 1u);
  EXPECT_EQ((*summaries.Prompts)[0], std::string(Instruction) +
                                         "\n\nUser: m1........\nAssistant: m2........\nUser: m3........\n"
                                         "Assistant: m4........");
  ASSERT_EQ(model.Requests->size(), 1u);
  const ChatRequest& sent = (*model.Requests)[0];
  EXPECT_EQ(sent.Model, "model");
  // The conversation's own system prompt stays first, the summary follows as a second system
  // message, then come the last eight messages unchanged.
  EXPECT_EQ(Texts(sent), (std::vector<std::string>{"sys", "Earlier conversation summary: S1", "m5........",
                                                   "m6........", "m7........", "m8........", "m9........",
                                                   "m10.......", "m11.......", "m12......."}));
  EXPECT_EQ((*sent.Messages)[1].Role, ChatRole::System);
  EXPECT_EQ((*sent.Messages)[1].Images, nullptr);

  // Two more messages: only the two that left the window go to the summariser, after the summary.
  test::Collect(streamer(Request(Conversation(14)), {})).Result();
  // Of fourteen messages six have aged; S1 already covers four, so only m5 and m6 are sent along
  // with it.
  ASSERT_EQ(summaries.Prompts->size(), 2u);
  EXPECT_EQ((*summaries.Prompts)[1], std::string(Instruction) +
                                         "\n\nSummary of everything before this excerpt:\nS1\n\nExcerpt:\n"
                                         "User: m5........\nAssistant: m6........");
  EXPECT_EQ(Texts((*model.Requests)[1])[1], "Earlier conversation summary: S2");

  // Nothing newly aged: the summary is reused.
  test::Collect(streamer(Request(Conversation(14)), {})).Result();
  EXPECT_EQ(summaries.Prompts->size(), 2u);
  EXPECT_EQ(Texts((*model.Requests)[2])[1], "Earlier conversation summary: S2");

  // Another opening message, or a shorter conversation, starts over from the first message.
  test::Collect(streamer(Request(Conversation(14, "other")), {})).Result();
  ASSERT_EQ(summaries.Prompts->size(), 3u);
  EXPECT_EQ((*summaries.Prompts)[2].find("Summary of everything"), std::string::npos);
  EXPECT_NE((*summaries.Prompts)[2].find("User: other....."), std::string::npos);
  // The opening is unchanged, but with ten messages only two have aged, fewer than the six the
  // last summary covers, so that summary cannot be used.
  test::Collect(streamer(Request(Conversation(10, "other")), {})).Result();
  ASSERT_EQ(summaries.Prompts->size(), 4u);
  EXPECT_EQ((*summaries.Prompts)[3],
            std::string(Instruction) + "\n\nUser: other.....\nAssistant: m2........");
}

TEST(HistoryReduction, AFailingSummariserFailsTheStreamBeforeTheModelRuns) {
  test::RecordingStreamer model;
  auto reduction = HistoryReduction::Create(
      [](std::string, base::CancellationToken) {
        return base::FromException<std::string>(std::make_exception_ptr(base::IOException("No model.")));
      },
      50);
  base::Task<std::vector<ChatDelta>> collecting =
      test::Collect(reduction->Stream(model.AsStreamer(), Request(Conversation(12)), {}));
  // GetResult rethrows the summariser's own exception, and the empty list below shows that the
  // unshortened request was not sent instead.
  EXPECT_THROW(collecting.GetResult(), base::IOException);
  EXPECT_TRUE(model.Requests->empty());
}

TEST(HistoryReduction, FingerprintAndUtf16Count) {
  const std::vector<ChatMessage> messages{Message(ChatRole::Assistant, "h\xC3\xA9\xF0\x9F\x98\x80")};
  // The letters h and é take one UTF-16 unit each and the emoji two, which makes 4, although the
  // text is 7 bytes of UTF-8.
  EXPECT_EQ(HistoryReduction::TotalChars(messages), 4);
  EXPECT_EQ(HistoryReduction::Fingerprint(messages, 0), "Assistant:h\xC3\xA9\xF0\x9F\x98\x80");
  // An index just past the last message gives an empty fingerprint instead of failing.
  EXPECT_EQ(HistoryReduction::Fingerprint(messages, 1), "");
}

}  // namespace
}  // namespace modules::chat
