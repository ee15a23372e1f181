/*
 * Presents one fault store on top of three narrower interfaces: queries go to the reads, new
 * faults to the ingest, and changes of state to the commands. The class keeps no data of its own
 * and passes each call straight on, moving its arguments along.
 */
#include "modules/monitor/services/FaultStoreThroughUseCases.h"

namespace modules::monitor {

FaultStoreThroughUseCases::FaultStoreThroughUseCases(std::shared_ptr<IFaultStoreReads> reads,
                                                     std::shared_ptr<IFaultIngest> ingest,
                                                     std::shared_ptr<IFaultCommands> commands)
    : reads_(std::move(reads)), ingest_(std::move(ingest)), commands_(std::move(commands)) {
  // The members are checked, not the parameters, which were emptied by the moves above. The
  // methods below rely on this and use the pointers without a test of their own.
  base::ThrowIfNull(reads_, "reads");
  base::ThrowIfNull(ingest_, "ingest");
  base::ThrowIfNull(commands_, "commands");
}

base::Task<FaultGroupList> FaultStoreThroughUseCases::GroupsAsync(FaultQuery query,
                                                                  base::CancellationToken cancellation) {
  // The inner task is returned without being awaited, so its result or failure reaches the caller
  // directly.
  return reads_->GroupsAsync(std::move(query), std::move(cancellation));
}

base::Task<FaultList> FaultStoreThroughUseCases::OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                                                  base::CancellationToken cancellation) {
  // The limit is handed on as given; no range is checked here.
  return reads_->OccurrencesAsync(std::move(fingerprint), take, std::move(cancellation));
}

base::Task<TextList> FaultStoreThroughUseCases::AppsAsync(base::CancellationToken cancellation) {
  return reads_->AppsAsync(std::move(cancellation));
}

base::Task<FaultCounts> FaultStoreThroughUseCases::CountsAsync(FaultCountsQuery query,
                                                               base::CancellationToken cancellation) {
  return reads_->CountsAsync(std::move(query), std::move(cancellation));
}

base::Task<> FaultStoreThroughUseCases::WriteFaultAsync(Fault fault, base::CancellationToken cancellation) {
  return ingest_->IngestAsync(std::move(fault), std::move(cancellation));
}

base::Task<> FaultStoreThroughUseCases::SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                                             base::CancellationToken cancellation) {
  // Withdrawing an acknowledgement takes the same path with false, as reopening does in
  // SetResolvedAsync.
  return commands_->SetAcknowledgedAsync(std::move(fingerprint), acknowledged, std::move(cancellation));
}

base::Task<> FaultStoreThroughUseCases::SetResolvedAsync(std::string fingerprint, bool resolved,
                                                         base::CancellationToken cancellation) {
  return commands_->SetResolvedAsync(std::move(fingerprint), resolved, std::move(cancellation));
}

}  // namespace modules::monitor
