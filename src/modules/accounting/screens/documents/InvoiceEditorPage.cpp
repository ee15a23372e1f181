/*
 * Edits one invoice, or a new one when none is passed in; whether invoice_ holds a value decides
 * between creating and updating. The constructor builds the form and wires its events, and
 * LoadAsync then reads customers, charge codes and the stored invoice and hands the last to Fill.
 * From there edits drive the page: a new customer brings terms and recipients, and terms or issue
 * date bring a due date. SaveAsync reads the controls back into lines and dates for the store,
 * while MoveAsync changes the status and opens the invoice again. Store reads and commands are
 * followed by a return to the draw thread through OnFrame before controls are touched.
 */
#include "modules/accounting/screens/documents/InvoiceEditorPage.h"

#include <exception>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/documents/InvoiceRules.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using base::wire::TextOf;

constexpr const char* InvoiceForm = "invoices.form.json";
constexpr const char* LinesTab = "Lines";
// Stands in for a status change: MoveAsync shows it and keeps it as the last refusal, without
// calling a command.
constexpr const char* PaidNotice =
    "Recording a payment opens the receipt form, which arrives. Use Receive payments meanwhile.";

// Compares against six ASCII characters directly, so the answer does not depend on the locale.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A missing key and a key that holds no value both come back as none, so callers need not tell the
// two apart.
std::optional<std::string> ValueAt(const InvoiceEditorPage::Line& row, const char* key) {
  const auto found = row.find(key);
  if (found == row.end()) return std::nullopt;
  return found->second;
}

// An empty picker gives none and the caller picks the fallback: the issue date becomes today_,
// while a due date goes to the store as none.
std::optional<base::DateOnly> DateOf(const tirsane::DatePicker& picker) {
  if (!picker.SelectedDate()) return std::nullopt;
  return base::DateOnly::FromYearMonthDay(*picker.SelectedDate());
}

std::shared_ptr<const tirsane::IRowFields> RowOf(tirsane::DictionaryRow::Fields fields) {
  return std::make_shared<const tirsane::DictionaryRow>(std::move(fields));
}

}  // namespace

