/*
 * Answers which actions an invoice allows and works out a due date from its terms. The state
 * methods look up one table of refusal sentences through Check, and only recording a payment goes
 * on to the outstanding amount. DueOn is independent of them and uses ParseDays for the day count.
 * Nothing is stored between calls.
 */
#include "modules/accounting/contracts/documents/InvoiceRules.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Text.h"

namespace modules::accounting {
namespace {

// The order is the row order of kRefusals, because Check uses the value as an index; adding or
// moving a member means changing the rows to match.
enum class InvoiceAction { Edit, Send, RecordPayment, Void, Delete };

constexpr const char* kCorrectByCreditNote = "A sent invoice is corrected by credit note, not by editing.";
constexpr const char* kReverseByCreditNote = "A paid invoice is reversed by credit note.";
constexpr const char* kVoidKept = "A void invoice is kept for the record.";

// Each action by status: Draft, Sent, Paid, Void, and any other number. None is allowed, except that
// recording a payment is then decided by what is outstanding.
constexpr std::array<std::array<const char*, 5>, 5> kRefusals = {{
    {nullptr, kCorrectByCreditNote, kCorrectByCreditNote, kCorrectByCreditNote, kCorrectByCreditNote},
    {nullptr, nullptr, "A paid invoice is settled: there is nothing left to ask the customer for.",
     "A void invoice is kept for the record and is not sent.", nullptr},
    {nullptr, nullptr, nullptr, "A void invoice takes no payment.", nullptr},
    {"A draft is deleted instead.", nullptr, kReverseByCreditNote, "This invoice is already void.", nullptr},
    {nullptr, "Only a draft can be deleted; void it instead.", kReverseByCreditNote, kVoidKept, kVoidKept},
}};

ActionState Check(InvoiceAction action, InvoiceStatus status) {
  const auto number = static_cast<std::int32_t>(status);
  // Numbers 0 to 3 pick their own column, while negatives and 4 upwards share the last, which
  // keeps the lookup in bounds. A status of 9 can thus be sent but not edited.
  const std::size_t column = number >= 0 && number < 4 ? static_cast<std::size_t>(number) : 4;
  const char* why = kRefusals[static_cast<std::size_t>(action)][column];
  return why ? ActionState::Refuse(why) : ActionState::Allow();
}

// A 32-bit integer as the integer number style reads one: white space around it and one leading sign.
std::optional<std::int32_t> ParseDays(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(space) - first + 1);
  const bool negative = text.front() == '-';
  if (text.front() == '+' || negative) text.remove_prefix(1);
  // A sign alone is not a number.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after every digit, so even very long text cannot overflow the 64-bit value. The
    // limit is one above INT32_MAX to let -2147483648 through.
    if (value > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  // Turns away 2147483648 without a minus, which passed the check in the loop.
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

ActionState InvoiceRules::EditState(const InvoiceSummary& invoice) {
  return Check(InvoiceAction::Edit, invoice.Status);
}

ActionState InvoiceRules::SendState(const InvoiceSummary& invoice) {
  return Check(InvoiceAction::Send, invoice.Status);
}

ActionState InvoiceRules::RecordPaymentState(const InvoiceSummary* invoice) {
  // With no invoice given there is no status or amount to refuse on.
  if (!invoice) return ActionState::Allow();
  ActionState state = Check(InvoiceAction::RecordPayment, invoice->Status);
  if (!state.Allowed) return state;
  // Zero or less outstanding refuses the payment even where the status allows it.
  return invoice->Outstanding > base::Decimal() ? state : ActionState::Refuse("Nothing outstanding.");
}

ActionState InvoiceRules::VoidState(const InvoiceSummary& invoice) {
  return Check(InvoiceAction::Void, invoice.Status);
}

ActionState InvoiceRules::DeleteState(const InvoiceSummary& invoice) {
  return Check(InvoiceAction::Delete, invoice.Status);
}

// Terms match in any letter case with outer white space ignored; unrecognised terms give no date.
std::optional<base::DateOnly> InvoiceRules::DueOn(std::string_view terms, const base::DateOnly& issued) {
  const std::string trimmed = base::Trim(terms);
  if (base::EqualsOrdinalIgnoreCase(trimmed, "Due on receipt")) return issued;
  if (base::EqualsOrdinalIgnoreCase(trimmed, "End of month")) {
    // The calendar supplies the month's length, leap years included: issued 10 February 2024 gives
    // 29 February 2024.
    const std::chrono::year_month_day_last last(
        std::chrono::year(issued.Year()),
        std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(issued.Month()))));
    return base::DateOnly(issued.Year(), issued.Month(), static_cast<int>(static_cast<unsigned>(last.day())));
  }
  // Dropping empty pieces lets several spaces stand between the word and the number; "Net 30 days"
  // makes three pieces and is turned down.
  const std::vector<std::string> pieces =
      base::Split(trimmed, U' ', base::StringSplitOptions::RemoveEmptyEntries);
  if (pieces.size() != 2 || !base::EqualsOrdinalIgnoreCase(pieces[0], "Net")) return std::nullopt;
  const std::optional<std::int32_t> days = ParseDays(pieces[1]);
  // Comparing with the days left before the last supported date keeps AddDays in range. "Net 0" is
  // due on the issue date, and "Net 30" from 15 January on 14 February.
  if (!days || *days < 0 || *days > base::DateOnly::MaxDayNumber - issued.DayNumber()) return std::nullopt;
  return issued.AddDays(*days);
}

}  // namespace modules::accounting
