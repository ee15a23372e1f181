/*
 * Pins what the communications records derive from their own fields, with no store or service
 * behind them. Most tests start from one sample message, change the fields under test and compare
 * what the message, or the detail wrapped around it, makes of them: a refusal, a note, a latency,
 * rows of facts, a text form. Facts prints local times, so the tests that read those rows with
 * times fix the process zone first. Equality is held to two rules that are easy to break: times
 * compare as instants, and lists compare by identity.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/ScopedTimeZone.h"
#include "modules/communications/contracts/MessageDetail.h"
#include "modules/communications/contracts/ResendOutcome.h"

namespace modules::communications {
namespace {

// The clock reading is local to the offset, so At(10, 0, 0, 2) is the instant 08:00 UTC, the same
// one as At(8, 0, 0).
base::DateTimeOffset At(int hour, int minute, int second, int offsetHours = 0) {
  return base::DateTimeOffset(2024, 5, 1, hour, minute, second, base::TimeSpan(offsetHours, 0, 0));
}

// Accepted at 10:00 +02:00, which is 08:00 UTC; the latencies expected below count from there.
// ResolvedAt and Resends stay at their defaults, so a sample has no latency until a test resolves
// it.
Message Sample(MessageState state, std::string channelId = "smtp-1") {
  return Message{.Id = "m1",
                 .Module = "haulvane",
                 .To = {"ops@example.com", "Ops"},
                 .Subject = "Booking",
                 .Body = "Hello",
                 .ChannelId = std::move(channelId),
                 .State = state,
                 .AcceptedAt = At(10, 0, 0, 2),
                 .Policy = SendPolicy::Default()};
}

TEST(MessageRecords, StateDecidesRefusalNoteAndText) {
  struct Case {
    MessageState state;
    std::string channelId;
    std::optional<std::string> refusal;
    // The pair as ToString prints it. A missing second half prints as nothing, which gives "(True,
    // )".
    std::string resendState;
    std::optional<std::string> note;
    std::string stateText;
  };
  // The two Queued rows share a refusal and differ in the note alone, which depends on the channel
  // being empty. The state 7 prints as its number; it is refused with the bounced sentence but
  // gets no note.
  const Case cases[] = {
      {MessageState::Failed, "smtp-1", std::nullopt, "(True, )", "A failed send is retried with Resend",
       "Failed"},
      {MessageState::Queued, "", "Queued messages send on the next pass",
       "(False, Queued messages send on the next pass)",
       "No channel is configured; add one under Communications \u203A Channels", "Queued"},
      {MessageState::Queued, "smtp-1", "Queued messages send on the next pass",
       "(False, Queued messages send on the next pass)", std::nullopt, "Queued"},
      {MessageState::Delivered, "smtp-1", "A delivered message is not resent; send a new one",
       "(False, A delivered message is not resent; send a new one)", std::nullopt, "Delivered"},
      {MessageState::Bounced, "smtp-1", "The address is suppressed", "(False, The address is suppressed)",
       "Address suppressed by the bounce", "Bounced"},
      {static_cast<MessageState>(7), "smtp-1", "The address is suppressed",
       "(False, The address is suppressed)", std::nullopt, "7"},
  };
  for (const Case& c : cases) {
    const MessageDetail detail{Sample(c.state, c.channelId), base::wire::EmptyList<Attempt>()};
    const std::string label = c.stateText + " '" + c.channelId + "'";
    EXPECT_EQ(detail.Message.ResendRefusal(), c.refusal) << label;
    // The first half is true exactly when there is no refusal, so the two halves of the pair can't
    // contradict each other.
    EXPECT_EQ(detail.ResendState().first, !c.refusal) << label;
    EXPECT_EQ(detail.ResendState().second, c.refusal) << label;
    // The trailing comma and space close the value, so a longer text that merely starts the same
    // way does not match.
    EXPECT_NE(detail.ToString().find("ResendState = " + c.resendState + ", "), std::string::npos) << label;
    EXPECT_EQ(detail.StateNote(), c.note) << label;
    // The leading comma keeps this from matching inside a longer member name that ends in State.
    EXPECT_NE(detail.Message.ToString().find(", State = " + c.stateText + ", "), std::string::npos) << label;
    // Rows are found by position: Channel is the fourth basic, and an empty channel id shows as a
    // dash.
    EXPECT_EQ(detail.Facts()[3], Fact("Channel", c.channelId.empty() ? "\u2014" : c.channelId)) << label;
  }
}

TEST(MessageRecords, LatencyIsResolutionMinusAcceptanceAsInstants) {
  base::ScopedTimeZone zone("Europe/Berlin");
  struct Case {
    const char* label;
    std::optional<base::DateTimeOffset> resolved;
    std::optional<base::TimeSpan> latency;
    const char* fact;
  };
  // All rows are measured from 08:00 UTC. 09:59:59 at +02:00 is 07:59:59 UTC, and 750 ms more
  // leaves it a quarter second short, so the latency is -250 ms: a negative value is kept, not cut
  // to zero.
  const Case cases[] = {
      {"a second later, other offset", At(8, 0, 1), base::TimeSpan(0, 0, 1), "1,000 ms"},
      {"a quarter second before", At(9, 59, 59, 2) + base::TimeSpan::FromMilliseconds(750),
       base::TimeSpan::FromMilliseconds(-250), "-250 ms"},
      {"an hour later", At(9, 0, 0), base::TimeSpan(1, 0, 0), "3,600,000 ms"},
      {"not resolved", std::nullopt, std::nullopt, "\u2014"},
  };
  for (const Case& c : cases) {
    Message message = Sample(MessageState::Delivered);
    message.ResolvedAt = c.resolved;
    EXPECT_EQ(message.Latency(), c.latency) << c.label;
    // The attempts list is null here, and the facts must still come out.
    const auto facts = MessageDetail{message, nullptr}.Facts();
    EXPECT_EQ(facts[5], Fact("Latency", c.fact)) << c.label;
  }
}

TEST(MessageRecords, FactsListTheBasicsThenEachResendInLocalTime) {
  // The Accepted and Resent rows are in local time; without a fixed zone they would change with
  // the machine.
  base::ScopedTimeZone zone("Europe/Berlin");
  Message message = Sample(MessageState::Failed);
  // The Attempts row shows this number with a thousands separator, not the length of the detail's
  // list, which is null below.
  message.Attempts = 1234;
  // The first is 09:15 UTC and reads 11:15 in Berlin; the second is already at +02:00 and keeps
  // its reading.
  message.Resends = base::wire::MakeList<Resend>({{At(9, 15, 0), "ana"}, {At(11, 30, 5, 2), "ben"}});
  const auto facts = MessageDetail{message, nullptr}.Facts();
  const std::vector<Fact> expected = {
      {"Message", "m1"},
      {"Module", "haulvane"},
      {"Recipient", "Ops <ops@example.com>"},
      {"Channel", "smtp-1"},
      {"Accepted", "2024-05-01 10:00:00"},  // 08:00 UTC in summer Berlin
      {"Latency", "\u2014"},
      {"Attempts", "1,234"},
      {"Return path", "(shared inbox)"},
      {"Resent", "2024-05-01 11:15:00 \u00B7 by ana"},
      {"Resent", "2024-05-01 11:30:05 \u00B7 by ben"},
  };
  EXPECT_EQ(facts, expected);

  message.ReturnPathTag = "ret-7";
  message.Resends = nullptr;  // never sent so by the install; shows no resends rather than failing
  const auto tagged = MessageDetail{message, nullptr}.Facts();
  // Ten rows less the two resends leaves the eight basics, with Return path last.
  ASSERT_EQ(tagged.size(), 8u);
  EXPECT_EQ(tagged[7], Fact("Return path", "ret-7"));
}

TEST(MessageRecords, RecipientText) {
  EXPECT_EQ((Recipient{"a@b.c", "Ann"}).ToString(), "Ann <a@b.c>");
  // An empty name still counts as a name, hence the leading space; a missing one is what drops the
  // brackets.
  EXPECT_EQ((Recipient{"a@b.c", ""}).ToString(), " <a@b.c>");
  EXPECT_EQ((Recipient{"a@b.c", std::nullopt}).ToString(), "a@b.c");
  // Records holding a recipient print its text, not its members.
  EXPECT_NE(Sample(MessageState::Queued).ToString().find("To = Ops <ops@example.com>, "), std::string::npos);
}

TEST(MessageRecords, ResendOutcomeNoticeAndQueued) {
  struct Case {
    std::optional<std::string> refusal;
    std::optional<std::string> paused;
    bool queued;
    std::optional<std::string> notice;
  };
  // A refusal wins over a paused channel, and Queued depends on the refusal alone: a paused
  // channel still takes the message and adds a notice.
  const Case cases[] = {
      {"Too soon", "C", false, "Too soon"},
      {std::nullopt, "C", true, "Queued \u2014 channel C is paused; turn it on to send"},
      {std::nullopt, std::nullopt, true, std::nullopt},
      {"Too soon", std::nullopt, false, "Too soon"},
  };
  for (const Case& c : cases) {
    const ResendOutcome outcome{std::nullopt, c.refusal, c.paused};
    EXPECT_EQ(outcome.Queued(), c.queued) << c.refusal.value_or("-") << c.paused.value_or("-");
    EXPECT_EQ(outcome.Notice(), c.notice) << c.refusal.value_or("-") << c.paused.value_or("-");
  }
  // Members without a value print as nothing, which is why two spaces stand before the closing
  // brace.
  EXPECT_EQ((ResendOutcome{std::nullopt, std::nullopt, std::nullopt}).ToString(),
            "ResendOutcome { Message = , Refusal = , PausedChannel = , Queued = True, Notice =  }");
}

TEST(MessageRecords, EqualityByInstantAndByListIdentity) {
  Message a = Sample(MessageState::Delivered);
  Message b = a;
  // 10:00 +02:00 becomes 08:00 +00:00. Plain equality accepts that; EqualsExact also compares the
  // offset.
  b.AcceptedAt = a.AcceptedAt.ToUniversalTime();
  EXPECT_EQ(a, b) << "the same instant at another offset";
  EXPECT_FALSE(a.AcceptedAt.EqualsExact(b.AcceptedAt));

  // Same contents, two list objects: the messages differ until both point to one list.
  a.Resends = base::wire::MakeList<Resend>({{At(9, 0, 0), "ana"}});
  b.Resends = base::wire::MakeList<Resend>({{At(9, 0, 0), "ana"}});
  EXPECT_NE(a, b) << "equal resend lists in two objects";
  b.Resends = a.Resends;
  EXPECT_EQ(a, b);
  EXPECT_EQ(Message{}, Message{}) << "new messages share the one empty resend list";

  // The messages are equal by now, so the attempts list decides these two comparisons, again by
  // identity.
  const auto attempts = base::wire::MakeList<Attempt>({});
  EXPECT_EQ((MessageDetail{a, attempts}), (MessageDetail{b, attempts}));
  EXPECT_NE((MessageDetail{a, attempts}), (MessageDetail{b, base::wire::MakeList<Attempt>({})}));
}

TEST(MessageRecords, TextFormsCloseWithTheDerivedMembers) {
  Message message = Sample(MessageState::Failed);
  message.ResolvedAt = At(8, 0, 1);
  const std::string text = message.ToString();
  // Taking the text from this member to its end pins the order of the tail and that nothing
  // follows Latency.
  EXPECT_EQ(text.substr(text.find(", Resends = ")),
            ", Resends = List<Resend>, ResendRefusal = , Latency = 00:00:01 }");

  const std::string detail = MessageDetail{message, base::wire::EmptyList<Attempt>()}.ToString();
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(detail.rfind("MessageDetail { Message = Message { Id = m1, ", 0), 0u) << detail;
  EXPECT_NE(detail.find(" }, Attempts = List<Attempt>, ResendState = (True, ), StateNote = A failed send is "
                        "retried with Resend, Facts = [(Message, m1), (Module, haulvane), "),
            std::string::npos)
      << detail;
  EXPECT_EQ(detail.find("Basics"), std::string::npos);
}

}  // namespace
}  // namespace modules::communications