// Builds and wires the form but reads nothing from the store; the lists and the record stay empty
// until LoadAsync has run.
InvoiceEditorPage::InvoiceEditorPage(std::shared_ptr<IInvoiceQueries> invoices,
                                     std::shared_ptr<IInvoiceCommands> invoiceCommands,
                                     std::shared_ptr<IChargeCodeQueries> chargeCodes,
                                     std::shared_ptr<IContactQueries> contacts,
                                     std::shared_ptr<IAccountingHostServices> host, base::DateOnly today,
                                     std::optional<InvoiceSummary> invoice)
    : invoices_(std::move(invoices)),
      commands_(std::move(invoiceCommands)),
      chargeCodeQueries_(std::move(chargeCodes)),
      contacts_(std::move(contacts)),
      host_(std::move(host)),
      today_(today),
      invoice_(std::move(invoice)) {
  // The checks look at the members because the parameters have been moved from by now. They come
  // before the form is built, so a missing service fails with its own name.
  if (!invoices_) throw base::ArgumentNullException("invoices");
  if (!commands_) throw base::ArgumentNullException("invoiceCommands");
  if (!chargeCodeQueries_) throw base::ArgumentNullException("chargeCodes");
  if (!contacts_) throw base::ArgumentNullException("contacts");
  if (!host_) throw base::ArgumentNullException("host");
  auto contract = std::make_shared<const markup::RecordFormContract>(
      markup::RecordFormContract::Parse(AccountingContracts::Carried().Read(InvoiceForm)));
  // The second argument is true when no invoice was passed in, that is for a new one.
  form_ = markup::RecordForm::Build(contract, !invoice_);
  const auto& frame = form_->Frame();
  frame->SetNoun("invoice");
  frame->ShowHeader(invoice_ ? TextOf(invoice_->Number) + " \u00B7 " + invoice_->CustomerLabel()
                             : std::string("New invoice"),
                    contract->Subline(), std::nullopt);
  form_->ShowStatus(
      invoice_ ? std::optional<std::string>(base::EnumToString(invoice_->Status)) : std::nullopt, {});

  auto lines = Lines();
  // Works out the amount column alone and gives none for the others. A quantity of "2" and a price
  // of "1,250.50" multiply to 2501.00, formatted as N2; when either does not read, the cell gets
  // an empty text.
  lines->Derive = [](const markup::CollectionTab::Line& line, std::int32_t,
                     const markup::RecordFormCollectionColumn& column) -> std::optional<std::string> {
    if (column.Key != "amount") return std::nullopt;
    const std::optional<base::Decimal> amount = Amount(line);
    return amount ? base::Format(*amount, "N2") : std::string();
  };
  // Looks into chargeCodes_ when it is called, so codes that LoadAsync brings in later are offered
  // without wiring this again.
  lines->OptionRows = [this](const markup::RecordFormCollectionColumn& column) {
    markup::CollectionTab::Rows rows;
    if (column.Key != "chargeCode") return rows;
    for (const ChargeCode& code : chargeCodes_)
      rows.push_back(RowOf({{"_id", TextOf(code.Id)},
                            {"chargeCodeId", TextOf(code.Id)},
                            {"code", TextOf(code.Code)},
                            {"name", TextOf(code.Name)}}));
    return rows;
  };
  // The handlers capture this, so the subscriptions are held by the page. subscriptions_ is the
  // last member declared and therefore the first destroyed, before form_.
  subscriptions_.push_back(lines->Changed.SubscribeScoped([this] { form_->RefreshSave(); }));
  subscriptions_.push_back(Customer()->SelectionChanged.SubscribeScoped([this](int) { CustomerChanged(); }));
  subscriptions_.push_back(Issued()->SelectedDateChanged.SubscribeScoped(
      [this](const tirsane::DatePicker::Date&) { DeriveDue(); }));
  subscriptions_.push_back(Terms()->SelectionChanged.SubscribeScoped([this](int) { DeriveDue(); }));
  // DeriveDue does nothing while the box is ticked, so a date or terms changed meanwhile had no
  // effect on the due date. Unticking catches up at once; ticking leaves the date as it stands.
  subscriptions_.push_back(DueOverride()->CheckedChanged.SubscribeScoped([this](bool ticked) {
    if (!ticked) DeriveDue();
  }));
  subscriptions_.push_back(form_->TransitionRequested.SubscribeScoped(
      [this](const std::string& to) { Working.Invoke(MoveAsync(to)); }));
  subscriptions_.push_back(frame->CommandInvoked.SubscribeScoped([this](const std::string& command) {
    // Whatever is neither "send" nor "void" becomes "Paid", which among the commands set in
    // ShowCommands is "recordPayment". A further command there needs its own case here.
    Working.Invoke(MoveAsync(command == "send" ? "Sent" : command == "void" ? "Void" : "Paid"));
  }));
  subscriptions_.push_back(
      form_->AddRequested.SubscribeScoped([this](const std::string&, const markup::RecordFormAdd&) {
        host_->Notify(
            "Adding an organization from here arrives with the loader's add dialog. Create it under "
            "Organizations "
            "meanwhile.",
            0);
      }));
  subscriptions_.push_back(frame->CancelRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->BackRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->SaveRequested.SubscribeScoped([this] {
    // A second press while the store answers would create a second draft.
    if (saving_) return;
    Working.Invoke(SaveAsync());
  }));
  ShowCommands(invoice_);

  // One star row and one star column without spacing, so the form's frame fills the page.
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame->Frame()->Root(), 0, 0);
}

InvoiceEditorPage::~InvoiceEditorPage() = default;

// Turns a failed lookup into an exception that names the form, the kind of field and its key, so
// callers can use the result without a null check. The accessors below look their control up on
// each call and keep no copy. Fields the page can do without, such as "number", go to form_->Field
// directly instead.
template <class T>
std::shared_ptr<T> InvoiceEditorPage::FieldOf(const std::string& key, const char* what) const {
  auto field = form_->Field<T>(key);
  if (!field)
    throw base::InvalidOperationException(std::string(InvoiceForm) + " has no " + what + " '" + key + "'.");
  return field;
}

std::shared_ptr<tirsane::LookupBox> InvoiceEditorPage::Customer() const {
  return FieldOf<tirsane::LookupBox>("customerId", "lookup field");
}

std::shared_ptr<tirsane::LookupBox> InvoiceEditorPage::SendsTo() const {
  return FieldOf<tirsane::LookupBox>("sendsTo", "lookup field");
}

std::shared_ptr<tirsane::DatePicker> InvoiceEditorPage::Issued() const {
  return FieldOf<tirsane::DatePicker>("issued", "date field");
}

