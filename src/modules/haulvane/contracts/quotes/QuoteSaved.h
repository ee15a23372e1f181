#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/quotes/Quote.h"

namespace modules::haulvane {

// The result of saving a quote or moving it to another status: the quote as stored, or the install's
// refusal.
struct QuoteSaved {
  QX_WIRE_RECORD(QuoteSaved);
  QX_MEMBER(std::optional<haulvane::Quote>, Quote);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  // A stored quote decides it, whatever the refusal holds.
  bool Stored() const { return Quote.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteSaved);
