// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/communications/services/OverviewRecords.h"
#include "modules/communications/services/Report.h"

QX_WIRE_DESCRIBE(modules::communications::Counter);
QX_WIRE_DESCRIBE(modules::communications::AcceptedBucket);
QX_WIRE_DESCRIBE(modules::communications::AttentionItem);
QX_WIRE_DESCRIBE(modules::communications::ModuleUsage);
QX_WIRE_DESCRIBE(modules::communications::Overview);
QX_WIRE_DESCRIBE(modules::communications::Report);