std::shared_ptr<tirsane::ComboBox> InvoiceEditorPage::Terms() const {
  return FieldOf<tirsane::ComboBox>("terms", "choice field");
}

std::shared_ptr<tirsane::DatePicker> InvoiceEditorPage::Due() const {
  return FieldOf<tirsane::DatePicker>("due", "date field");
}

std::shared_ptr<tirsane::CheckBox> InvoiceEditorPage::DueOverride() const {
  return FieldOf<tirsane::CheckBox>("dueOverride", "check box");
}

std::shared_ptr<markup::CollectionTab> InvoiceEditorPage::Lines() const {
  auto tab = form_->Collection(LinesTab);
  if (!tab) throw base::InvalidOperationException("invoices.form.json has no 'Lines' tab.");
  return tab;
}

// Called with none for a new invoice, which lists the three commands disabled. The leading test of
// invoice matters: it stops the evaluation before *invoice is read from an empty optional.
void InvoiceEditorPage::ShowCommands(const std::optional<InvoiceSummary>& invoice) {
  CheckDrawThread();
  const auto allowed = [&](const ActionState& state) { return invoice.has_value() && state.Allowed; };
  const std::vector<markup::RecordFormFrame::Command> commands = {
      {"send", "Send", invoice && allowed(InvoiceRules::SendState(*invoice))},
      {"recordPayment", "Record payment", invoice && allowed(InvoiceRules::RecordPaymentState(&*invoice))},
      {"void", "Void", invoice && allowed(InvoiceRules::VoidState(*invoice))}};
  form_->Frame()->SetCommands("header", &commands);
}

// The counterpart of ReadLines, and both must use the same keys. The id travels along unseen by
// the arithmetic so that a saved line can be matched to its stored one. Quantity and price are
// written with ToString rather than as N2, which would cut further decimals before Number reads
// them back.
InvoiceEditorPage::Line InvoiceEditorPage::Row(const DocumentLine& line) {
  return {{"id", TextOf(line.Id)},
          {"description", TextOf(line.Description)},
          {"quantity", line.Quantity.ToString()},
          {"unitPrice", line.UnitPrice.ToString()},
          {"chargeCode", line.ChargeCodeId}};
}

// Reads one after the other: customers, charge codes, then the invoice if there is one. A read
// that throws leaves before the members are cleared, so the lists from an earlier load stay whole.
base::Task<> InvoiceEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto choosing = invoices_->CustomerChoicesAsync(cancellation);
  const base::wire::RecordList<Organization> customers = co_await std::move(choosing);
  auto rostering = chargeCodeQueries_->RosterAsync(std::string(), cancellation);
  const base::wire::RecordList<ChargeCode> codes = co_await std::move(rostering);
  std::optional<InvoiceDetail> detail;
  if (invoice_) {
    auto opening = invoices_->OpenAsync(invoice_->Number, cancellation);
    detail = co_await std::move(opening);
  }
  // From here on members and controls are changed, which belongs on the draw thread. customers_
  // must be filled before Fill runs, because TermsIndex searches it.
  co_await OnFrame(dispatcher_);
  customers_.clear();
  if (customers)
    for (const auto& customer : *customers)
      if (customer) customers_.push_back(*customer);
  // Retired codes are left out here, so the lines' choices do not offer them.
  chargeCodes_.clear();
  if (codes)
    for (const auto& code : *codes)
      if (code && !code->IsRetired) chargeCodes_.push_back(*code);
  std::vector<tirsane::LookupBox::Row> rows;
  for (const Organization& customer : customers_)
    rows.push_back(RowOf({{"_id", TextOf(customer.Id)},
                          {"organizationId", TextOf(customer.Id)},
                          {"name", TextOf(customer.Name)}}));
  // The rows go in before Fill selects a customer by id.
  Customer()->Rows() = std::move(rows);
  Customer()->Sync();
  form_->Frame()->LoadRecord([this, &detail] {
    CheckDrawThread();
    Fill(detail);
  });
  form_->RefreshSave();
  // Reads recipients for the customer that Fill selected. A new invoice has none selected, so no
  // read starts.
  if (const auto selected = Customer()->SelectedId()) Working.Invoke(LoadRecipientsAsync(*selected));
}

