/*
 * Drives the relay clients against a fake install. A test sets a reply for a module, port and
 * method with OnCall, calls a client, and checks the value read or the exception thrown, in places
 * along with the request text that was sent. Beyond plain calls it covers replies without a value,
 * refusals that become exceptions, a type the serialiser does not know, and the registrations that
 * put the clients and the services above them into a service collection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "base/http/HttpClient.h"
#include "modules/communications/contracts/ChannelCommandsRelayClient.h"
#include "modules/communications/contracts/ChannelStoreRelayClient.h"
#include "modules/communications/contracts/MessageCommandsRelayClient.h"
#include "modules/communications/contracts/MessageStoreRelayClient.h"
#include "modules/communications/contracts/RelayTypes.h"
#include "modules/communications/contracts/ReplyStoreRelayClient.h"
#include "modules/communications/contracts/SettingsCommandsRelayClient.h"
#include "modules/communications/contracts/SettingsStoreRelayClient.h"
#include "modules/communications/services/CommunicationsClientRegistration.h"
#include "modules/communications/services/CommunicationsRelayRegistration.h"
#include "modules/communications/services/CommunicationsViewRegistration.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "support/FakeInstall.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::communications {
namespace {

using test_support::FakeInstall;
using test_support::Reply;

using Install = test_support::RelayOverFakeInstall;

// Builds the whole request as text, so the order of its members is checked as well as their
// values. args goes in as it stands and must already be JSON; the other parts are put between
// quotes without escaping, so they must not hold quotes or backslashes.
std::string Call(const char* port, const char* method, const char* args, const char* contract) {
  return std::string(R"({"module":"communications","port":")") + port + R"(","method":")" + method +
         R"(","environment":"prod","args":)" + args + R"(,"contract":")" + contract + R"("})";
}

TEST(CommunicationsRelayClients, EveryOperationSendsItsCallAndReadsItsReply) {
  Install at;
  MessageCommandsRelayClient messages(at.relay);
  ChannelCommandsRelayClient channels(at.relay);
  SettingsCommandsRelayClient settingsCommands(at.relay);
  MessageStoreRelayClient log(at.relay);
  SettingsStoreRelayClient settingsStore(at.relay);
  ChannelStoreRelayClient channelStore(at.relay);

  // One row is one operation. value is the bare JSON of the answer, wrapped into a reply by the
  // loop; invoke makes the call and turns its result into a string, so that operations with
  // different return types fit one table; args and contract are what the request must carry. The
  // text invoke should return stands in the separate array read.
  struct Case {
    const char* port;
    const char* method;
    const char* value;
    std::function<std::string()> invoke;  // what was read, in a word
    const char* args;
    const char* contract;
  };
  const base::DateTimeOffset since(2024, 5, 1, 0, 0, 0, base::TimeSpan(2, 0, 0));
  // The recipient's missing name, the return path tag and the channel id are unset, and the
  // expected args show them written as null, not left out.
  OutgoingMessage outgoing{.Module = "haulvane", .To = {"a@b.c", std::nullopt}, .Subject = "S", .Body = "B"};
  CommunicationsSettings settings;
  // Differs from a new settings object, so the request cannot match by sending plain defaults.
  settings.Sandbox = true;
  // The lambdas hold the clients, outgoing, settings and since by reference and run later in the
  // loop, so those must stay declared in this scope, ahead of the table.
  const Case cases[] = {
      {"IMessageCommands", "DispatchAsync", R"({"id":"m9","state":0})",
       [&] { return messages.DispatchAsync(outgoing, {}).Result()->Id; },
       R"({"message":{"module":"haulvane","to":{"address":"a@b.c","name":null},"subject":"S","body":"B",)"
       R"("returnPathTag":null,"channelId":null}})",
       "56418bc2895e151d"},
      {"IMessageCommands", "ResendAsync", R"({"refusal":"Too soon","queued":true})",
       [&] { return *messages.ResendAsync("m9", {}).Result()->Notice(); }, R"({"messageId":"m9"})",
       "6525812bfa280a50"},
      {"IChannelCommands", "SetEnabledAsync", R"({"id":"c1","enabled":false})",
       [&] { return channels.SetEnabledAsync("c1", false, {}).Result()->ToString(); },
       R"({"channelId":"c1","enabled":false})", "59c4ead118a1e5bc"},
      {"ISettingsCommands", "SaveAsync", R"({"saved":true,"errors":[]})",
       [&] { return std::to_string(settingsCommands.SaveAsync(settings, {}).Result()->Saved); },
       R"({"settings":{"maxAttempts":3,"retryAfter":"00:05:00","ratePerMinute":120,"deduplicate":true,)"
       R"("signWithDkim":true,"sandbox":true,"dailyDigest":false,"hardFailOnFirstBounce":false,"quiet":null}})",
       "e51ee4363fc65cb9"},
      {"IMessageStore", "ListAsync", R"([{"id":"m1"},{"id":"m2"}])",
       [&] { return log.ListAsync(MessageQuery{.Search = "x"}, {}).Result()->at(1).Id; },
       R"({"query":{"state":null,"module":null,"search":"x","take":100}})", "7a7f26d5330b673a"},
      {"IMessageStore", "AttemptsAsync", R"([{"messageId":"m1","number":2}])",
       [&] { return std::to_string(log.AttemptsAsync("m1", {}).Result()->at(0).Number); },
       R"({"messageId":"m1"})", "7772dd958702b296"},
      {"IMessageStore", "ReportAsync", R"([{"module":"haulvane","accepted":4,"bounced":1}])",
       [&] { return std::to_string(*log.ReportAsync(since, {}).Result()->at(0).BounceRate()); },
       R"({"since":"2024-05-01T00:00:00\u002B02:00"})", "b7d103b2216e2b77"},
      {"ISettingsStore", "GetAsync", R"({"ratePerMinute":60})",
       [&] { return std::to_string(settingsStore.GetAsync({}).Result()->RatePerMinute); }, "{}",
       "2b2b2e767927e493"},
      {"IChannelStore", "ListAsync", R"([{"id":"c2"}])",
       [&] { return channelStore.ListAsync({}).Result()->at(0).Id; }, "{}", "ae99646543fa3e61"},
  };
  // Entry i belongs to cases[i], so a new operation needs an entry in both arrays at the same
  // place. to_string turns true into 1 and the bounce rate 1 / 4 into 0.250000. The channel shows
  // what members absent from the reply become: empty text, a count of 0, and a Throughput that
  // prints as nothing, where a channel built in code prints List<Double>.
  const char* read[] = {"m9",
                        "Too soon",
                        "Channel { Id = c1, Name = , Transport = , Enabled = False, "
                        "PausedReason = , AcceptedPerMinute = 0, Throughput = , "
                        "IsSending = False }",
                        "1",
                        "m2",
                        "2",
                        "0.250000",
                        "60",
                        "c2"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The answer travels inside an object under "value", so the row's JSON is wrapped here.
    at.install.OnCall("communications", c.port, c.method,
                      Reply{200, std::string(R"({"value":)") + c.value + "}"});
    // The call has to come first, since LastCall on the next line looks at the request it made.
    // Port and method go into the message because the rows share this line.
    EXPECT_EQ(c.invoke(), read[i]) << c.port << "." << c.method;
    EXPECT_EQ(at.LastCall(), Call(c.port, c.method, c.args, c.contract));
  }
}

TEST(CommunicationsRelayClients, RepliesWithoutAValueGiveNothing) {
  Install at;
  // A missing value and an explicit null read the same: a null list from ListAsync, nullopt where
  // one record is expected. Neither is an error.
  for (const char* body : {"{}", R"({"value":null})"}) {
    at.install.OnCall("communications", "IMessageStore", "ListAsync", Reply{200, body});
    at.install.OnCall("communications", "ISettingsStore", "GetAsync", Reply{200, body});
    at.install.OnCall("communications", "IMessageCommands", "ResendAsync", Reply{200, body});
    EXPECT_EQ(MessageStoreRelayClient(at.relay).ListAsync({}, {}).Result(), nullptr) << body;
    EXPECT_EQ(SettingsStoreRelayClient(at.relay).GetAsync({}).Result(), std::nullopt) << body;
    EXPECT_EQ(MessageCommandsRelayClient(at.relay).ResendAsync("m1", {}).Result(), std::nullopt) << body;
  }
  // An empty list is an answer and comes back as a list with no items, not as null. Callers
  // therefore check the pointer before they ask for the size.
  at.install.OnCall("communications", "IMessageStore", "ListAsync", Reply{200, R"({"value":[]})"});
  auto empty = MessageStoreRelayClient(at.relay).ListAsync({}, {}).Result();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // A value that does not read fails the call with the reader's error.
  at.install.OnCall("communications", "IMessageStore", "ListAsync",
                    Reply{200, R"({"value":[{"state":"Queued"}]})"});
  // A state travels as a number, as in the "state":0 of the dispatch reply earlier, so the name
  // Queued cannot be read. The error comes out when the result is taken.
  EXPECT_THROW(MessageStoreRelayClient(at.relay).ListAsync({}, {}).Result(), base::JsonException);
}

TEST(CommunicationsRelayClients, OnlyChannelCommandsDeclareKeyNotFound) {
  Install at;
  // The refusal comes with status 200, so it is the fault in the body, not the status, that makes
  // the call fail. The type inside the fault decides which exception the client may turn it into.
  auto refused = [](const char* message) {
    return Reply{200, std::string(R"({"fault":{"code":"refused","message":")") + message +
                          R"(","type":"System.Collections.Generic.KeyNotFoundException"}})"};
  };
  at.install.OnCall("communications", "IChannelCommands", "SetEnabledAsync", refused("No channel 'c9'."));
  try {
    ChannelCommandsRelayClient(at.relay).SetEnabledAsync("c9", true, {}).Result();
    ADD_FAILURE() << "no exception";
  } catch (const base::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "No channel 'c9'.");
  }
  // An empty message gives way to the exception's own standard text, so the caller does not get a
  // blank one.
  at.install.OnCall("communications", "IChannelCommands", "SetEnabledAsync", refused(""));
  try {
    ChannelCommandsRelayClient(at.relay).SetEnabledAsync("c9", true, {}).Result();
    ADD_FAILURE() << "no exception";
  } catch (const base::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "The given key was not present in the dictionary.");
  }

  // The very same fault from a port that does not declare this exception stays a RelayException,
  // and its message is the code, a colon and the fault's message.
  at.install.OnCall("communications", "IMessageStore", "AttemptsAsync", refused("No message 'm9'."));
  try {
    MessageStoreRelayClient(at.relay).AttemptsAsync("m9", {}).Result();
    ADD_FAILURE() << "no exception";
  } catch (const application::RelayException& e) {
    EXPECT_EQ(e.Message(), "refused: No message 'm9'.");
  }

  // Only the exact type name maps; any other refusal stays a relay exception.
  const application::RelayFault other{"refused", "Nope.", "System.KeyNotFoundException", std::nullopt};
  // MapDeclared gives back an empty result when it has no exception for the fault. The type here
  // lacks the Collections.Generic part, and a near match is not enough.
  EXPECT_FALSE(ChannelCommandsRelayClient::MapDeclared(other));
  // This fault names no type; its code alone leads to the not permitted exception.
  at.install.OnCall("communications", "IChannelCommands", "SetEnabledAsync",
                    Reply{200, R"({"fault":{"code":"not_permitted","message":"Admins only."}})"});
  EXPECT_THROW(ChannelCommandsRelayClient(at.relay).SetEnabledAsync("c1", true, {}).Result(),
               application::RelayNotPermittedException);
}

// Stands in for a record the serialiser was never told about.
struct Undeclared {
  bool operator==(const Undeclared&) const = default;
};

TEST(CommunicationsRelayClients, ATypeTheSerialiserLacksFailsBeforeAnyCall) {
  try {
    // Building the list of types is already the check, and no relay exists in this test that could
    // send anything. Message is known to the serialiser, so the failure has to name Undeclared.
    RelayTypes<Message, Undeclared> types;
    ADD_FAILURE() << "no exception";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.Message()).rfind("CommunicationsRelayJson has no metadata for Undeclared", 0), 0u)
        << e.Message();
  }
}

TEST(CommunicationsRelayClients, RegistrationAddsEveryPortInOrder) {
  Install at;
  base::ServiceCollection services;
  // The null relay is refused before the first port is added, so a failed call leaves the
  // collection empty instead of half filled.
  EXPECT_THROW(CommunicationsRelayRegistration::AddRelayedCommunicationsPorts(services, nullptr),
               base::ArgumentNullException);
  EXPECT_TRUE(services.Descriptors().empty());
  EXPECT_THROW(MessageStoreRelayClient(nullptr), base::ArgumentNullException);

  // The same collection comes back by reference, so registrations can be chained.
  auto& returned = CommunicationsRelayRegistration::AddRelayedCommunicationsPorts(services, at.relay);
  EXPECT_EQ(&returned, &services);
  // Registering twice adds the ports again instead of skipping them: 7 and 7 make 14, and order[i
  // % 7] expects the second round in the same order as the first.
  CommunicationsRelayRegistration::AddRelayedCommunicationsPorts(services, at.relay);
  const std::type_index order[] = {
      typeid(IChannelStore), typeid(IChannelCommands), typeid(IMessageCommands), typeid(ISettingsCommands),
      typeid(IMessageStore), typeid(IReplyStore),      typeid(ISettingsStore)};
  ASSERT_EQ(services.Descriptors().size(), 14u);
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(services.Descriptors()[i].ServiceType, order[i % 7]) << i;
  EXPECT_TRUE(services.IsReadyInstance<IMessageStore>());

  auto provider = services.BuildServiceProvider();
  // Both registrations can be resolved, so asking for all the stores gives two.
  EXPECT_EQ(provider->GetServices<IMessageStore>().size(), 2u);
  // The casts show that the interfaces resolve to the relay clients themselves.
  EXPECT_TRUE(std::dynamic_pointer_cast<ReplyStoreRelayClient>(provider->GetService<IReplyStore>()));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<ChannelCommandsRelayClient>(provider->GetService<IChannelCommands>()));
}

TEST(CommunicationsRelayClients, TheClientRegistrationComposesWorkingServices) {
  Install at;
  base::ServiceCollection services;
  // As with the ports, a null relay must leave nothing behind in the collection.
  EXPECT_THROW(CommunicationsClientRegistration::AddCommunicationsClient(services, nullptr),
               base::ArgumentNullException);
  EXPECT_TRUE(services.Descriptors().empty());
  CommunicationsClientRegistration::AddCommunicationsClient(services, at.relay);
  const std::size_t once = services.Descriptors().size();
  // Seven ports plus the four view services.
  EXPECT_EQ(once, 7u + 4u);
  // Unlike the ports, the view services are skipped when they are already there, so a host may
  // call both registrations without getting them twice.
  CommunicationsViewRegistration::AddCommunicationsViews(services);
  EXPECT_EQ(services.Descriptors().size(), once) << "the view services are added once";

  auto provider = services.BuildServiceProvider();
  // These two replies feed all three services below: one message for the log and the overview, and
  // an empty report.
  at.install.OnCall("communications", "IMessageStore", "ListAsync", Reply{200, R"({"value":[{"id":"m1"}]})"});
  at.install.OnCall("communications", "IMessageStore", "ReportAsync", Reply{200, R"({"value":[]})"});
  // The search text is sent trimmed, " a " as "a", and the log service asks for 200 messages where
  // a query left alone asks for 100.
  EXPECT_EQ(provider->GetRequiredService<MessageLogService>()
                ->RosterAsync(std::nullopt, " a ", {})
                .Result()
                ->at(0)
                .Id,
            "m1");
  // The contract text is the one the first test expects for ListAsync although the args differ, so
  // it goes with the operation and not with the values sent.
  EXPECT_EQ(at.LastCall(),
            Call("IMessageStore", "ListAsync",
                 R"({"query":{"state":null,"module":null,"search":"a","take":200}})", "7a7f26d5330b673a"));
  EXPECT_EQ(
      provider->GetRequiredService<OverviewService>()->LoadAsync(Period::Day, {}).Result().Latest->size(),
      1u);
  // No report rows give an empty list of modules, not a null one, so it can be dereferenced.
  EXPECT_TRUE(provider->GetRequiredService<ReportingService>()
                  ->LoadAsync(ReportPeriod::Week, {})
                  .Result()
                  .Modules->empty());
}

}  // namespace
}  // namespace modules::communications
