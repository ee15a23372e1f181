// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/charges/RatingInput.h"

QX_WIRE_DESCRIBE(modules::haulvane::Charge);
QX_WIRE_DESCRIBE(modules::haulvane::ChargeCodeSummary);
QX_WIRE_DESCRIBE(modules::haulvane::ChargeLineInput);
QX_WIRE_DESCRIBE(modules::haulvane::RatedLine);
QX_WIRE_DESCRIBE(modules::haulvane::RatingInput);