// Without a detail this sets up a new invoice: no customer, issued today, no terms, no due date
// and no lines. The order counts, since setting the customer, issue date or terms can run the
// handlers that derive a due date; the due date is therefore set after them.
void InvoiceEditorPage::Fill(const std::optional<InvoiceDetail>& detail) {
  CheckDrawThread();
  const std::optional<InvoiceSummary> summary = detail ? detail->Summary : std::nullopt;
  const std::string customer = summary ? TextOf(summary->Customer) : std::string();
  Customer()->SetSelectedId(customer.empty() ? std::nullopt : std::optional<std::string>(customer));
  Issued()->SetSelectedDate((summary ? summary->Issued : today_).ToYearMonthDay());
  // The terms shown come from the customer's role, not from the invoice. With no match the index
  // is -1 and nothing is selected.
  Terms()->SetSelectedIndex(TermsIndex(Customer()->SelectedId()));
  // The stored due date wins over one the terms derived while filling.
  Due()->SetSelectedDate(summary ? std::optional(summary->Due.ToYearMonthDay()) : std::nullopt);
  std::vector<markup::CollectionTab::Line> lines;
  if (detail && detail->Lines)
    for (const auto& line : *detail->Lines)
      if (line) lines.push_back(Row(*line));
  Lines()->Show(&lines);
  // This box may be missing from the form, in which case the number is left out without an error.
  if (auto number = form_->Field<tirsane::TextBox>("number"))
    number->SetText(summary ? TextOf(summary->Number) : std::string());
  // Without a delivery the boxes below keep what they hold.
  if (!detail || !detail->Delivery) return;
  const InvoiceDelivery& delivery = *detail->Delivery;
  const auto put = [this](const char* key, const std::string& text) {
    CheckDrawThread();
    if (auto box = form_->Field<tirsane::TextBox>(key)) box->SetText(text);
  };
  put("delivery.to", delivery.To ? *delivery.To : std::string("no address"));
  put("delivery.at", delivery.At.ToString("d MMM yyyy HH:mm"));
  put("delivery.accepted", delivery.Accepted ? "Accepted" : "Refused");
  put("delivery.detail", TextOf(delivery.Detail));
}

// Finds the position of a customer's terms in the terms list, by exact text: with "Net 15" and
// "Net 30" in the list, a customer on "Net 30" gives 1. The result is -1 for no customer, an
// unknown one, one without a customer role, or terms that the list lacks.
int InvoiceEditorPage::TermsIndex(const std::optional<std::string>& customerId) {
  CheckDrawThread();
  if (!customerId) return -1;
  for (const Organization& customer : customers_) {
    if (TextOf(customer.Id) != *customerId) continue;
    if (!customer.Roles) return -1;
    for (const auto& role : *customer.Roles) {
      // Roles of another kind are passed over, but the first customer role settles the answer even
      // when it carries no terms.
      if (!role || role->Kind != PartyRoleKind::Customer) continue;
      if (!role->Terms) return -1;
      const auto& items = Terms()->Items();
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == *role->Terms) return static_cast<int>(i);
      return -1;
    }
    return -1;
  }
  return -1;
}

// A customer whose terms are not found keeps the terms chosen before. DeriveDue is called directly
// as well, so the due date is worked out even when the terms index stays the same.
void InvoiceEditorPage::CustomerChanged() {
  CheckDrawThread();
  const std::optional<std::string> customer = Customer()->SelectedId();
  if (const int terms = TermsIndex(customer); terms >= 0) Terms()->SetSelectedIndex(terms);
  DeriveDue();
  if (customer) Working.Invoke(LoadRecipientsAsync(*customer));
}

// Leaves the due date alone when the override is ticked, when no terms are chosen, or when DueOn
// gives no date for the terms. Without an issue date the terms count from today_, the same
// fallback SaveAsync uses.
void InvoiceEditorPage::DeriveDue() {
  CheckDrawThread();
  if (DueOverride()->IsChecked()) return;
  const std::optional<std::string> terms = Terms()->SelectedItem();
  if (!terms) return;
  const base::DateOnly base = DateOf(*Issued()).value_or(today_);
  if (const auto due = InvoiceRules::DueOn(*terms, base)) Due()->SetSelectedDate(due->ToYearMonthDay());
}

