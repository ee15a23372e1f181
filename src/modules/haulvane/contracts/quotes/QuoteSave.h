#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/quotes/QuoteContainerLine.h"

namespace modules::haulvane {

// What the quote editor saves: the quote with all its container and charge lines, in the editor's order.
struct QuoteSave {
  QX_WIRE_RECORD(QuoteSave);
  QX_MEMBER(std::optional<haulvane::Quote>, Quote);
  QX_MEMBER(bool, Create) = false;  // a new quote
  QX_MEMBER(base::wire::RecordList<QuoteContainerLine>, Containers);
  QX_MEMBER(base::wire::RecordList<ChargeLineInput>, Charges);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteSave);
