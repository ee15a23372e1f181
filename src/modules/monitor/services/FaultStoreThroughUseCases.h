/*
 * Presents three narrower ports as one IFaultStore, so code that asks for a whole store need not
 * know that reads, ingest and commands are separate services. Each override belongs to one of the
 * three ports. The adapter has no fault data of its own: its only fields are the shared pointers
 * to the ports.
 */
#pragma once

#include <memory>

#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultIngest.h"
#include "modules/monitor/contracts/IFaultStore.h"

namespace modules::monitor {

// The whole fault store over the three relayed ports: reads forward unchanged, the fault write is
// the ingest, the flags are the commands.
class FaultStoreThroughUseCases final : public IFaultStore {
 public:
  FaultStoreThroughUseCases(std::shared_ptr<IFaultStoreReads> reads, std::shared_ptr<IFaultIngest> ingest,
                            std::shared_ptr<IFaultCommands> commands);

  base::Task<FaultGroupList> GroupsAsync(FaultQuery query, base::CancellationToken cancellation) override;
  base::Task<FaultList> OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                         base::CancellationToken cancellation) override;
  base::Task<TextList> AppsAsync(base::CancellationToken cancellation) override;
  base::Task<FaultCounts> CountsAsync(FaultCountsQuery query, base::CancellationToken cancellation) override;
  base::Task<> WriteFaultAsync(Fault fault, base::CancellationToken cancellation) override;
  // The bool carries the wanted state, so one method both sets and clears the flag; the same holds
  // for SetResolvedAsync.
  base::Task<> SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                    base::CancellationToken cancellation) override;
  base::Task<> SetResolvedAsync(std::string fingerprint, bool resolved,
                                base::CancellationToken cancellation) override;

 private:
  // Shared ownership keeps the ports alive for as long as this adapter lives, whoever else holds
  // them.
  std::shared_ptr<IFaultStoreReads> reads_;
  std::shared_ptr<IFaultIngest> ingest_;
  std::shared_ptr<IFaultCommands> commands_;
};

}  // namespace modules::monitor
