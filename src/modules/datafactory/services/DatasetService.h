#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/DatasetFilter.h"
#include "modules/datafactory/contracts/DatasetFormatRegistry.h"
#include "modules/datafactory/contracts/IDatasetStoreReads.h"

namespace modules::datafactory {

// Lists datasets by freshness and search.
class DatasetService {
 public:
  // Without a registry, the built-in formats.
  DatasetService(std::shared_ptr<IDatasetStoreReads> store,
                 std::shared_ptr<DatasetFormatRegistry> formats = nullptr);

  // The datasets pages read a dataset's detail and where-used list through it.
  const std::shared_ptr<IDatasetStoreReads>& Store() const { return store_; }
  const DatasetFormatRegistry& Formats() const { return *formats_; }

  // The datasets passing the filter and the search, in the store's order.
  base::Task<base::wire::List<DatasetSummary>> ListAsync(DatasetFilter filter,
                                                         std::optional<std::string> search,
                                                         base::CancellationToken cancellation = {});

  // Fresh and Stale keep their own; All (and any other value) keeps every row, Ageing ones only there.
  static bool Matches(const DatasetSummary& row, DatasetFilter filter);
  // Blank keeps every row; otherwise the id, source or format contains it, letter case aside.
  static bool MatchesSearch(const DatasetSummary& row, const std::optional<std::string>& search);

 private:
  std::shared_ptr<IDatasetStoreReads> store_;
  std::shared_ptr<DatasetFormatRegistry> formats_;
};

}  // namespace modules::datafactory
