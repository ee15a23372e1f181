/*
 * Drives the form that creates or edits one charge code, depending on whether a code was handed to
 * the constructor. LoadAsync fetches the account choices and then fills the fields through Fill;
 * SaveAsync collects them again through Read, sends them to the store and, where asked, retires
 * the code in a second call. Work that resumes from the store returns to the frame thread before
 * it touches controls. The outcome leaves through Closed: true after a save, false on Cancel or
 * Back. Running saves leave through Working, and saving_ keeps them from overlapping.
 */
#include "modules/accounting/screens/pricing/ChargeCodeEditorPage.h"

#include <exception>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/pricing/ChargeCodeRules.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

constexpr const char* CodeForm = "charge-codes.form.json";

// Being noreturn, this lets the accessors below hand back a pointer that their callers dereference
// without a check. A missing "code" box reads "charge-codes.form.json has no text field 'code'."
[[noreturn]] void Lacks(const std::string& what) {
  throw base::InvalidOperationException(std::string(CodeForm) + " has no " + what + ".");
}

// Folds a null and an empty account into "nothing selected". Read goes the other way and turns no
// selection into an empty string, so an account that was null comes back from the form as empty
// text.
std::optional<std::string> AccountOf(const base::wire::NullableText& code) {
  if (!code || code->empty()) return std::nullopt;
  return code;
}

}  // namespace

ChargeCodeEditorPage::ChargeCodeEditorPage(std::shared_ptr<IChargeCodeQueries> service,
                                           std::shared_ptr<IChargeCodeCommands> commands,
                                           std::optional<ChargeCode> code)
    : service_(std::move(service)), commands_(std::move(commands)), code_(std::move(code)) {
  if (!service_) throw base::ArgumentNullException("service");
  if (!commands_) throw base::ArgumentNullException("commands");
  auto contract = std::make_shared<const markup::RecordFormContract>(
      markup::RecordFormContract::Parse(AccountingContracts::Carried().Read(CodeForm)));
  // The flag is true for a new charge code and false when an existing one is edited.
  form_ = markup::RecordForm::Build(contract, !code_);
  const auto& frame = form_->Frame();
  frame->SetNoun("charge code");
  if (code_)
    frame->ShowHeader(base::wire::TextOf(code_->Code) + " \u00B7 " + base::wire::TextOf(code_->Name), "",
                      code_->IsRetired ? "Retired" : "Active");
  else
    frame->ShowHeader("New charge code", "", "New");
  // Keeps the read-only family in step with every change of the code text. The handlers capture
  // this, and subscriptions_ is the last member declared, so it is destroyed before the form and
  // no handler outlives what it uses.
  subscriptions_.push_back(
      TextOf(*form_, "code")->TextChanged.SubscribeScoped([this](const std::string& text) {
        FamilyOf(*form_)->SetText(ChargeCodeRules::FamilyOf(text));
      }));
  subscriptions_.push_back(frame->CancelRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->BackRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->SaveRequested.SubscribeScoped([this] {
    // A second press while the store answers would save the code twice.
    if (saving_) return;
    Working.Invoke(SaveAsync());
  }));
  // The qualification is needed: this class has a static SetRows for lookups, which hides the
  // grid's function of the same name.
  tirsane::Grid::SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame->Frame()->Root(), 0, 0);
}

ChargeCodeEditorPage::~ChargeCodeEditorPage() = default;

std::shared_ptr<tirsane::TextBox> ChargeCodeEditorPage::TextOf(const markup::RecordForm& form,
                                                               const std::string& key) {
  auto box = form.Field<tirsane::TextBox>(key);
  if (!box) Lacks("text field '" + key + "'");
  return box;
}

std::shared_ptr<tirsane::TextBlock> ChargeCodeEditorPage::FamilyOf(const markup::RecordForm& form) {
  auto text = form.Field<tirsane::TextBlock>("family");
  if (!text) Lacks("read-only field 'family'");
  return text;
}

std::shared_ptr<tirsane::LookupBox> ChargeCodeEditorPage::LookupOf(const markup::RecordForm& form,
                                                                   const std::string& key) {
  auto lookup = form.Field<tirsane::LookupBox>(key);
  if (!lookup) Lacks("lookup field '" + key + "'");
  return lookup;
}

std::shared_ptr<tirsane::CheckBox> ChargeCodeEditorPage::RetiredOf(const markup::RecordForm& form) {
  auto check = form.Field<tirsane::CheckBox>("retired");
  if (!check) Lacks("check box 'retired'");
  return check;
}

