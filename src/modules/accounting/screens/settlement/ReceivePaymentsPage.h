#pragma once

#include <memory>

#include "modules/accounting/contracts/settlement/Receipt.h"
#include "modules/accounting/screens/settlement/MoneyListPage.h"

namespace modules::accounting {

// The receipts: money in, allocated across the invoices it settles.
class ReceivePaymentsPage : public MoneyListPage<Receipt> {
 public:
  explicit ReceivePaymentsPage(std::shared_ptr<ISettlementQueries> queries);
  static const MoneyListWords& Words();
};

}  // namespace modules::accounting
