#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "tirsane/layout/Grid.h"

namespace markup {
class CollectionTab;
class RecordForm;
}  // namespace markup
namespace tirsane {
class CheckBox;
class ComboBox;
class DatePicker;
class FrameDispatcher;
class LookupBox;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IChargeCodeQueries;
class IContactQueries;
class IInvoiceCommands;
class IInvoiceQueries;

// The record form of one customer invoice, built from "invoices.form.json": customer and the person it
// sends to, issue date, terms and a due date the terms derive unless set by hand, and the lines. It
// saves drafts and moves the invoice through its statuses; a refused save stays open with the refusal
// in the footer.
class InvoiceEditorPage : public tirsane::Grid {
 public:
  using Line = std::map<std::string, std::optional<std::string>>;

  InvoiceEditorPage(std::shared_ptr<IInvoiceQueries> invoices,
                    std::shared_ptr<IInvoiceCommands> invoiceCommands,
                    std::shared_ptr<IChargeCodeQueries> chargeCodes,
                    std::shared_ptr<IContactQueries> contacts, std::shared_ptr<IAccountingHostServices> host,
                    base::DateOnly today, std::optional<InvoiceSummary> invoice);
  ~InvoiceEditorPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }

  std::shared_ptr<tirsane::LookupBox> Customer() const;
  std::shared_ptr<tirsane::LookupBox> SendsTo() const;
  std::shared_ptr<tirsane::DatePicker> Issued() const;
  std::shared_ptr<tirsane::ComboBox> Terms() const;
  std::shared_ptr<tirsane::DatePicker> Due() const;
  std::shared_ptr<tirsane::CheckBox> DueOverride() const;
  std::shared_ptr<markup::CollectionTab> Lines() const;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {});
  // One save at a time: Save is ignored while the store answers.
  base::Task<> SaveAsync(base::CancellationToken cancellation = {});
  base::Task<> MoveAsync(std::string to, base::CancellationToken cancellation = {});
  base::Task<> LoadRecipientsAsync(std::string organizationId);
  void ShowCommands(const std::optional<InvoiceSummary>& invoice);
  void Fill(const std::optional<InvoiceDetail>& detail);
  int TermsIndex(const std::optional<std::string>& customerId);
  void CustomerChanged();
  void DeriveDue();
  std::vector<DocumentLine> ReadLines() const;
  // Quantity times unit price; none when either does not read.
  static std::optional<base::Decimal> Amount(const Line& row);
  // A decimal with blanks around it, a sign before or after, a point and thousands separators.
  static std::optional<base::Decimal> Number(const std::optional<std::string>& text);
  static Line Row(const DocumentLine& line);

  const std::shared_ptr<markup::RecordForm>& Form() const { return form_; }
  const std::optional<InvoiceSummary>& Current() const { return invoice_; }
  const std::optional<std::string>& LastRefusal() const { return lastRefusal_; }
  const std::vector<Organization>& Customers() const { return customers_; }
  const std::vector<ChargeCode>& ChargeCodes() const { return chargeCodes_; }
  bool IsSaving() const { return saving_; }

  // True when the page closes because it saved.
  base::Event<bool> Closed;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  template <class T>
  std::shared_ptr<T> FieldOf(const std::string& key, const char* what) const;

  std::shared_ptr<IInvoiceQueries> invoices_;
  std::shared_ptr<IInvoiceCommands> commands_;
  std::shared_ptr<IChargeCodeQueries> chargeCodeQueries_;
  std::shared_ptr<IContactQueries> contacts_;
  std::shared_ptr<IAccountingHostServices> host_;
  base::DateOnly today_;
  std::optional<InvoiceSummary> invoice_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::vector<Organization> customers_;
  std::vector<ChargeCode> chargeCodes_;
  std::shared_ptr<markup::RecordForm> form_;
  std::optional<std::string> lastRefusal_;
  bool saving_ = false;
  // Only the latest recipient load fills the list: an earlier customer's people arriving late would
  // otherwise replace the current customer's.
  std::uint64_t recipientLoads_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
