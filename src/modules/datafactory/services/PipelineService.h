#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/IPipelineCommands.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"
#include "modules/datafactory/contracts/PipelineFilter.h"
#include "modules/datafactory/contracts/PipelineListResult.h"

namespace modules::datafactory {

// Lists, creates and deletes pipelines under the pipeline rules. Keeps no state: every operation reads
// the install afresh.
class PipelineService {
 public:
  PipelineService(std::shared_ptr<IPipelineStoreReads> store, std::shared_ptr<IPipelineCommands> commands);

  // Through which the pipelines page reads a pipeline's detail.
  const std::shared_ptr<IPipelineStoreReads>& Store() const { return store_; }
  // Publishing goes straight to the install.
  const std::shared_ptr<IPipelineCommands>& Commands() const { return commands_; }

  // The pipelines passing the filter (none: all of them), in the install's order, with why the list is
  // empty.
  base::Task<PipelineListResult> ListAsync(std::optional<PipelineFilter> filter,
                                           base::CancellationToken cancellation = {});
  // A refused name comes back as the result's Error without reaching the install; otherwise the
  // install's answer.
  base::Task<std::optional<PipelineCreateResult>> CreateAsync(std::optional<std::string> name,
                                                              std::optional<std::string> description,
                                                              base::CancellationToken cancellation = {});
  // Fails with InvalidOperationException carrying the refusal's reason for a pipeline that is not paused.
  base::Task<> DeleteAsync(PipelineSummary pipeline, base::CancellationToken cancellation = {});

  static bool MatchesState(const PipelineSummary& row, PipelineStateFilter state);
  // Blank text keeps every row; otherwise the trigger contains it, letter case aside.
  static bool MatchesTrigger(const PipelineSummary& row, const std::optional<std::string>& trigger);
  // Blank text keeps every row; otherwise the id, folder, source or sink contains it, letter case aside.
  static bool MatchesSearch(const PipelineSummary& row, const std::optional<std::string>& search);

 private:
  std::shared_ptr<IPipelineStoreReads> store_;
  std::shared_ptr<IPipelineCommands> commands_;
};

}  // namespace modules::datafactory
