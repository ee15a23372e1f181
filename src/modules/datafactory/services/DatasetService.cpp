#include "modules/datafactory/services/DatasetService.h"

#include <vector>

#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/TextMatch.h"

namespace modules::datafactory {

DatasetService::DatasetService(std::shared_ptr<IDatasetStoreReads> store,
                               std::shared_ptr<DatasetFormatRegistry> formats)
    : store_(std::move(store)),
      formats_(formats ? std::move(formats) : std::make_shared<DatasetFormatRegistry>()) {}

base::Task<base::wire::List<DatasetSummary>> DatasetService::ListAsync(DatasetFilter filter,
                                                                       std::optional<std::string> search,
                                                                       base::CancellationToken cancellation) {
  auto listing = store_->ListAsync(std::move(cancellation));
  const base::wire::List<DatasetSummary> rows = co_await listing;
  std::vector<DatasetSummary> kept;
  for (const DatasetSummary& row : ItemsOf(rows))
    if (Matches(row, filter) && MatchesSearch(row, search)) kept.push_back(row);
  co_return base::wire::MakeList(std::move(kept));
}

bool DatasetService::Matches(const DatasetSummary& row, DatasetFilter filter) {
  switch (filter) {
    case DatasetFilter::Fresh:
      return row.Freshness == Freshness::Fresh;
    case DatasetFilter::Stale:
      return row.Freshness == Freshness::Stale;
    case DatasetFilter::All:
      break;
  }
  return true;
}

bool DatasetService::MatchesSearch(const DatasetSummary& row, const std::optional<std::string>& search) {
  if (IsBlankQuery(search)) return true;
  for (const std::string* text : {&row.Id, &row.Source, &row.Format})
    if (ContainsIgnoringCase(*text, *search)) return true;
  return false;
}

}  // namespace modules::datafactory
