// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/screens/area/CityCatalogueRow.h"
#include "modules/haulvane/screens/area/ServiceAreaRuleRow.h"

QX_WIRE_DESCRIBE(modules::haulvane::CityCatalogueRow);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaRuleRow);