// Takes the id by value because it is compared again after the read, when the caller's string may
// be gone.
base::Task<> InvoiceEditorPage::LoadRecipientsAsync(std::string organizationId) {
  CheckDrawThread();
  // Choosing one customer and then another numbers the loads 1 and 2. When the answer to load 1
  // arrives after that, it finds the counter at 2 and returns before touching the list.
  const std::uint64_t load = ++recipientLoads_;
  auto reading = contacts_->ForOrganizationAsync(organizationId);
  const base::wire::RecordList<ContactDetail> people = co_await std::move(reading);
  co_await OnFrame(dispatcher_);
  if (load != recipientLoads_) co_return;
  std::vector<tirsane::LookupBox::Row> rows;
  std::optional<std::string> primary;
  if (people)
    for (const auto& person : *people) {
      if (!person || !person->Contact) continue;
      const Contact& contact = *person->Contact;
      // Archived people and people without an e-mail address are not offered as recipients.
      if (!contact.IsArchived && !TextOf(contact.Email).empty())
        rows.push_back(RowOf({{"_id", TextOf(contact.Id)},
                              {"contactId", TextOf(contact.Id)},
                              {"name", TextOf(contact.Name)},
                              {"email", TextOf(contact.Email)}}));
      // The first primary link to this organization wins. The organization is compared because a
      // person may be primary somewhere else. The search also covers people who were kept out of
      // the rows above, so primary can name someone who is not in the list.
      if (!primary && person->Links)
        for (const auto& link : *person->Links)
          if (link && link->IsPrimary && TextOf(link->OrganizationId) == organizationId) {
            primary = TextOf(contact.Id);
            break;
          }
    }
  auto sendsTo = SendsTo();
  sendsTo->Rows() = std::move(rows);
  sendsTo->Sync();
  sendsTo->SetSelectedId(primary);
  // A primary person without an address is not among the rows: nothing is selected then.
  if (sendsTo->SelectedIndex() < 0) sendsTo->SetSelectedIndex(-1);
}

// Reads what a person may type: " -1,250.5 " gives -1250.5, "5-" gives -5, ".5" gives 0.5 and "5."
// gives 5. Empty text, "-5-", "- 5" and "1.000,5" give none. Callers choose what none means:
// Amount passes it on, ReadLines replaces it.
std::optional<base::Decimal> InvoiceEditorPage::Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string_view s = *text;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  bool negative = false;
  bool signed_ = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    signed_ = true;
    s.remove_prefix(1);
  }
  // A sign at the end counts only if there was none in front.
  if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
    if (signed_) return std::nullopt;
    negative = s.back() == '-';
    s.remove_suffix(1);
  }
  std::string digits;
  bool point = false;
  bool anyDigit = false;
  // Copies digits and at most one point, and drops commas that follow a digit in the whole part.
  // Group sizes are not checked, so "1,2,3" reads as 123, while ",5" is refused.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      anyDigit = true;
    } else if (c == ',' && !point && anyDigit) {
      continue;  // a thousands separator, in the whole part only
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      return std::nullopt;
    }
  }
  // Catches empty text, a lone sign and a lone point. Past this line digits is not empty, so
  // front() and back() may be called.
  if (!anyDigit) return std::nullopt;
  // Brings ".5" to "0.5" and "5." to "5", so that TryParse gets digits on both sides of a point or
  // no point.
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  if (digits.back() == '.') digits.pop_back();
  std::optional<base::Decimal> value = base::Decimal::TryParse(digits);
  if (value && negative) value = -*value;
  return value;
}

std::optional<base::Decimal> InvoiceEditorPage::Amount(const Line& row) {
  const std::optional<base::Decimal> quantity = Number(ValueAt(row, "quantity"));
  const std::optional<base::Decimal> price = Number(ValueAt(row, "unitPrice"));
  if (!quantity || !price) return std::nullopt;
  return *quantity * *price;
}

// Turns the grid's text back into lines. A quantity or price that does not read becomes a default
// Decimal, and a missing id or description an empty text; a missing charge code stays none.
std::vector<DocumentLine> InvoiceEditorPage::ReadLines() const {
  std::vector<DocumentLine> lines;
  for (const Line& row : Lines()->Values()) {
    DocumentLine line;
    line.Id = ValueAt(row, "id").value_or(std::string());
    line.Description = ValueAt(row, "description").value_or(std::string());
    line.Quantity = Number(ValueAt(row, "quantity")).value_or(base::Decimal());
    line.UnitPrice = Number(ValueAt(row, "unitPrice")).value_or(base::Decimal());
    line.ChargeCodeId = ValueAt(row, "chargeCode");
    lines.push_back(std::move(line));
  }
  return lines;
}

