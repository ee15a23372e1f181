#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/zones/Zone.h"

namespace modules::haulvane {

// What a rate can be composed from: the choice lists of the rate editor.
struct RateChoices {
  QX_WIRE_RECORD(RateChoices);
  QX_MEMBER(base::wire::RecordList<Tariff>, Tariffs);
  QX_MEMBER(base::wire::RecordList<ChargeCodeSummary>, Charges);
  QX_MEMBER(base::wire::RecordList<Place>, Ports);
  QX_MEMBER(base::wire::RecordList<Terminal>, Terminals);
  QX_MEMBER(base::wire::RecordList<Zone>, Zones);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateChoices);
