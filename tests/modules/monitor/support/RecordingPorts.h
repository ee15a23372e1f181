#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"

namespace monitor_test {

using namespace modules::monitor;

// In-memory Monitor reads and commands that record what they were asked and answer what the test set.
class RecordingPorts final : public IFaultStoreReads, public IFaultCommands {
 public:
  FaultGroupList Groups = base::wire::MakeList<std::optional<FaultGroup>>({});
  FaultList Occurrences = base::wire::MakeList<std::optional<Fault>>({});
  FaultCounts Counts;

  std::vector<FaultQuery> GroupQueries;
  std::vector<std::pair<std::string, std::int32_t>> OccurrenceQueries;
  std::vector<FaultCountsQuery> CountQueries;
  // "ack F true", "resolve F true".
  std::vector<std::string> Commands;

  base::Task<FaultGroupList> GroupsAsync(FaultQuery query, base::CancellationToken) override {
    GroupQueries.push_back(query);
    return base::FromResult(Groups);
  }
  base::Task<FaultList> OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                         base::CancellationToken) override {
    OccurrenceQueries.emplace_back(fingerprint, take);
    return base::FromResult(Occurrences);
  }
  base::Task<TextList> AppsAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::MakeList<std::optional<std::string>>({}));
  }
  base::Task<FaultCounts> CountsAsync(FaultCountsQuery query, base::CancellationToken) override {
    CountQueries.push_back(query);
    return base::FromResult(Counts);
  }
  base::Task<> SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                    base::CancellationToken) override {
    Commands.push_back("ack " + fingerprint + (acknowledged ? " true" : " false"));
    return base::Task<>::CompletedTask();
  }
  base::Task<> SetResolvedAsync(std::string fingerprint, bool resolved, base::CancellationToken) override {
    Commands.push_back("resolve " + fingerprint + (resolved ? " true" : " false"));
    return base::Task<>::CompletedTask();
  }
};

}  // namespace monitor_test
