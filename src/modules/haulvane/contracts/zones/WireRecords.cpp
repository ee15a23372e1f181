// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/zones/CodeHolders.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "modules/haulvane/contracts/zones/ZoneMembership.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"
#include "modules/haulvane/contracts/zones/ZoneSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::CodeHolders);
QX_WIRE_DESCRIBE(modules::haulvane::Zone);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneListing);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneMembership);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneRow);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneSaved);
