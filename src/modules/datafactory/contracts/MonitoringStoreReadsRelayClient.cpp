/*
 * Turns each monitoring read into a call on the relay port, pairing an entry of operations with
 * the type information for its result. That information sits in one function-local static shared
 * by all instances of the client. The methods are not coroutines: they return the port's task as
 * it is, without looking at the result.
 */
#include "modules/datafactory/contracts/MonitoringStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct MonitoringStoreReadsTypes {
  DataFactoryTypes<base::DateTimeOffset, base::wire::List<RunSummary>, base::wire::List<DataFreshness>,
                   std::string, RunSummary>
      Declared;
  // Must stay below Declared: members are initialised in declaration order, and this one is built
  // from Declared's entry for RunSummary.
  base::JsonTypeInfo<std::optional<RunSummary>> OptionalRunSummary =
      application::OptionalTypeInfo(Declared.Of<RunSummary>());
};

// The static is built on the first call, and the language makes that first call safe when several
// threads arrive together. Later calls get the same const object.
const MonitoringStoreReadsTypes& MonitoringStoreReadsTypesOnce() {
  static const MonitoringStoreReadsTypes types;
  return types;
}

}  // namespace

MonitoringStoreReadsRelayClient::MonitoringStoreReadsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::DateTimeOffset> MonitoringStoreReadsRelayClient::ClockAsync(
    base::CancellationToken cancellation) {
  const MonitoringStoreReadsTypes& types = MonitoringStoreReadsTypesOnce();
  return port_.Invoke(operations::Clock, types.Declared.Of<base::DateTimeOffset>(), std::move(cancellation));
}

base::Task<base::wire::List<RunSummary>> MonitoringStoreReadsRelayClient::RunsAsync(
    base::CancellationToken cancellation) {
  const MonitoringStoreReadsTypes& types = MonitoringStoreReadsTypesOnce();
  return port_.Invoke(operations::Runs, types.Declared.Of<base::wire::List<RunSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::List<DataFreshness>> MonitoringStoreReadsRelayClient::FreshnessAsync(
    base::CancellationToken cancellation) {
  const MonitoringStoreReadsTypes& types = MonitoringStoreReadsTypesOnce();
  return port_.Invoke(operations::ReadFreshness, types.Declared.Of<base::wire::List<DataFreshness>>(),
                      std::move(cancellation));
}

// Uses the optional form of the type information, so an absent run can be told from a run with
// default fields. The id is passed on unchecked, even when it has no value.
base::Task<std::optional<RunSummary>> MonitoringStoreReadsRelayClient::RunAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const MonitoringStoreReadsTypes& types = MonitoringStoreReadsTypesOnce();
  return port_.Invoke(operations::ReadRun, types.OptionalRunSummary, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
