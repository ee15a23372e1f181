/*
 * Drives the Monitor client ports against a fake relay, so no server is needed. A test scripts an
 * answer or a fault for a port and method, calls the port through the service provider, and then
 * checks the parsed result, the recorded call or the exception. The script has to be in place
 * before the call, and LastCall has to be read before another call is made. The last test looks at
 * the registrations themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "application/relay/RelayException.h"
#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "modules/monitor/contracts/FaultRefusedException.h"
#include "modules/monitor/contracts/IAlertThresholdStore.h"
#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultIngest.h"
#include "modules/monitor/contracts/IFaultRetention.h"
#include "modules/monitor/contracts/IFaultStore.h"
#include "modules/monitor/contracts/IMonitorSettingsCommands.h"
#include "modules/monitor/services/MonitorClientRegistration.h"
#include "modules/monitor/support/MonitorInstall.h"

namespace modules::monitor {
namespace {

// An absent member becomes "(missing)", so a failed comparison shows that text instead of
// dereferencing a null pointer.
std::string Text(const base::JsonValue* value) {
  return value ? base::JsonWriter::Serialize(*value) : "(missing)";
}

// Joins the fake relay to a provider holding the client ports. The fake is declared first and so
// is destroyed last, after this struct has let go of its provider.
struct Client {
  monitor_test::MonitorInstall fake;
  std::shared_ptr<base::ServiceProvider> provider;

  Client() {
    base::ServiceCollection services;
    MonitorClientRegistration::AddMonitorClient(services, fake.relay);
    provider = services.BuildServiceProvider();
  }
  // Resolves the port from the provider at each use, so a test can reach the same relay through
  // several interfaces.
  template <class T>
  std::shared_ptr<T> Get() {
    return provider->GetRequiredService<T>();
  }
};

// The offset is zero, so the expected arguments write it as 2026-12-15T12:00:00+00:00.
const base::DateTimeOffset Noon(2026, 12, 15, 12, 0, 0, base::TimeSpan());

TEST(MonitorRelayClients, EachOperationSendsItsCallAndReadsItsAnswer) {
  Client client;
  struct Case {
    const char* port;
    const char* method;
    const char* contract;
    const char* answer;
    std::function<void(Client&)> call;
    const char* args;
  };
  // Each row names the port, method and contract expected on the wire, the scripted answer, the
  // call to make and the exact arguments. The port is the one the relay sees, not necessarily the
  // interface called: SetResolvedAsync goes through IFaultStore but is recorded under
  // IFaultCommands. Setters are answered with "null" because they return no value.
  const Case cases[] = {
      {"IFaultStoreReads", "GroupsAsync", "0f136564864f6636", R"([{"fingerprint":"F","count":3},null])",
       [](Client& c) {
         auto groups =
             c.Get<IFaultStoreReads>()->GroupsAsync(FaultQuery{.MinLevel = FaultLevel::Error}, {}).Result();
         ASSERT_EQ(groups->size(), 2u);
         EXPECT_EQ((*groups)[0]->Count, 3);
         // A null element in the answer stays in the list as an empty optional, so callers have to
         // check an entry before reading it.
         EXPECT_FALSE((*groups)[1]);
       },
       R"({"query":{"app":null,"module":null,"minLevel":1,"includeResolved":false,"take":100}})"},
      {"IFaultStoreReads", "OccurrencesAsync", "ad86a81b1c173bc7", R"([{"id":"1","type":"E"}])",
       [](Client& c) {
         auto faults = c.Get<IFaultStoreReads>()->OccurrencesAsync("F", 50, {}).Result();
         ASSERT_EQ(faults->size(), 1u);
         // The answer carries no fingerprint. It is computed from the type, and without a stack
         // trace that is just "E".
         EXPECT_EQ((*faults)[0]->Fingerprint(), "E");
       },
       R"({"fingerprint":"F","take":50})"},
      {"IFaultStoreReads", "AppsAsync", "c52e75368b25eecd", R"(["Quarnix Admin"])",
       [](Client& c) {
         EXPECT_EQ(c.Get<IFaultStoreReads>()->AppsAsync({}).Result()->at(0), "Quarnix Admin");
       },
       "{}"},
      {"IFaultStoreReads", "CountsAsync", "196e24fda51ce613",
       R"({"open":{"critical":1,"error":0,"warning":0}})",
       [](Client& c) {
         // Days and App are not given, so the arguments show their defaults, 7 and null.
         auto counts = c.Get<IFaultStoreReads>()
                           ->CountsAsync(FaultCountsQuery{Noon, Noon, base::DateOnly(2026, 12, 15)}, {})
                           .Result();
         EXPECT_EQ(counts.Open.Worst(), FaultLevel::Critical);
       },
       R"({"query":{"newSince":"2026-12-15T12:00:00+00:00","arrivingSince":"2026-12-15T12:00:00+00:00",)"
       R"("today":"2026-12-15","days":7,"app":null}})"},
      {"IFaultIngest", "IngestAsync", "3565d43ee7854bbc", "null",
       [](Client& c) {
         // Origin, level and context are left unset, yet they are sent as empty strings, 0 and {}.
         // The derived fingerprint is sent too.
         c.Get<IFaultIngest>()
             ->IngestAsync(Fault{.Id = "1", .Type = "E", .Message = "m", .At = Noon}, {})
             .GetResult();
       },
       R"({"fault":{"id":"1","origin":{"app":"","module":"","surface":null},"level":0,"type":"E","message":"m",)"
       R"("stackTrace":null,"at":"2026-12-15T12:00:00+00:00","context":{},"version":null,"fingerprint":"E"}})"},
      {"IFaultCommands", "SetAcknowledgedAsync", "334ce76a8f8793c5", "null",
       [](Client& c) { c.Get<IFaultCommands>()->SetAcknowledgedAsync("F", false, {}).GetResult(); },
       R"({"fingerprint":"F","acknowledged":false})"},
      {"IFaultCommands", "SetResolvedAsync", "155831cc7adae2ed", "null",
       [](Client& c) { c.Get<IFaultStore>()->SetResolvedAsync("F", true, {}).GetResult(); },
       R"({"fingerprint":"F","resolved":true})"},
      {"IMonitorSettingsCommands", "GetRetentionAsync", "578608783ace2a1a", R"("30.00:00:00")",
       [](Client& c) {
         // IFaultRetention is answered by the IMonitorSettingsCommands port. The text
         // "30.00:00:00" is days, then hours, minutes and seconds.
         EXPECT_EQ(c.Get<IFaultRetention>()->GetRetentionAsync({}).Result(), base::TimeSpan::FromDays(30));
       },
       "{}"},
      {"IMonitorSettingsCommands", "SetRetentionAsync", "2f00191a5ecbf0f6", "null",
       [](Client& c) {
         c.Get<IFaultRetention>()->SetRetentionAsync(base::TimeSpan::FromDays(30), {}).GetResult();
       },
       R"({"retention":"30.00:00:00"})"},
  };
  // One client serves all rows, so a row's checks rely on LastCall being the call just made.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    client.fake.Answer(c.port, c.method, c.answer);
    c.call(client);
    const base::JsonValue call = client.fake.LastCall();
    // These checks name the member that differs. The whole-text comparison at the end also fixes
    // the member order: module, port, method, environment, args, contract.
    EXPECT_EQ(Text(call.Find("module")), R"("monitor")");
    EXPECT_EQ(Text(call.Find("port")), std::string("\"") + c.port + "\"");
    EXPECT_EQ(Text(call.Find("method")), std::string("\"") + c.method + "\"");
    EXPECT_EQ(Text(call.Find("contract")), std::string("\"") + c.contract + "\"");
    EXPECT_EQ(Text(call.Find("environment")), R"("prod")");
    // As the relay wrote it: the arguments as the Monitor wire writes them, a date-time's "+" plain.
    EXPECT_EQ(client.fake.install.LastCallText(),
              std::string(R"({"module":"monitor","port":")") + c.port + R"(","method":")" + c.method +
                  R"(","environment":"prod","args":)" + c.args + R"(,"contract":")" + c.contract + R"("})");
  }
}

TEST(MonitorRelayClients, RetentionAnswersAndBadReplies) {
  Client client;
  auto settings = client.Get<IMonitorSettingsCommands>();
  struct Case {
    const char* answer;
    std::optional<base::TimeSpan> retention;
  };
  // A null answer means no retention is set. A lone "7" counts days, while "02:30" is hours and
  // minutes: 2 * 60 + 30 = 150 minutes.
  const Case cases[] = {{"null", std::nullopt},
                        {R"("7")", base::TimeSpan::FromDays(7)},
                        {R"("02:30")", base::TimeSpan::FromMinutes(150)}};
  for (const auto& c : cases) {
    client.fake.Answer("IMonitorSettingsCommands", "GetRetentionAsync", c.answer);
    EXPECT_EQ(settings->GetRetentionAsync({}).Result(), c.retention) << c.answer;
  }
  // A time span has to arrive as a string. The bare number 7 is refused, although "7" in quotes
  // was read above.
  client.fake.Answer("IMonitorSettingsCommands", "GetRetentionAsync", "7");
  EXPECT_THROW(settings->GetRetentionAsync({}).Result(), base::JsonException);
  // The reverse holds for a count: the number 3 is read, but "3" in quotes is refused.
  client.fake.Answer("IFaultStoreReads", "GroupsAsync", R"([{"count":"3"}])");
  EXPECT_THROW(client.Get<IFaultStoreReads>()->GroupsAsync({}, {}).Result(), base::JsonException);
}

TEST(MonitorRelayClients, FaultsBecomeTheirExceptions) {
  Client client;
  // The type name that travels with a refusal. It is matched as text, so it has to stay exactly as
  // the answering side sends it.
  const std::string refused = "Tirsane.Monitor.Application.FaultRefusedException";
  client.fake.Fault("IFaultIngest", "IngestAsync", "refused", "Monitor is full.", refused);
  // A try block is used because the message is checked as well as the type. ADD_FAILURE catches
  // the case where nothing is thrown.
  try {
    client.Get<IFaultIngest>()->IngestAsync(Fault{}, {}).GetResult();
    ADD_FAILURE() << "no exception";
  } catch (const FaultRefusedException& e) {
    EXPECT_EQ(e.Message(), "Monitor is full.");
  }
  // The settings port declares the same refusal as the ingest port, so its refusals also arrive as
  // FaultRefusedException.
  client.fake.Fault("IMonitorSettingsCommands", "SetRetentionAsync", "refused", "No.", refused);
  EXPECT_THROW(client.Get<IMonitorSettingsCommands>()->SetRetentionAsync({}, {}).GetResult(),
               FaultRefusedException);
  // Another type of refusal, or the same type from a port that declares nothing, is the relay's own.
  client.fake.Fault("IFaultIngest", "IngestAsync", "refused", "Other.", "Tirsane.Other.RefusedException");
  EXPECT_THROW(client.Get<IFaultIngest>()->IngestAsync(Fault{}, {}).GetResult(), application::RelayException);
  client.fake.Fault("IFaultStoreReads", "GroupsAsync", "refused", "Monitor is full.", refused);
  try {
    client.Get<IFaultStoreReads>()->GroupsAsync({}, {}).Result();
    ADD_FAILURE() << "no exception";
  } catch (const FaultRefusedException&) {
    ADD_FAILURE() << "the reads port declares no refusal";
  } catch (const application::RelayException& e) {
    // The relay's own exception puts the code before the text: "refused" and "Monitor is full."
    // become "refused: Monitor is full."
    EXPECT_EQ(e.Message(), "refused: Monitor is full.");
  }

  auto commands = client.Get<IFaultCommands>();
  // These faults carry no type name, so the code alone selects the exception: not_permitted,
  // unreachable and contract_mismatch each have their own class.
  client.fake.Fault("IFaultCommands", "SetResolvedAsync", "not_permitted", "No role.");
  EXPECT_THROW(commands->SetResolvedAsync("F", true, {}).GetResult(),
               application::RelayNotPermittedException);
  client.fake.Fault("IFaultCommands", "SetResolvedAsync", "unreachable", "Down.");
  EXPECT_THROW(commands->SetResolvedAsync("F", true, {}).GetResult(), application::RelayUnreachableException);
  client.fake.Fault("IFaultCommands", "SetResolvedAsync", "contract_mismatch", "Old.");
  EXPECT_THROW(commands->SetResolvedAsync("F", true, {}).GetResult(),
               application::RelayContractMismatchException);
}

// Adding the client twice yields two registrations per interface, because AddMonitorClient does
// not look for an earlier one. A caller that wants a single set has to call it once.
TEST(MonitorRelayClients, RegistrationsArePlainAdds) {
  monitor_test::MonitorInstall fake;
  base::ServiceCollection services;
  MonitorClientRegistration::AddMonitorClient(services, fake.relay);
  MonitorClientRegistration::AddMonitorClient(services, fake.relay);
  auto provider = services.BuildServiceProvider();
  EXPECT_EQ(provider->GetServices<IFaultCommands>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IFaultIngest>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IFaultStoreReads>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IMonitorSettingsCommands>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IFaultStore>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IFaultRetention>().size(), 2u);
  EXPECT_EQ(provider->GetServices<IAlertThresholdStore>().size(), 2u);
  // Separate adapters for the retention and the threshold.
  EXPECT_NE(dynamic_cast<const void*>(provider->GetRequiredService<IFaultRetention>().get()),
            dynamic_cast<const void*>(provider->GetRequiredService<IAlertThresholdStore>().get()));
  // With several registrations, asking for a single service returns the last one added.
  EXPECT_EQ(provider->GetServices<IFaultIngest>().back(), provider->GetRequiredService<IFaultIngest>());
  // A null relay is refused at registration, before any port is resolved or called.
  EXPECT_THROW(MonitorClientRegistration::AddMonitorClient(services, nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace modules::monitor
