#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which invoices the roster query returns; the install applies it. No filter shows void invoices.
enum class InvoiceFilter : std::int32_t { All = 0, Draft = 1, Sent = 2, Overdue = 3, Paid = 4 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::InvoiceFilter> {
  using E = modules::accounting::InvoiceFilter;
  static constexpr std::string_view TypeName = "InvoiceFilter";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::All, "All"}, {E::Draft, "Draft"}, {E::Sent, "Sent"}, {E::Overdue, "Overdue"}, {E::Paid, "Paid"}};
};
