#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Where an invoice stands; travels as its number.
enum class InvoiceStatus : std::int32_t { Draft = 0, Sent = 1, Paid = 2, Void = 3 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::InvoiceStatus> {
  using E = modules::accounting::InvoiceStatus;
  static constexpr std::string_view TypeName = "InvoiceStatus";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Draft, "Draft"}, {E::Sent, "Sent"}, {E::Paid, "Paid"}, {E::Void, "Void"}};
};
