#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"

namespace modules::accounting {

// The result of a settlement command over a Receipt, Payment or Offset: the stored settlement, or the
// install's refusal sentence. Each form travels alike, and the text form names none of them
// ("SettlementOutcome { ... }").
template <class T>
struct SettlementOutcome;

// Each form is a class of its own rather than an instance of one template body: a record's members
// are counted as they are declared, which a template body does not allow in every compiler.
#define QX_SETTLEMENT_OUTCOME_OF(T)                   \
  template <>                                         \
  struct SettlementOutcome<T> {                       \
    QX_WIRE_RECORD(SettlementOutcome);                \
    QX_MEMBER(std::optional<T>, Saved);               \
    QX_MEMBER(base::wire::NullableText, Refusal);     \
    QX_COMPUTED(Posted);                              \
    /* Stored, whatever Refusal says. */              \
    bool Posted() const { return Saved.has_value(); } \
  }

QX_SETTLEMENT_OUTCOME_OF(Receipt);
QX_SETTLEMENT_OUTCOME_OF(Payment);
QX_SETTLEMENT_OUTCOME_OF(Offset);

#undef QX_SETTLEMENT_OUTCOME_OF

}  // namespace modules::accounting
