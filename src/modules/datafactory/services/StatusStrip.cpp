/*
 * Builds the shell's one-line status in two steps, reading and wording. TextAsync gathers two
 * pipeline counts and the list of linked services from the stores, awaiting one read before it
 * starts the next, then hands them to Text. Text does no reading of its own, so the wording can be
 * had from plain values.
 */
#include "modules/datafactory/services/StatusStrip.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/datafactory/services/ListItems.h"

namespace modules::datafactory {

base::Task<std::string> StatusStrip::TextAsync(std::shared_ptr<IPipelineStoreReads> pipelines,
                                               std::shared_ptr<ILinkedServiceStoreReads> services,
                                               base::CancellationToken cancellation) {
  // Both ports are checked before the first read, so a missing services port fails before the
  // pipelines are listed.
  if (!pipelines) throw base::ArgumentNullException("pipelines");
  if (!services) throw base::ArgumentNullException("services");
  auto listing = pipelines->ListAsync(cancellation);
  const base::wire::List<PipelineSummary> rows = co_await listing;
  const std::int64_t count = static_cast<std::int64_t>(ItemsOf(rows).size());
  std::int64_t unpublished = 0;
  // With no pipelines the second read is skipped and the count stays 0, which Text does not look
  // at in that case.
  if (count > 0) {
    auto dirtying = pipelines->DirtyAsync(cancellation);
    const base::wire::List<std::string> dirty = co_await dirtying;
    unpublished = static_cast<std::int64_t>(ItemsOf(dirty).size());
  }
  // The last read may take the token by move; the two reads before it had to copy it.
  auto reaching = services->ListAsync(std::move(cancellation));
  const base::wire::List<LinkedServiceSummary> summaries = co_await reaching;
  // Text throws on a null list, so a store that answers null is shown as having no services.
  co_return Text(count, unpublished, summaries ? summaries : base::wire::EmptyList<LinkedServiceSummary>());
}

std::string StatusStrip::Text(std::int64_t pipelineCount, std::int64_t unpublished,
                              const base::wire::List<LinkedServiceSummary>& services) {
  if (!services) throw base::ArgumentNullException("services");
  std::vector<std::string> segments;
  // Five pipelines with 0 unpublished give "all published", with 3 they give "3 unpublished"; no
  // pipelines add no segment.
  if (pipelineCount > 0)
    segments.push_back(unpublished <= 0 ? "all published" : std::to_string(unpublished) + " unpublished");
  if (!services->empty()) {
    const auto count = [&](ServiceHealth health) {
      return std::count_if(services->begin(), services->end(),
                           [&](const LinkedServiceSummary& s) { return s.Health == health; });
    };
    // Only the noun follows the total: a single reachable service reads "1 of 1 service
    // reachable". Unreachable services are not named; they are what the two counts leave over.
    std::string segment = std::to_string(count(ServiceHealth::Reachable)) + " of " +
                          std::to_string(services->size()) +
                          (services->size() == 1 ? " service" : " services") + " reachable";
    if (const auto untested = count(ServiceHealth::Untested); untested > 0)
      segment += ", " + std::to_string(untested) + " untested";
    segments.push_back(std::move(segment));
  }
  return base::Join("  \u00B7  ", segments);
}

}  // namespace modules::datafactory
