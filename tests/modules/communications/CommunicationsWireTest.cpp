/*
 * Pins down the JSON form in which the communications records travel, in both directions. Read and
 * Write go through one shared context, and Written picks a single member out of a written
 * document, so most checks compare exact text. The tests go from a whole message through defaults,
 * derived members and enumerations to the forms of single values. Malformed JSON input ends in a
 * JsonException, while a secret hint of the wrong length or a number JSON cannot express ends in
 * an ArgumentException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/ConnectionTestResult.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageQuery.h"
#include "modules/communications/contracts/ModuleReport.h"
#include "modules/communications/contracts/OutgoingMessage.h"

namespace modules::communications {
namespace {

const base::wire::Context& Json() {
  return CommunicationsRelayJson::Default();
}

template <class T>
T Read(std::string_view json) {
  return Json().Deserialize<T>(json);
}

template <class T>
std::string Write(const T& value) {
  return Json().Serialize(value);
}

// A member's value as the written document holds it, escapes undone.
template <class T>
std::string Written(const T& value, std::string_view member) {
  // The member has to be one that T writes, because the result of Find is dereferenced at once.
  return base::JsonWriter::Serialize(*Json().Parse(Write(value)).Find(member));
}

constexpr const char* FullMessage =
    R"({"id":"m1","module":"haulvane","to":{"address":"a@b.c","name":null},"subject":"S","body":"B",)"
    R"("channelId":"smtp-1","state":1,"acceptedAt":"2024-05-01T10:00:00\u002B02:00",)"
    R"("policy":{"maxAttempts":3,"retryAfter":"00:05:00","deduplicateWithinWindow":true,)"
    R"("signWithDkim":true,"sandbox":false,"quiet":{"from":"22:00:00","to":"06:00:00"}},)"
    R"("returnPathTag":null,"resolvedAt":"2024-05-01T08:00:01\u002B00:00","attempts":2,"lastResponse":"250 OK",)"
    R"("retryBase":0,"resends":[{"at":"2024-05-01T09:00:00\u002B00:00","by":"ana"}],)"
    R"("resendRefusal":"A delivered message is not resent; send a new one","latency":"00:00:01"})";

TEST(CommunicationsWire, AMessageTravelsWithEveryMemberInOrder) {
  const Message message = Read<Message>(FullMessage);
  EXPECT_EQ(message.State, MessageState::Delivered);
  EXPECT_EQ(message.Policy.Quiet->From, base::TimeOnly(22, 0));
  ASSERT_TRUE(message.Resends);
  EXPECT_EQ(message.Resends->at(0).By, "ana");
  EXPECT_EQ(Write(message), FullMessage);
}

TEST(CommunicationsWire, DefaultsAndMissingMembers) {
  EXPECT_EQ(Write(MessageQuery{}), R"({"state":null,"module":null,"search":null,"take":100})");
  // A query lacking its take keeps the starting value of 100, while the settings further down read
  // a missing number as zero.
  EXPECT_EQ(Read<MessageQuery>("{}"), MessageQuery{});
  EXPECT_EQ(Read<MessageQuery>(R"({"take":5,"state":3})"), (MessageQuery{MessageState::Failed, {}, {}, 5}));

  const Recipient recipient = Read<Recipient>(R"({"address":"a@b.c"})");
  EXPECT_EQ(recipient.Name, std::nullopt);
  const auto outgoing =
      Read<OutgoingMessage>(R"({"module":"m","to":{"address":"a@b.c"},"subject":"","body":""})");
  EXPECT_EQ(outgoing.ReturnPathTag, std::nullopt);
  EXPECT_EQ(outgoing.ChannelId, std::nullopt);

  // A settings document takes every member from the document: what it lacks reads as zero, not as the
  // starting values of a new record.
  const auto settings = Read<CommunicationsSettings>(
      R"({"maxAttempts":5,"retryAfter":"00:10:00","deduplicate":true,"signWithDkim":true})");
  EXPECT_EQ(settings.RatePerMinute, 0);
  EXPECT_EQ(settings.MaxAttempts, 5);
  const auto empty = Read<CommunicationsSettings>("{}");
  EXPECT_EQ(empty.MaxAttempts, 0);
  EXPECT_EQ(empty.RetryAfter, base::TimeSpan());
  EXPECT_FALSE(empty.Deduplicate);
  EXPECT_FALSE(empty.SignWithDkim);

  // Lists the document lacks or gives as null are no lists; an empty one stays an empty one.
  const auto bare = Read<Message>(R"({"id":"m1"})");
  // Having no list is a state of its own, so Resends must be tested before it is used. A message
  // made in code starts with an empty list instead, which is written as [].
  EXPECT_FALSE(bare.Resends);
  // An instant the document lacks reads as the first moment of year 1, but one given as null is
  // refused, as ValueForms checks.
  EXPECT_EQ(bare.AcceptedAt.ToIsoString(), "0001-01-01T00:00:00+00:00");
  EXPECT_FALSE(Read<Message>(R"({"resends":null})").Resends);
  Message none;
  EXPECT_NE(Write(none).find(R"("resends":[],)"), std::string::npos);
  EXPECT_FALSE(Read<Channel>(R"({"id":"c1"})").Throughput);

  // Text and records that never hold null read a null as empty rather than failing the whole reply.
  const auto nulls = Read<Message>(R"({"id":null,"subject":null,"to":null,"policy":null})");
  EXPECT_EQ(nulls.Id, "");
  EXPECT_EQ(nulls.To, Recipient{});
  EXPECT_EQ(nulls.Policy, SendPolicy{});
}

TEST(CommunicationsWire, ChannelsWriteTheirDerivedFlagAndIgnoreIt) {
  const Channel channel{.Id = "c1", .Name = "Mail", .Transport = "smtp", .Enabled = true};
  EXPECT_EQ(Write(channel),
            R"({"id":"c1","name":"Mail","transport":"smtp","enabled":true,"pausedReason":null,)"
            R"("acceptedPerMinute":0,"throughput":[],"isSending":true})");
  // isSending is worked out from the channel's other members, so a value in the document has no
  // say: true beside a disabled channel is dropped, and the result equals a channel read without
  // it.
  const auto contradicting = Read<Channel>(R"({"id":"c1","enabled":false,"isSending":true})");
  EXPECT_FALSE(contradicting.IsSending());
  EXPECT_EQ(contradicting, Read<Channel>(R"({"id":"c1","enabled":false})"));
  // Names match exactly: "Id" is an unknown member, skipped with its value.
  EXPECT_EQ(Read<Channel>(R"({"Id":"c1","name":"Mail","ID":{"x":[1]}})").Id, "");
}

TEST(CommunicationsWire, EnumerationsTravelAsNumbers) {
  EXPECT_EQ(Read<Message>(R"({"state":2})").State, MessageState::Bounced);
  // A number without a name is kept and written back unchanged, so a state added by the other side
  // survives the round trip. Code that switches on a state has to expect such values.
  EXPECT_EQ(Read<Message>(R"({"state":9})").State, static_cast<MessageState>(9));
  EXPECT_EQ(Written(Read<Message>(R"({"state":9})"), "state"), "9");
  EXPECT_EQ(Written(Read<Inbound>(R"({"afterFetch":7,"encryption":2})"), "afterFetch"), "7");
  // Names and numbers in quotes are refused, as are fractions and null. The tools accept a state
  // by name, but the wire does not.
  for (const char* bad :
       {R"({"state":"Bounced"})", R"({"state":"2"})", R"({"state":2.5})", R"({"state":null})"})
    EXPECT_THROW(Read<Message>(bad), base::JsonException) << bad;
}

TEST(CommunicationsWire, ValueForms) {
  SendPolicy policy;
  struct Duration {
    base::TimeSpan value;
    const char* text;
  };
  // The text is built from the total length, so 90 seconds become 00:01:30. Whole days go in front
  // with a dot, a fraction has seven digits and appears only when there is one, and a negative
  // duration starts with a minus sign.
  for (const Duration& d :
       {Duration{base::TimeSpan(0, 5, 0), "\"00:05:00\""}, Duration{base::TimeSpan(0, 0, 90), "\"00:01:30\""},
        Duration{base::TimeSpan(1, 0, 0, 0), "\"1.00:00:00\""},
        Duration{base::TimeSpan(1, 0, 0, 0, 500), "\"1.00:00:00.5000000\""},
        Duration{-base::TimeSpan(0, 0, 1), "\"-00:00:01\""}}) {
    policy.RetryAfter = d.value;
    EXPECT_EQ(Written(policy, "retryAfter"), d.text);
    EXPECT_EQ(Read<SendPolicy>(Write(policy)).RetryAfter, d.value) << d.text;
  }
  policy.Quiet = QuietHours{base::TimeOnly(22, 0), base::TimeOnly(6, 30)};
  EXPECT_EQ(Written(policy, "quiet"), R"({"from":"22:00:00","to":"06:30:00"})");

  const base::DateTimeOffset utc(2024, 5, 1, 8, 30, 0, base::TimeSpan());
  // 08:30 UTC moved to +02:00 reads 10:30, and the added 250 ms are written as .25: instants drop
  // trailing zeros, whereas durations keep all seven digits.
  const base::DateTimeOffset later =
      utc.ToOffset(base::TimeSpan(2, 0, 0)) + base::TimeSpan::FromMilliseconds(250);
  EXPECT_EQ(Written(Resend{utc, "a"}, "at"), "\"2024-05-01T08:30:00\\u002B00:00\"");
  EXPECT_EQ(Json().Parse(Write(Resend{later, "a"})).Find("at")->GetString(), "2024-05-01T10:30:00.25+02:00");
  const Resend zulu = Read<Resend>(R"({"at":"2024-05-01T08:30:00Z","by":"a"})");
  EXPECT_TRUE(zulu.At.EqualsExact(utc));

  // Integers are whole 32-bit literals; numbers are any JSON number.
  EXPECT_EQ(Read<Attempt>(R"({"number":-2147483648})").Number, std::numeric_limits<std::int32_t>::min());
  // 1e2 is refused although it equals 100, because an integer may not carry an exponent.
  // 2147483648 is one more than 32 bits can hold.
  for (const char* bad : {R"({"number":1.5})", R"({"number":1e2})", R"({"number":"3"})",
                          R"({"number":2147483648})", R"({"number":null})", R"({"number":true})"})
    EXPECT_THROW(Read<Attempt>(bad), base::JsonException) << bad;
  EXPECT_EQ(Read<Channel>(R"({"acceptedPerMinute":1.25e1})").AcceptedPerMinute, 12.5);

  // Never null: flags, instants, durations, times of day and the secret reference.
  for (const char* bad : {R"({"enabled":null})", R"({"acceptedPerMinute":null})"})
    EXPECT_THROW(Read<Channel>(bad), base::JsonException) << bad;
  EXPECT_THROW(Read<Message>(R"({"acceptedAt":null})"), base::JsonException);
  // An instant needs the T between date and time; a blank there, with the seconds missing too, is
  // refused.
  EXPECT_THROW(Read<Message>(R"({"acceptedAt":"2024-05-01 08:30"})"), base::JsonException);
  EXPECT_THROW(Read<Attempt>(R"({"latency":null})"), base::JsonException);
  // A time of day needs two digits for the hour and its seconds: 09:30:00, not 9:30.
  EXPECT_THROW(Read<QuietHours>(R"({"from":"9:30"})"), base::JsonException);
  EXPECT_THROW(Read<Outbound>(R"({"secret":null})"), base::JsonException);
  EXPECT_THROW(Read<Channel>(R"([])"), base::JsonException);
  EXPECT_THROW(Read<Channel>(R"({"id":"c1")"), base::JsonException);
}

TEST(CommunicationsWire, NullElementsAndSecrets) {
  const auto test = Read<ConnectionTestResult>(R"({"passed":true,"lines":["EHLO",null,"250"]})");
  ASSERT_TRUE(test.Lines);
  // A null line keeps its place as an empty optional, so the lines after it do not move up, and it
  // is written back as null.
  EXPECT_EQ(test.Lines->at(1), std::nullopt);
  EXPECT_EQ(Written(test, "lines"), R"(["EHLO",null,"250"])");

  EXPECT_EQ(Written(Outbound{}, "secret"), R"({"key":"","isSet":false})");
  Outbound keyed;
  keyed.Secret = {"smtp/password"};
  EXPECT_EQ(Written(keyed, "secret"), R"({"key":"smtp/password","isSet":true})");
  // isSet is written from the key and ignored when read. Without a key, a true isSet still gives
  // an empty reference, and a key with a false isSet still counts.
  EXPECT_EQ(Read<Outbound>(R"({"secret":{"isSet":true}})").Secret, SecretRef{});
  EXPECT_EQ(Read<Outbound>(R"({"secret":{"key":"k","isSet":false}})").Secret, SecretRef{"k"});

  EXPECT_EQ(Read<SecretHint>(R"({"lastFour":null,"setAt":"2024-05-01T08:30:00Z"})").LastFour(), std::nullopt);
  EXPECT_EQ(Read<SecretHint>(R"({"lastFour":"9f2a"})").LastFour(), "9f2a");
  // Three and five characters fail on either side of the required four. The third case shows that
  // the same ArgumentException comes through from a hint nested inside a connection, without being
  // wrapped in a JsonException.
  for (const char* bad :
       {R"({"lastFour":"abc"})", R"({"lastFour":"abcde"})", R"({"out":{"secretHint":{"lastFour":"abc"}}})"}) {
    try {
      // Of the three texts, just the nested one contains "out", which is how the loop picks the
      // type to read.
      if (std::string_view(bad).find("out") != std::string_view::npos)
        Read<ChannelConnection>(bad);
      else
        Read<SecretHint>(bad);
      ADD_FAILURE() << bad;
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "lastFour") << bad;
      // rfind with position 0 looks at the start of the text alone, so this compares the beginning
      // and leaves open what follows.
      EXPECT_EQ(e.Message().rfind("A secret hint is exactly four characters, or none.", 0), 0u)
          << e.Message();
    }
  }
}

TEST(CommunicationsWire, NonFiniteNumbersCannotBeWritten) {
  // JSON has no notation for NaN or the infinities, so writing has to fail rather than produce a
  // document no reader accepts. Each value is tried as a single number and then as the second
  // element of a list, behind a valid one.
  for (double bad :
       {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    Channel rate{.Id = "c1"};
    rate.AcceptedPerMinute = bad;
    EXPECT_THROW(Write(rate), base::ArgumentException);
    Channel throughput{.Id = "c1"};
    throughput.Throughput = base::wire::MakeList<double>({1, bad});
    EXPECT_THROW(Write(throughput), base::ArgumentException);
  }
  EXPECT_EQ(Written(Channel{.AcceptedPerMinute = 12.75}, "acceptedPerMinute"), "12.75");
  // 4 bounced out of 16 accepted is 0.25. With nothing accepted there is no rate, and null is
  // written instead of the result of a division by zero.
  EXPECT_EQ(Written(ModuleReport{.Accepted = 16, .Bounced = 4}, "bounceRate"), "0.25");
  EXPECT_EQ(Written(ModuleReport{}, "bounceRate"), "null");
}

}  // namespace
}  // namespace modules::communications
