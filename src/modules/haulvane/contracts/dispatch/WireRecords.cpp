// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"

QX_WIRE_DESCRIBE(modules::haulvane::BoardRow);
QX_WIRE_DESCRIBE(modules::haulvane::DutyRow);
QX_WIRE_DESCRIBE(modules::haulvane::TripCompleted);
QX_WIRE_DESCRIBE(modules::haulvane::TripTaken);
