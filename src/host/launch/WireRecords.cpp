// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "host/launch/HaulvaneAppOptions.h"

QX_WIRE_DESCRIBE(host::HaulvaneAppOptions);
