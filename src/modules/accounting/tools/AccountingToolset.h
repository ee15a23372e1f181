#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/agents/IAgentToolSource.h"
#include "base/DateOnly.h"

namespace base {
class TimeProvider;
}

namespace modules::accounting {

class IBillCommands;
class IBillQueries;
class IDashboardQueries;
class IInvoiceCommands;
class IInvoiceQueries;
class IReportQueries;
struct InvoiceSummary;

// Accounting's tools for the chat agents: four reads on by default (invoices, one invoice, the
// receivables totals, the dashboard), a report off by default, and three writes the user approves
// (a payment, a void, a bill's approval). Each answers plain text lines through the module's ports;
// amounts are "0.00" and dates "yyyy-MM-dd" whatever the user's culture.
class AccountingToolset final : public application::IAgentToolSource {
 public:
  struct Ports {
    std::shared_ptr<IInvoiceQueries> InvoiceQueries;
    std::shared_ptr<IInvoiceCommands> InvoiceCommands;
    std::shared_ptr<IBillQueries> BillQueries;
    std::shared_ptr<IBillCommands> BillCommands;
    std::shared_ptr<IDashboardQueries> DashboardQueries;
    std::shared_ptr<IReportQueries> ReportQueries;
    std::shared_ptr<base::TimeProvider> Clock;
  };

  // Every member is required; a missing one throws ArgumentNullException naming it.
  explicit AccountingToolset(Ports ports);

  const std::string& ModuleId() const override;
  const std::string& Scope() const override;
  bool Available() const override { return true; }
  // Built on the first read, then the same list every time.
  const std::vector<application::AgentToolDescriptor>& Tools() const override;

  // "INV-1001  Nordhafen Logistik GmbH  4200.00  outstanding 0.00  Paid".
  static std::string Row(const InvoiceSummary& invoice, const base::DateOnly& today);
  // Invariant "0.00": a point, two decimals, no grouping.
  static std::string Money(const base::Decimal& amount);

 private:
  std::vector<application::AgentToolDescriptor> Build() const;

  std::shared_ptr<const Ports> ports_;
  mutable std::once_flag built_;
  mutable std::vector<application::AgentToolDescriptor> tools_;
};

}  // namespace modules::accounting
