#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The area an attention item belongs to; All is the filter that keeps every item.
enum class AttentionKind : std::int32_t { All = 0, Invoices = 1, Bills = 2, Reconcile = 3, Journal = 4 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::AttentionKind> {
  using E = modules::accounting::AttentionKind;
  static constexpr std::string_view TypeName = "AttentionKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::All, "All"},
                                          {E::Invoices, "Invoices"},
                                          {E::Bills, "Bills"},
                                          {E::Reconcile, "Reconcile"},
                                          {E::Journal, "Journal"}};
};
