// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripChoice.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripEdit.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"
#include "modules/haulvane/contracts/trips/TripRow.h"

QX_WIRE_DESCRIBE(modules::haulvane::Trip);
QX_WIRE_DESCRIBE(modules::haulvane::TripChoice);
QX_WIRE_DESCRIBE(modules::haulvane::TripChoices);
QX_WIRE_DESCRIBE(modules::haulvane::TripDraft);
QX_WIRE_DESCRIBE(modules::haulvane::TripEdit);
QX_WIRE_DESCRIBE(modules::haulvane::TripEnd);
QX_WIRE_DESCRIBE(modules::haulvane::TripRow);
