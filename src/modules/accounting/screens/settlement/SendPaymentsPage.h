#pragma once

#include <memory>

#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/screens/settlement/MoneyListPage.h"

namespace modules::accounting {

// The payments: money out, allocated across the bills it settles.
class SendPaymentsPage : public MoneyListPage<Payment> {
 public:
  explicit SendPaymentsPage(std::shared_ptr<ISettlementQueries> queries);
  static const MoneyListWords& Words();
};

}  // namespace modules::accounting
