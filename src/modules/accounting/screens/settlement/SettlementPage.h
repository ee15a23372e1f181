#pragma once

#include <memory>
#include <string>

#include "modules/accounting/screens/shared/SearchListPage.h"

namespace modules::accounting {

class ISettlementQueries;

// The receipts, payments and offsets lists, read through the settlement queries port when the host
// composed one. Without that port the pages stay as they are and read nothing.
class SettlementPage : public SearchListPage {
 protected:
  SettlementPage(std::shared_ptr<ISettlementQueries> queries, std::string searchPlaceholder)
      : SearchListPage({}, std::move(searchPlaceholder)), queries_(std::move(queries)) {}

  std::shared_ptr<ISettlementQueries> queries_;
};

}  // namespace modules::accounting
