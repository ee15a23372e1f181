#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/LineCall.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// One row of the terminals list: the terminal with what the install resolved for it.
struct TerminalRow {
  QX_WIRE_RECORD(TerminalRow);
  QX_MEMBER(std::optional<haulvane::Terminal>, Terminal);
  QX_MEMBER(std::optional<OrganizationSummary>, Operator);  // none when unpicked or not in Accounting
  QX_MEMBER(std::optional<Place>, Port);                    // the tenant's place of the port's locode
  QX_MEMBER(base::wire::List<base::wire::NullableText>, AlsoOperates);  // the operator's other terminals
  QX_MEMBER(std::optional<ContactSummary>, GateContact);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, LinesCalling);
  QX_MEMBER(base::wire::RecordList<LineCall>, Calls);
  QX_COMPUTED(LineCalls);
  QX_COMPUTED(Lines);

  // Calls and LinesCalling with an empty list in place of none: never null.
  base::wire::RecordList<LineCall> LineCalls() const {
    return Calls ? Calls : base::wire::EmptyList<std::optional<LineCall>>();
  }
  base::wire::List<base::wire::NullableText> Lines() const {
    return LinesCalling ? LinesCalling : base::wire::EmptyList<base::wire::NullableText>();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TerminalRow);