// Creates or updates the draft from what the controls hold at the press; they are read before the
// first wait, so later edits do not change what is sent.
base::Task<> InvoiceEditorPage::SaveAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (saving_) co_return;
  // Set before the first co_await. Both the test and this line run on the draw thread, so a plain
  // bool is enough to stop a second save.
  saving_ = true;
  auto lines = std::make_shared<std::vector<std::optional<DocumentLine>>>();
  for (DocumentLine& line : ReadLines()) lines->push_back(std::move(line));
  const std::string customer = Customer()->SelectedId().value_or(std::string());
  const base::DateOnly issued = DateOf(*Issued()).value_or(today_);
  const std::optional<base::DateOnly> due = DateOf(*Due());
  std::optional<InvoiceCreateOutcome> outcome;
  std::exception_ptr failure;
  try {
    if (invoice_) {
      auto updating =
          commands_->UpdateDraftAsync(invoice_->Number, customer, issued, lines, due, cancellation);
      outcome = co_await std::move(updating);
    } else {
      auto creating = commands_->CreateDraftAsync(customer, issued, lines, due, cancellation);
      outcome = co_await std::move(creating);
    }
  } catch (...) {
    // C++ allows no co_await inside a catch block, so the exception is kept and thrown again after
    // the return to the draw thread.
    failure = std::current_exception();
  }
  co_await OnFrame(dispatcher_);
  // Cleared before the rethrow and before the refusal is handled; otherwise one failed save would
  // block the following ones.
  saving_ = false;
  if (failure) std::rethrow_exception(failure);
  if (outcome && outcome->Refusal) {
    lastRefusal_ = outcome->Refusal;
    form_->Frame()->ShowFooter(*outcome->Refusal, true);
    co_return;
  }
  lastRefusal_.reset();
  form_->Frame()->MarkSaved();
  Closed.Invoke(true);
}

// Takes the target status by name. "Sent" and "Void" run a command, "Paid" shows a notice, and
// another name just reads the invoice again and shows its status. A new invoice has nothing to
// move yet, so the call returns at once.
base::Task<> InvoiceEditorPage::MoveAsync(std::string to, base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!invoice_) co_return;
  // Copied, because invoice_ is replaced further down while the number is used across several
  // waits.
  const base::wire::NullableText number = invoice_->Number;
  if (to == "Paid") {
    co_await OnFrame(dispatcher_);
    lastRefusal_ = PaidNotice;
    host_->Notify(PaidNotice, 0);
    co_return;
  }
  // Asked before anything is sent. Declining returns with the status, the commands and the last
  // refusal as they were.
  if (to == "Void") {
    auto asking = host_->ConfirmAsync("Void " + TextOf(number) + "?",
                                      "A void keeps its number and cannot be undone.", "Void", cancellation);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed) co_return;
  }
  base::wire::NullableText refusal;
  if (to == "Sent") {
    auto sending = commands_->SendAsync(number, std::nullopt, cancellation);
    const std::optional<InvoiceSendResult> sent = co_await std::move(sending);
    // An accepted outcome leaves refusal empty; one that was not accepted passes its detail on as
    // the refusal.
    if (sent && !(sent->Outcome && sent->Outcome->Accepted))
      refusal = sent->Outcome ? sent->Outcome->Detail : std::nullopt;
  } else if (to == "Void") {
    auto voiding = commands_->VoidAsync(number, cancellation);
    const std::optional<InvoiceVoidResult> voided = co_await std::move(voiding);
    if (voided) refusal = voided->Refusal;
  }
  // The invoice is read again after a refusal too, so the status and the commands follow what the
  // store holds rather than what was asked for. If nothing comes back, the earlier invoice_ stays
  // and is shown.
  auto opening = invoices_->OpenAsync(number, cancellation);
  const std::optional<InvoiceDetail> detail = co_await std::move(opening);
  co_await OnFrame(dispatcher_);
  if (detail && detail->Summary) invoice_ = detail->Summary;
  lastRefusal_ = refusal;
  form_->ShowStatus(base::EnumToString(invoice_->Status), {});
  ShowCommands(invoice_);
  if (refusal) host_->Notify(*refusal, 2);
}

// The form gets its width before the grid lays out its cell, so the layout works with the form
// fitted to that width.
void InvoiceEditorPage::Layout() {
  form_->Frame()->ApplyWidth(Bounds().Width());
  Grid::Layout();
}

}  // namespace modules::accounting
