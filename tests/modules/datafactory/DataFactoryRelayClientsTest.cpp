/*
 * Drives the relay clients end to end against a fake install: a canned reply is registered for a
 * port and method, the client is called, and both the value it read and the request it sent are
 * compared. One table covers each operation in the operations list, so the wire form of every call
 * is pinned as exact text. The other tests cover how faults become exceptions, how replies without
 * a value are read, and how the clients are registered. A reply must be in place before its call,
 * and the last request is read after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "base/http/HttpClient.h"
#include "modules/datafactory/contracts/AlertCommandsRelayClient.h"
#include "modules/datafactory/contracts/AlertStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"
#include "modules/datafactory/contracts/DatasetStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/LinkedServiceCommandsRelayClient.h"
#include "modules/datafactory/contracts/LinkedServiceStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/MonitoringStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/NotebookStoreRelayClient.h"
#include "modules/datafactory/contracts/PipelineCommandsRelayClient.h"
#include "modules/datafactory/contracts/PipelineGraphStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/PipelineNotFoundException.h"
#include "modules/datafactory/contracts/PipelineStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/RunNotRerunnableException.h"
#include "modules/datafactory/contracts/RunStarterRelayClient.h"
#include "modules/datafactory/contracts/TriggerCommandsRelayClient.h"
#include "modules/datafactory/contracts/TriggerStoreReadsRelayClient.h"
#include "modules/datafactory/services/DataFactoryClientRegistration.h"
#include "modules/datafactory/services/DatafactoryRelayRegistration.h"
#include "support/FakeInstall.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::datafactory {
namespace {

using test_support::FakeInstall;
using test_support::Reply;

// Adds a shortcut to the shared fixture, which supplies the relay and the install behind it.
struct Install : test_support::RelayOverFakeInstall {
  // Registers a successful reply under the operation's own port and method, so a client that calls
  // under another name does not meet it.
  void Answer(const DataFactoryOperation& op, std::string body) {
    install.OnCall("datafactory", op.Port, op.Method, Reply{200, std::move(body)});
  }
};

// Builds the whole expected request as text, so key order and spacing count. The args are pasted
// in unquoted and must already be valid JSON. The contract field carries the operation's
// fingerprint, which ties each request to the shape of the operation it was made for.
std::string Call(const DataFactoryOperation& op, const std::string& args) {
  return std::string(R"({"module":"datafactory","port":")") + op.Port + R"(","method":")" + op.Method +
         R"(","environment":"prod","args":)" + args + R"(,"contract":")" + op.Fingerprint + R"("})";
}

TEST(DataFactoryRelayClients, EveryOperationSendsItsCallAndReadsItsReply) {
  // Declared before the clients, which all share its relay, so it is destroyed after them.
  Install at;
  PipelineCommandsRelayClient pipelineCommands(at.relay);
  TriggerCommandsRelayClient triggerCommands(at.relay);
  AlertCommandsRelayClient alertCommands(at.relay);
  LinkedServiceCommandsRelayClient serviceCommands(at.relay);
  TriggerStoreReadsRelayClient triggers(at.relay);
  PipelineStoreReadsRelayClient pipelines(at.relay);
  NotebookStoreRelayClient notebooks(at.relay);
  MonitoringStoreReadsRelayClient monitoring(at.relay);
  RunStarterRelayClient starter(at.relay);
  LinkedServiceStoreReadsRelayClient services(at.relay);
  DatasetStoreReadsRelayClient datasets(at.relay);
  PipelineGraphStoreReadsRelayClient graphs(at.relay);
  AlertStoreReadsRelayClient alerts(at.relay);

  namespace op = operations;
  // Its kind travels as the number 3 and its unset fire times as explicit nulls, as the
  // SaveTrigger row shows.
  const TriggerSummary trigger{
      .Id = "nightly", .Kind = TriggerKind::Manual, .Recurrence = "", .Enabled = true};
  // Roots and tails are sent along with the nodes and edges, all as empty arrays here.
  const PipelineGraph graph{.PipelineId = "p", .TriggerLabel = "t"};
  // One row is one operation: the JSON placed under "value" in the reply, the client call, the
  // args expected in the request, and the text expected from the result.
  struct Case {
    // A reference, because the loop compares addresses with the operations list; a copy would
    // never match.
    const DataFactoryOperation& operation;
    const char* value;
    std::function<std::string()> invoke;  // what was read, in a word
    const char* args;
    const char* read;
  };
  // Calls without a result use the comma operator: GetResult runs first and throws on a fault,
  // then "done" is returned. Several rows read a computed member to prove that the reply became a
  // working object. An age of two hours against a cadence of one gives "Ageing", a pipeline in
  // state 3 gives "0" for enabled, and a graph with the single node a and no edges has a as its
  // root. The ReadRun reply leaves out startedBy and still reads "Manual", so defaults survive a
  // sparse reply.
  const Case cases[] = {
      {op::CreatePipeline, R"({"created":{"id":"orders"}})",
       [&] { return pipelineCommands.CreateAsync("orders", "d").Result()->Created->Id; },
       R"({"name":"orders","description":"d"})", "orders"},
      {op::PublishAll, "3", [&] { return std::to_string(pipelineCommands.PublishAllAsync().Result()); }, "{}",
       "3"},
      {op::DeletePipeline, "null",
       [&] { return (pipelineCommands.DeleteAsync("orders").GetResult(), std::string("done")); },
       R"({"pipelineId":"orders"})", "done"},
      {op::SaveGraph, "null",
       [&] { return (pipelineCommands.SaveGraphAsync(graph).GetResult(), std::string("done")); },
       R"({"graph":{"pipelineId":"p","nodes":[],"edges":[],"triggerLabel":"t","roots":[],"tails":[]}})",
       "done"},
      {op::SaveTrigger, R"({"id":"nightly","enabled":true})",
       [&] { return triggerCommands.SaveAsync(trigger).Result()->Id; },
       R"({"trigger":{"id":"nightly","kind":3,"recurrence":"","enabled":true,"pipelines":[],"nextFire":null,)"
       R"("lastFire":null}})",
       "nightly"},
      {op::SetTriggerEnabled, "null",
       [&] { return (triggerCommands.SetEnabledAsync(std::nullopt, true).GetResult(), std::string("done")); },
       R"({"triggerId":null,"enabled":true})", "done"},
      {op::DeleteTrigger, "null",
       [&] { return (triggerCommands.DeleteAsync("t1").GetResult(), std::string("done")); },
       R"({"triggerId":"t1"})", "done"},
      {op::SetAcknowledged, "null",
       [&] { return (alertCommands.SetAcknowledgedAsync("a1", false).GetResult(), std::string("done")); },
       R"({"alertId":"a1","acknowledged":false})", "done"},
      {op::TestService, "1",
       [&] { return std::to_string(static_cast<int>(serviceCommands.TestAsync("sftp").Result())); },
       R"({"serviceId":"sftp"})", "1"},
      {op::TestAllServices, R"({"reachable":2,"total":3})",
       [&] { return serviceCommands.TestAllAsync().Result()->ToString(); }, "{}",
       "LinkedServiceTally { Reachable = 2, Total = 3 }"},
      {op::ListTriggers, R"([{"id":"a"},{"id":"b"}])",
       [&] { return triggers.ListAsync().Result()->at(1).Id; }, "{}", "b"},
      {op::DetailTrigger, R"({"id":"a","nextFires":["2024-03-05T07:08:09Z"]})",
       [&] { return triggers.DetailAsync("a").Result()->NextFires->at(0).ToIsoString(); }, R"({"id":"a"})",
       "2024-03-05T07:08:09+00:00"},
      {op::ListPipelines, R"([{"id":"orders","state":3}])",
       [&] { return std::to_string(pipelines.ListAsync().Result()->at(0).IsEnabled()); }, "{}", "0"},
      {op::DetailPipeline, R"({"id":"orders","concurrency":4})",
       [&] { return std::to_string(pipelines.DetailAsync("orders").Result()->Concurrency); },
       R"({"id":"orders"})", "4"},
      {op::DirtyPipelines, R"(["a","b"])",
       [&] { return std::to_string(pipelines.DirtyAsync().Result()->size()); }, "{}", "2"},
      {op::ListNotebooks, R"([{"id":"n1","owner":1}])",
       [&] { return notebooks.ListAsync().Result()->at(0).LastRunLabel(); }, "{}", "Not run yet."},
      {op::Snippets, R"([{"group":"Shaping","label":"Pivot"}])",
       [&] { return notebooks.SnippetsAsync().Result()->at(0).Label; }, "{}", "Pivot"},
      {op::Connections, R"(["warehouse"])", [&] { return notebooks.ConnectionsAsync().Result()->at(0); },
       "{}", "warehouse"},
      {op::Clock, R"("2024-03-06T02:00:00+01:00")",
       [&] { return monitoring.ClockAsync().Result().ToIsoString(); }, "{}", "2024-03-06T02:00:00+01:00"},
      {op::Runs, R"([{"id":"r1","state":2}])",
       [&] { return std::to_string(monitoring.RunsAsync().Result()->at(0).ShowsProgressDetail()); }, "{}",
       "1"},
      {op::ReadFreshness, R"([{"datasetId":"d","age":"02:00:00","cadence":"01:00:00"}])",
       [&] { return monitoring.FreshnessAsync().Result()->at(0).Verdict(); }, "{}", "Ageing"},
      {op::ReadRun, R"({"id":"r1"})", [&] { return *monitoring.RunAsync("r1").Result()->StartedBy; },
       R"({"id":"r1"})", "Manual"},
      {op::StartRun, R"({"id":"r2","startedBy":"Agent"})",
       [&] { return *starter.StartAsync("orders", "Agent").Result()->StartedBy; },
       R"({"pipelineId":"orders","startedBy":"Agent"})", "Agent"},
      {op::RerunFromFailed, R"({"id":"r3"})", [&] { return starter.RerunFromFailedAsync("r1").Result()->Id; },
       R"({"runId":"r1"})", "r3"},
      {op::ListServices, R"([{"id":"sftp","health":2}])",
       [&] { return std::to_string(static_cast<int>(services.ListAsync().Result()->at(0).Health)); }, "{}",
       "2"},
      {op::DetailService, R"({"id":"sftp","usedBy":["orders"]})",
       [&] { return services.DetailAsync("sftp").Result()->UsedBy->at(0); }, R"({"id":"sftp"})", "orders"},
      {op::ListDatasets, R"([{"id":"sales","rows":12}])",
       [&] { return std::to_string(datasets.ListAsync().Result()->at(0).Rows); }, "{}", "12"},
      {op::DetailDataset, R"({"id":"sales","schema":[{"name":"a","children":[{"name":"b"}]}]})",
       [&] { return std::to_string(datasets.DetailAsync("sales").Result()->Schema->at(0).HasChildren()); },
       R"({"id":"sales"})", "1"},
      {op::DatasetUsedIn, R"(["orders"])", [&] { return datasets.UsedInAsync("sales").Result()->at(0); },
       R"({"id":"sales"})", "orders"},
      {op::ReadGraph, R"({"pipelineId":"p","nodes":[{"id":"a"}],"edges":[]})",
       [&] { return graphs.GraphAsync("p").Result()->Roots()->at(0); }, R"({"pipelineId":"p"})", "a"},
      {op::ListAlerts, R"([{"id":"a1","severity":1}])",
       [&] { return std::to_string(static_cast<int>(alerts.ListAsync().Result()->at(0).Severity)); }, "{}",
       "1"},
  };
  // Fails when an operation is added without a row, and stops the test before the loop could index
  // past the end of the shorter list.
  ASSERT_EQ(std::size(cases), operations::All.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(&c.operation, operations::All[i]) << "the table follows the ports' order";
    // Wraps the row's JSON in the reply envelope; for SetAcknowledged the body is {"value":null}.
    at.Answer(c.operation, std::string(R"({"value":)") + c.value + "}");
    // Must come before the next check, because invoking the client is what produces the last call.
    EXPECT_EQ(c.invoke(), c.read) << c.operation.Port << "." << c.operation.Method;
    EXPECT_EQ(at.LastCall(), Call(c.operation, c.args)) << c.operation.Port << "." << c.operation.Method;
  }
}

// A fault travels in the body of a reply with status 200, so the clients have to look inside it
// and cannot go by the status. The texts are pasted in without escaping, so they must hold no
// quotes or backslashes. The code defaults to a refusal, the one kind that can become a typed
// exception.
Reply Refused(const std::string& type, const std::string& message, const char* code = "refused") {
  return Reply{200, std::string(R"({"fault":{"code":")") + code + R"(","message":")" + message +
                        R"(","type":")" + type + R"("}})"};
}

// Returns the message when the call throws E, and otherwise a text that says what happened
// instead, so a failed comparison explains itself. The handler for E stands first, since the one
// for std::exception would otherwise catch types derived from it. Anything not derived from either
// passes through to the test framework.
template <class E>
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return std::string("other exception: ") + e.what();
  }
  return "no exception";
}

TEST(DataFactoryRelayClients, OnlyTheDeclaringPortsMapTheirRefusals) {
  Install at;
  // Clients recognise a refusal by this full type name, so the strings must match those the
  // clients compare with, letter for letter.
  const std::string refused = "Tirsane.DataFactory.Application.DataFactoryRefusedException";
  const std::string notRerunnable = "Tirsane.DataFactory.Application.Monitoring.RunNotRerunnableException";
  const std::string notFound = "Tirsane.DataFactory.Application.Monitoring.PipelineNotFoundException";
  PipelineCommandsRelayClient pipelines(at.relay);
  AlertCommandsRelayClient alerts(at.relay);
  RunStarterRelayClient starter(at.relay);

  at.install.OnCall("datafactory", "IPipelineCommands", "DeleteAsync", Refused(refused, "Still running."));
  // The pipeline commands client knows this type and throws it with the message unchanged.
  EXPECT_EQ(MessageOf<DataFactoryRefusedException>([&] { pipelines.DeleteAsync("p").GetResult(); }),
            "Still running.");
  at.install.OnCall("datafactory", "IAlertCommands", "SetAcknowledgedAsync",
                    Refused(refused, "Still running."));
  // The very same fault through the alert client is not translated: the general relay exception
  // comes out, with the fault's code put before the message.
  EXPECT_EQ(
      MessageOf<application::RelayException>([&] { alerts.SetAcknowledgedAsync("a", true).GetResult(); }),
      "refused: Still running.");
  // Letter case counts in the type name.
  at.install.OnCall("datafactory", "IPipelineCommands", "DeleteAsync",
                    Refused("Tirsane.DataFactory.Application.DatafactoryRefusedException", "No."));
  // The name differs from the known one in a single letter's case, the small f in "Datafactory",
  // and that is enough to fall back to the general exception.
  EXPECT_EQ(MessageOf<application::RelayException>([&] { pipelines.DeleteAsync("p").GetResult(); }),
            "refused: No.");
  // Without a message the kind's sentence stands.
  at.install.OnCall("datafactory", "IRunStarter", "RerunFromFailedAsync", Refused(notRerunnable, ""));
  // The fault's empty message is replaced by the exception type's own default text rather than
  // passed on as an empty string.
  EXPECT_EQ(MessageOf<RunNotRerunnableException>([&] { starter.RerunFromFailedAsync("r").Result(); }),
            "Operation is not valid due to the current state of the object.");
  at.install.OnCall("datafactory", "IRunStarter", "StartAsync", Refused(notFound, ""));
  // The same client tells its refusals apart by type name, so StartAsync yields another exception
  // than the rerun above.
  EXPECT_EQ(MessageOf<PipelineNotFoundException>([&] { starter.StartAsync("p", "Manual").Result(); }),
            "The given key was not present in the dictionary.");
  // The typed exception can also be caught as KeyNotFoundException, so handlers for the general
  // type keep working. The registered reply serves this second call as well.
  EXPECT_THROW(starter.StartAsync("p", "Manual").Result(), base::KeyNotFoundException);
  // Only a refusal maps, whatever type another fault names.
  at.install.OnCall("datafactory", "IPipelineCommands", "DeleteAsync",
                    Refused(refused, "Later.", "unavailable"));
  // The type name is the known one, but the code is "unavailable", so it is not treated as a
  // refusal.
  EXPECT_THROW(pipelines.DeleteAsync("p").GetResult(), application::RelayException);
  // The reverse case: the code is right but the type is not this exception's, so the conversion
  // gives nothing and the caller can fall back.
  EXPECT_FALSE(DataFactoryRefusedException::FromRelayFault(
      {"refused", "x", std::string("System.InvalidOperationException"), {}}));
}

TEST(DataFactoryRelayClients, RepliesWithoutAValue) {
  Install at;
  // A reply that lacks the value and one that holds an explicit null must read the same.
  for (const char* body : {"{}", R"({"value":null})"}) {
    // Registered again for each body, so the second round replaces the answer of the first.
    at.Answer(operations::DetailTrigger, body);
    at.Answer(operations::ListAlerts, body);
    // An absent detail becomes an empty optional and raises no error.
    EXPECT_FALSE(TriggerStoreReadsRelayClient(at.relay).DetailAsync("x").Result()) << body;
    // An absent list becomes a null pointer, not an empty list, so code that takes lists from
    // these clients must be ready for null.
    EXPECT_EQ(AlertStoreReadsRelayClient(at.relay).ListAsync().Result(), nullptr) << body;
  }
}

TEST(DataFactoryRelayClients, RegistrationChecksItsArgumentsAndAddsEveryPortInOrder) {
  Install at;
  base::ServiceCollection services;
  // Both arguments are null here, and the one reported is services, which fixes the order of the
  // checks. Comparing with a newly built exception's message avoids repeating its wording.
  EXPECT_EQ(MessageOf<base::ArgumentNullException>(
                [] { DataFactoryClientRegistration::AddDataFactoryClient(nullptr, nullptr); }),
            base::ArgumentNullException("services").Message());
  EXPECT_EQ(MessageOf<base::ArgumentNullException>(
                [&] { DataFactoryClientRegistration::AddDataFactoryClient(&services, nullptr); }),
            base::ArgumentNullException("relay").Message());
  EXPECT_THROW(DatafactoryRelayRegistration::AddRelayedDatafactoryPorts(&services, nullptr),
               base::ArgumentNullException);
  // The client's own constructor refuses a null relay too, so one built without the registration
  // is covered as well.
  EXPECT_THROW(PipelineGraphStoreReadsRelayClient(nullptr), base::ArgumentNullException);
  // Refused registrations must leave the collection untouched, with no ports half added.
  EXPECT_TRUE(services.Descriptors().empty());

  // Returns the collection it was given, which allows calls to be chained.
  EXPECT_EQ(&DataFactoryClientRegistration::AddDataFactoryClient(&services, at.relay), &services);
  // This is the order of registration, with the alert reads first. It is separate from the order
  // of the operations table above, which begins with the pipeline commands, so a change to one
  // does not carry over to the other.
  const std::type_index order[] = {
      typeid(IAlertStoreReads),  typeid(IPipelineGraphStoreReads), typeid(IDatasetStoreReads),
      typeid(IAlertCommands),    typeid(ILinkedServiceCommands),   typeid(IPipelineCommands),
      typeid(ITriggerCommands),  typeid(ILinkedServiceStoreReads), typeid(IMonitoringStoreReads),
      typeid(IRunStarter),       typeid(INotebookStore),           typeid(IPipelineStoreReads),
      typeid(ITriggerStoreReads)};
  // Guards the loop below, which indexes both sequences by the same number. With thirteen ports
  // expected, a port added or dropped fails here first.
  ASSERT_EQ(services.Descriptors().size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(services.Descriptors()[i].ServiceType, order[i]) << i;
  EXPECT_TRUE(services.IsReadyInstance<IRunStarter>());
}

}  // namespace
}  // namespace modules::datafactory
