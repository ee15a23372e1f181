// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/signin/SignInOptions.h"
#include "host/signin/TokenCache.h"

QX_WIRE_DESCRIBE(host::HaulvaneAppOptions);
QX_WIRE_DESCRIBE(host::SignInOptions);
QX_WIRE_DESCRIBE(host::CachedAccount);
