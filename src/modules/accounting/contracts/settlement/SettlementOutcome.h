#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"

namespace modules::accounting {

// The result of a settlement command over a Receipt, Payment or Offset: the stored settlement, or the
// install's refusal sentence. Each form travels alike; the text form names none of them
// ("SettlementOutcome { ... }").
template <class T>
struct SettlementOutcome {
  QX_WIRE_RECORD(SettlementOutcome);
  QX_MEMBER(std::optional<T>, Saved);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Posted);

  // Stored, whatever Refusal says.
  bool Posted() const { return Saved.has_value(); }
};

extern template struct SettlementOutcome<Receipt>;
extern template struct SettlementOutcome<Payment>;
extern template struct SettlementOutcome<Offset>;

}  // namespace modules::accounting
