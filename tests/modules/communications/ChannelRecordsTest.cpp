/*
 * Checks the value records of the communications contracts on their own, with no service or relay
 * behind them: what their computed members answer, how they print, when they refuse their input
 * and how a roster is sorted. Where one rule has many inputs the test loops over a table, so a new
 * case is one more row. Printed forms are compared as exact text, so adding, renaming or moving a
 * printed member of a record checked here means changing the expected string too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/communications/contracts/ChannelRules.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/ConnectionSaveResult.h"
#include "modules/communications/contracts/ConnectionTestResult.h"
#include "modules/communications/contracts/ModuleReport.h"

namespace modules::communications {
namespace {

TEST(ChannelRecords, SendingOnlyWhenOnAndNoReasonAtAll) {
  struct Case {
    bool enabled;
    std::optional<std::string> reason;
    bool sending;
  };
  // The reason counts by being present, not by its text: {true, ""} must not send although the
  // reason is empty. Testing the string for emptiness instead would let that row through.
  const Case cases[] = {
      {true, std::nullopt, true},   {true, "", false},       {true, "Quota", false},
      {false, std::nullopt, false}, {false, "Quota", false},
  };
  for (const Case& c : cases) {
    Channel channel{.Id = "c1", .Name = "Mail", .Transport = "smtp", .Enabled = c.enabled};
    channel.PausedReason = c.reason;
    // value_or keeps a missing reason apart from an empty one in the failure text: '(none)'
    // against ''.
    EXPECT_EQ(channel.IsSending(), c.sending) << c.enabled << " '" << c.reason.value_or("(none)") << "'";
  }

  const Channel fresh{.Id = "c1", .Name = "Mail", .Transport = "smtp", .Enabled = true};
  // A channel built in code starts with an empty list rather than a null one, so Throughput can be
  // dereferenced at once.
  ASSERT_TRUE(fresh.Throughput);
  EXPECT_TRUE(fresh.Throughput->empty());
  EXPECT_EQ(fresh.AcceptedPerMinute, 0);
  EXPECT_FALSE(fresh.PausedReason);
  // An unset reason prints as nothing after its equals sign, the list prints as its type instead
  // of its items, and the computed IsSending comes last.
  EXPECT_EQ(fresh.ToString(),
            "Channel { Id = c1, Name = Mail, Transport = smtp, Enabled = True, PausedReason = , "
            "AcceptedPerMinute = 0, Throughput = List<Double>, IsSending = True }");
}

TEST(ChannelRecords, SecretsShowOnlyByReferenceOrHint) {
  EXPECT_EQ(SecretRef{"smtp/password"}.ToString(), "secret:smtp/password");
  EXPECT_TRUE(SecretRef{"smtp/password"}.IsSet());
  EXPECT_EQ(SecretRef{""}.ToString(), "(not set)");
  EXPECT_FALSE(SecretRef{}.IsSet());
  EXPECT_EQ(SecretRef{"k"}, SecretRef{"k"});
  // Keys compare with case, so k and K are two different secrets.
  EXPECT_NE(SecretRef{"k"}, SecretRef{"K"});

  Outbound out{.Host = "smtp.example.com", .Port = 587, .Encryption = Encryption::StartTls, .User = "ops"};
  out.Secret = {"smtp/password"};
  // Secret prints through its own ToString, as a reference to the key. The unset hint leaves two
  // spaces before the closing brace, one from each side of the missing text.
  EXPECT_EQ(out.ToString(),
            "Outbound { Host = smtp.example.com, Port = 587, Encryption = StartTls, User = ops, "
            "Secret = secret:smtp/password, AuthMechanism = , EnvelopeFrom = , MaxConnections = 0, "
            "RatePerMinute = 0, RequireTls = False, SecretHint =  }");

  Inbound in{.Protocol = InboundProtocol::Pop3, .Host = "pop.example.com"};
  EXPECT_FALSE(in.Polls());
  // Cutting at "Secret = " skips the members printed before it. SecretHint does not match that
  // search text, because its name goes on before the equals sign.
  EXPECT_EQ(
      in.ToString().substr(in.ToString().find("Secret = ")),
      "Secret = (not set), Folder = , Poll = 00:00:00, AfterFetch = Move, SecretHint = , Polls = False }");
  // One second is enough to poll. Zero, the starting value, and a negative interval both mean no
  // polling.
  in.Poll = base::TimeSpan(0, 0, 1);
  EXPECT_TRUE(in.Polls());
  in.Poll = base::TimeSpan(0, 0, -5);
  EXPECT_FALSE(in.Polls());
}

TEST(ChannelRecords, SecretHintIsFourCharactersOrNone) {
  const base::DateTimeOffset setAt(2024, 5, 1, 8, 30, 0, base::TimeSpan());
  // Counted in UTF-16 units: a key emoji is two.
  const std::string key = "\xF0\x9F\x94\x91";
  // No hint at all, four letters, two emoji (2 + 2 units) and an emoji with two letters (2 + 1 +
  // 1) are accepted.
  for (const std::optional<std::string>& ok :
       {std::optional<std::string>(), std::optional<std::string>("9f2a"),
        std::optional<std::string>(key + key), std::optional<std::string>(key + "ab")}) {
    const SecretHint hint(ok, setAt);
    EXPECT_EQ(hint.LastFour(), ok);
    EXPECT_EQ(hint.SetAt(), setAt);
  }
  // In units these are 3, 5, 0, 2 + 1 = 3 and 2 + 2 + 1 = 5. The empty string is refused, so a
  // missing hint has to be nullopt.
  for (const std::string& bad :
       {std::string("abc"), std::string("abcde"), std::string(), key + "a", key + key + "a"}) {
    try {
      SecretHint(bad, setAt);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "lastFour");
      // rfind with position 0 matches at the start or nowhere, so text after this sentence does
      // not matter.
      EXPECT_EQ(e.Message().rfind("A secret hint is exactly four characters, or none.", 0), 0u)
          << e.Message();
    }
  }
}

TEST(ChannelRecords, SaveFooterAndTestVerdict) {
  auto saved = [](std::vector<FieldError> errors) {
    // Initialisers run in the order written, so errors is asked whether it is empty before it is
    // moved away. Swapping the two would read a moved-from vector.
    return ConnectionSaveResult{.Saved = errors.empty(), .Errors = base::wire::MakeList(std::move(errors))};
  };
  EXPECT_EQ(saved({}).Footer(), std::nullopt);
  EXPECT_EQ(ConnectionSaveResult{}.Footer(), std::nullopt);
  EXPECT_EQ(saved({{"host", "M"}}).Footer(), "1 field needs fixing before Save \u2014 M");
  // The count covers all the errors, but the message quoted is that of the first: M here, not N or
  // O.
  EXPECT_EQ(saved({{"host", "M"}, {"port", "N"}, {"user", "O"}}).Footer(),
            "3 fields need fixing before Save \u2014 M");
  std::vector<FieldError> many(1200, FieldError{"f", "Too long."});
  // The count has no thousands separator: 1200, not 1,200.
  EXPECT_EQ(saved(many).Footer(), "1200 fields need fixing before Save \u2014 Too long.");

  EXPECT_EQ(ConnectionTestResult{.Passed = false}.Verdict(), "Failed");
  EXPECT_EQ(ConnectionTestResult{.Passed = true}.Verdict(), "Passed");
}

TEST(ChannelRecords, RosterSortsByNameIgnoringCaseThenById) {
  auto channel = [](const char* id, const char* name) {
    return Channel{.Id = id, .Name = name, .Transport = "smtp", .Enabled = true};
  };
  auto ids = [](const base::wire::List<Channel>& channels) {
    std::string text;
    // Printing the name beside the id shows that the sort ignores case without changing the name
    // itself.
    for (const Channel& c : *channels) text += (text.empty() ? "" : " ") + c.Id + ":" + c.Name;
    return text;
  };
  struct Case {
    std::vector<Channel> input;
    const char* order;
  };
  // In the first row Alpha and alpha tie once case is ignored, so the ids decide: c1, then c2,
  // with beta last.
  const Case cases[] = {
      {{channel("c3", "beta"), channel("c2", "Alpha"), channel("c1", "alpha")}, "c1:alpha c2:Alpha c3:beta"},
      {{}, ""},
      // Equal in both keys: input order stays.
      {{channel("x", "Mail"), channel("y", "mail"), channel("x", "MAIL")}, "x:Mail x:MAIL y:mail"},
      // Ids compare with case: "B" sorts before "a".
      {{channel("a", "m"), channel("B", "M")}, "B:M a:m"},
      // By UTF-16 units after upper-casing: "é" (U+00C9 once upper) after "z"; an astral letter before
      // U+FF21, where UTF-8 byte order would put it after.
      {{channel("1", "\xC3\xA9"), channel("2", "z"), channel("3", "\xF0\x90\x90\x80"),
        channel("4", "\xEF\xBC\xA1")},
       "2:z 1:\xC3\xA9 3:\xF0\x90\x90\x80 4:\xEF\xBC\xA1"},
  };
  for (const Case& c : cases) {
    // Copied before the call, so that sorting the caller's own vector in place would show up
    // below.
    const std::vector<Channel> before = c.input;
    const auto roster = ChannelRules::Roster(c.input);
    EXPECT_EQ(ids(roster), c.order);
    EXPECT_EQ(c.input, before) << "the input is left as it was";
  }
}

TEST(SettingsRecords, NewSettingsHoldTheStandardPolicy) {
  const CommunicationsSettings settings;
  EXPECT_EQ(settings.MaxAttempts, 3);
  EXPECT_EQ(settings.RetryAfter, base::TimeSpan(0, 5, 0));
  EXPECT_EQ(settings.RatePerMinute, 120);
  EXPECT_TRUE(settings.Deduplicate);
  EXPECT_TRUE(settings.SignWithDkim);
  EXPECT_FALSE(settings.Sandbox);
  EXPECT_FALSE(settings.DailyDigest);
  EXPECT_FALSE(settings.HardFailOnFirstBounce);
  EXPECT_FALSE(settings.Quiet);

  // Default hands out one shared object, so its address stays the same from call to call.
  EXPECT_EQ(&SendPolicy::Default(), &SendPolicy::Default());
  // This is a copy. Setting Quiet on it must leave the shared default as it was, which the
  // inequality below relies on.
  SendPolicy policy = SendPolicy::Default();
  EXPECT_EQ(policy, SendPolicy::Default());
  policy.Quiet = QuietHours{base::TimeOnly(22, 0), base::TimeOnly(6, 0)};
  EXPECT_NE(policy, SendPolicy::Default());
  EXPECT_EQ(policy.ToString(),
            "SendPolicy { MaxAttempts = 3, RetryAfter = 00:05:00, DeduplicateWithinWindow = True, "
            "SignWithDkim = True, Sandbox = False, Quiet = QuietHours { From = 22:00, To = 06:00 } }");
}

TEST(ReportRecords, BounceRateOnlyWhenSomethingWasAccepted) {
  const ModuleReport some{.Module = "haulvane", .Accepted = 16, .Delivered = 11, .Bounced = 4, .Failed = 1};
  // 4 bounced of 16 accepted is 0.25, a value a double holds exactly, so plain equality works.
  // Dividing by delivered plus bounced, 15, would give another number.
  EXPECT_EQ(some.BounceRate(), 0.25);
  EXPECT_EQ(some.ToString(),
            "ModuleReport { Module = haulvane, Accepted = 16, Delivered = 11, Bounced = 4, Failed = 1, "
            "MedianLatency = , BounceRate = 0.25 }");
  // With nothing accepted there is no rate, even though 2 bounced, so callers must be ready for
  // nullopt.
  const ModuleReport none{.Module = "monitor", .Bounced = 2};
  EXPECT_EQ(none.BounceRate(), std::nullopt);
  EXPECT_EQ(none.ToString().substr(none.ToString().find("MedianLatency")),
            "MedianLatency = , BounceRate =  }");
}

}  // namespace
}  // namespace modules::communications
