#include "modules/datafactory/services/PipelineService.h"

#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/PipelineNameRule.h"
#include "modules/datafactory/contracts/PipelineRules.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/TextMatch.h"

namespace modules::datafactory {

PipelineService::PipelineService(std::shared_ptr<IPipelineStoreReads> store,
                                 std::shared_ptr<IPipelineCommands> commands)
    : store_(std::move(store)), commands_(std::move(commands)) {}

base::Task<PipelineListResult> PipelineService::ListAsync(std::optional<PipelineFilter> filter,
                                                          base::CancellationToken cancellation) {
  const PipelineFilter applied = filter.value_or(PipelineFilter{});
  auto listing = store_->ListAsync(std::move(cancellation));
  const base::wire::List<PipelineSummary> rows = co_await listing;
  std::vector<PipelineSummary> kept;
  for (const PipelineSummary& row : ItemsOf(rows))
    if (MatchesState(row, applied.State) && MatchesTrigger(row, applied.Trigger) &&
        MatchesSearch(row, applied.Search))
      kept.push_back(row);
  PipelineListResult result;
  result.Empty = !kept.empty()           ? PipelineEmptyState::None
                 : ItemsOf(rows).empty() ? PipelineEmptyState::NoPipelines
                                         : PipelineEmptyState::NoMatch;
  result.Rows = base::wire::MakeList(std::move(kept));
  co_return result;
}

base::Task<std::optional<PipelineCreateResult>> PipelineService::CreateAsync(
    std::optional<std::string> name, std::optional<std::string> description,
    base::CancellationToken cancellation) {
  // The list is read even for a blank name: the rule sees the names as they are now.
  auto listing = store_->ListAsync(cancellation);
  const base::wire::List<PipelineSummary> rows = co_await listing;
  std::vector<std::string> existing;
  for (const PipelineSummary& row : ItemsOf(rows)) existing.push_back(row.Id);
  if (std::optional<std::string> refusal = PipelineNameRule::Refuse(name, existing))
    co_return PipelineCreateResult{.Error = std::move(refusal)};
  auto creating = commands_->CreateAsync(std::move(name), std::move(description), std::move(cancellation));
  std::optional<PipelineCreateResult> created = co_await creating;
  co_return created;
}

base::Task<> PipelineService::DeleteAsync(PipelineSummary pipeline, base::CancellationToken cancellation) {
  if (auto refusal = PipelineRules::DeleteRefusal(pipeline))
    throw base::InvalidOperationException(refusal->Reason);
  auto deleting = commands_->DeleteAsync(pipeline.Id, std::move(cancellation));
  co_await deleting;
}

bool PipelineService::MatchesState(const PipelineSummary& row, PipelineStateFilter state) {
  switch (state) {
    case PipelineStateFilter::Enabled:
      return row.State != PipelineState::Paused;
    case PipelineStateFilter::Failing:
      return row.State == PipelineState::Failed;
    case PipelineStateFilter::Paused:
      return row.State == PipelineState::Paused;
    case PipelineStateFilter::All:
      break;
  }
  return true;
}

bool PipelineService::MatchesTrigger(const PipelineSummary& row, const std::optional<std::string>& trigger) {
  return IsBlankQuery(trigger) || ContainsIgnoringCase(row.Trigger, *trigger);
}

bool PipelineService::MatchesSearch(const PipelineSummary& row, const std::optional<std::string>& search) {
  if (IsBlankQuery(search)) return true;
  for (const std::string* text : {&row.Id, &row.Folder, &row.Source, &row.Sink})
    if (ContainsIgnoringCase(*text, *search)) return true;
  return false;
}

}  // namespace modules::datafactory