// Replaces all rows of the lookup; a null list leaves it empty and null accounts are skipped. The
// account code serves as "_id" because Fill selects by account code and Read stores the selected
// id as the account.
void ChargeCodeEditorPage::SetRows(tirsane::LookupBox& lookup,
                                   const base::wire::RecordList<Account>& accounts) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (accounts)
    for (const auto& account : *accounts) {
      if (!account) continue;
      const std::string code = base::wire::TextOf(account->Code);
      rows.push_back(std::make_shared<const tirsane::DictionaryRow>(
          tirsane::DictionaryRow::Fields{{"_id", code},
                                         {"accountCode", code},
                                         {"code", code},
                                         {"name", base::wire::TextOf(account->Name)}}));
    }
  lookup.Rows() = std::move(rows);
  lookup.Sync();
}

// Both reads finish before any control changes, so a failed read leaves the form as it was. The
// account rows go in before the record, so that the ids Fill selects already have their rows.
base::Task<> ChargeCodeEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingIncome = service_->AccountChoicesAsync(AccountKind::Income, cancellation);
  const base::wire::RecordList<Account> income = co_await std::move(readingIncome);
  auto readingExpense = service_->AccountChoicesAsync(AccountKind::Expense, cancellation);
  const base::wire::RecordList<Account> expense = co_await std::move(readingExpense);
  co_await OnFrame(dispatcher_);
  SetRows(*LookupOf(*form_, "incomeAccount"), income);
  SetRows(*LookupOf(*form_, "expenseAccount"), expense);
  // Fill runs inside LoadRecord so that the loaded values do not count as the user's edits.
  form_->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill(code_);
  });
}

void ChargeCodeEditorPage::Fill(const std::optional<ChargeCode>& code) {
  CheckDrawThread();
  const std::string text = code ? base::wire::TextOf(code->Code) : std::string();
  TextOf(*form_, "code")->SetText(text);
  TextOf(*form_, "name")->SetText(code ? base::wire::TextOf(code->Name) : std::string());
  // Set directly as well, so the family is right without relying on the text change being raised.
  FamilyOf(*form_)->SetText(ChargeCodeRules::FamilyOf(text));
  LookupOf(*form_, "incomeAccount")->SetSelectedId(code ? AccountOf(code->IncomeAccount) : std::nullopt);
  LookupOf(*form_, "expenseAccount")->SetSelectedId(code ? AccountOf(code->ExpenseAccount) : std::nullopt);
  auto retired = RetiredOf(*form_);
  retired->SetIsChecked(code && code->IsRetired);
  // Retiring cannot be undone from here.
  if (code && code->IsRetired) retired->SetIsEnabled(false);
}

// Builds the record to send from the fields and from the code being edited. An existing code keeps
// its stored id and code text whatever the box says; only a new one takes the typed code and an
// empty id.
ChargeCode ChargeCodeEditorPage::Read() const {
  ChargeCode code;
  code.Id = code_ ? base::wire::TextOf(code_->Id) : std::string();
  code.Code = code_ ? base::wire::TextOf(code_->Code) : TextOf(*form_, "code")->Text();
  code.Name = TextOf(*form_, "name")->Text();
  code.IncomeAccount = LookupOf(*form_, "incomeAccount")->SelectedId().value_or(std::string());
  code.ExpenseAccount = LookupOf(*form_, "expenseAccount")->SelectedId().value_or(std::string());
  // Takes the stored state, not the check box. An active code with the box ticked is still saved
  // as active here, and SaveAsync retires it with a separate command.
  code.IsRetired = code_ && code_->IsRetired;
  code.TariffCount = 0;
  return code;
}

// Saves first and retires second, so a refused save never retires anything. If retiring throws,
// the save has already been made, yet the page stays open because Closed is not raised.
base::Task<> ChargeCodeEditorPage::SaveAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (saving_) co_return;
  saving_ = true;
  std::optional<ChargeCodeOutcome> outcome;
  std::exception_ptr failure;
  try {
    auto saving = commands_->SaveAsync(Read(), cancellation);
    outcome = co_await std::move(saving);
    // The check box is read next, which must happen on the frame thread.
    co_await OnFrame(dispatcher_);
    if (!(outcome && outcome->Refusal) && code_ && !code_->IsRetired && RetiredOf(*form_)->IsChecked()) {
      auto retiring = commands_->RetireAsync(code_->Id, cancellation);
      co_await std::move(retiring);
    }
  } catch (...) {
    // Kept for later because a coroutine cannot co_await inside a catch block, and the way back to
    // the frame thread has to come first.
    failure = std::current_exception();
  }
  co_await OnFrame(dispatcher_);
  // Cleared before the rethrow and the refusal branch, so that the user can press Save again after
  // either.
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

// The frame adapts to the new width before the grid places its children.
void ChargeCodeEditorPage::Layout() {
  form_->Frame()->ApplyWidth(Bounds().Width());
  Grid::Layout();
}

}  // namespace modules::accounting
