/*
 * Guards the JSON form of the communications records in two ways. The shared WireRoundTrip suite
 * is run over this module's serialiser context, and the test below parses each written sample and
 * compares its member names, in order, with a table kept by hand. Adding, renaming or moving a
 * member of a record therefore needs the same change in that table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"
#include "support/WireRoundTrip.h"
#include "support/WireSamples.h"

namespace modules::communications {
namespace {

using test_support::WireContextRow;
using test_support::WireRoundTrip;
using test_support::WireSamples;
using test_support::WrittenSample;

// The checks themselves live in the shared suite; this adds one row for it to run on. Default is
// passed as a function, not called, so making the row does not fetch the context.
INSTANTIATE_TEST_SUITE_P(Communications, WireRoundTrip,
                         ::testing::Values(WireContextRow{"communications", &CommunicationsRelayJson::Default,
                                                          50}),
                         WireRoundTrip::Named);

// The members of every record as the install names them, in the order it writes them.
TEST(CommunicationsRoundTrip, RecordsWriteTheInstallsMembersInItsOrder) {
  // Computed members are written as well, after the stored ones: isSending, polls, footer, verdict
  // and bounceRate each close their record.
  const std::map<std::string, std::string> expected = {
      {"Message",
       "id module to subject body channelId state acceptedAt policy returnPathTag resolvedAt attempts "
       "lastResponse retryBase resends resendRefusal latency"},
      {"Recipient", "address name"},
      {"SendPolicy", "maxAttempts retryAfter deduplicateWithinWindow signWithDkim sandbox quiet"},
      {"QuietHours", "from to"},
      {"Resend", "at by"},
      {"Attempt", "messageId number at outcome response latency"},
      {"MessageQuery", "state module search take"},
      {"OutgoingMessage", "module to subject body returnPathTag channelId"},
      {"ResendOutcome", "message refusal pausedChannel queued notice"},
      {"Reply", "id module inReplyTo from subject body at isShared"},
      {"Suppression", "address reason at sourceMessageId"},
      {"Channel", "id name transport enabled pausedReason acceptedPerMinute throughput isSending"},
      {"ChannelConnection", "channelId out in routing"},
      {"Outbound",
       "host port encryption user secret authMechanism envelopeFrom maxConnections ratePerMinute requireTls "
       "secretHint"},
      {"Inbound", "protocol host port encryption mailbox secret folder poll afterFetch secretHint polls"},
      {"SecretRef", "key isSet"},
      {"SecretHint", "lastFour setAt"},
      {"RoutingRule", "tag module order"},
      {"ConnectionSaveResult", "saved errors connection footer"},
      {"ConnectionTestResult", "passed at lines error verdict"},
      {"FieldError", "field message"},
      {"CommunicationsSettings",
       "maxAttempts retryAfter ratePerMinute deduplicate signWithDkim sandbox dailyDigest "
       "hardFailOnFirstBounce quiet"},
      {"SettingsSaveResult", "saved errors settings"},
      {"ModuleReport", "module accepted delivered bounced failed medianLatency bounceRate"},
  };
  const base::wire::Context& json = CommunicationsRelayJson::Default();
  std::set<std::string> records, names;
  for (const WrittenSample& written : WireSamples::Written(json)) {
    const base::JsonValue document = json.Parse(written.Json);
    // A sample whose JSON is a list or a bare value has no member names to compare.
    if (document.Kind() != base::JsonValueKind::Object) continue;
    std::string members;
    for (const auto& member : document.Members()) {
      members += (members.empty() ? "" : " ") + member.Name;
      names.insert(member.Name);
    }
    records.insert(written.Type);
    // Stops the test with the record's name when the table lacks it; without this, at() on the
    // next line would throw instead.
    ASSERT_TRUE(expected.contains(written.Type)) << written.Type;
    EXPECT_EQ(members, expected.at(written.Type)) << written.Type;
  }
  // A record with several samples counts once in the set. Each one found is known to be in the
  // table, so equal sizes mean that no table entry went without a sample.
  EXPECT_EQ(records.size(), expected.size());
  // Counts distinct names over all records, so "module" counts once however many records carry it.
  // A new member changes the number only if its name is new everywhere.
  EXPECT_EQ(names.size(), 94u);
}

}  // namespace
}  // namespace modules::communications
