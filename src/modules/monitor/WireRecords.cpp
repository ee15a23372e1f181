// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultGroup.h"
#include "modules/monitor/contracts/FaultOrigin.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "modules/monitor/contracts/FaultStamp.h"
#include "modules/monitor/contracts/LevelCounts.h"

QX_WIRE_DESCRIBE(modules::monitor::AlertThreshold);
QX_WIRE_DESCRIBE(modules::monitor::Fault);
QX_WIRE_DESCRIBE(modules::monitor::AppFaultCounts);
QX_WIRE_DESCRIBE(modules::monitor::DayFaultCounts);
QX_WIRE_DESCRIBE(modules::monitor::FaultCounts);
QX_WIRE_DESCRIBE(modules::monitor::FaultGroup);
QX_WIRE_DESCRIBE(modules::monitor::FaultOrigin);
QX_WIRE_DESCRIBE(modules::monitor::FaultQuery);
QX_WIRE_DESCRIBE(modules::monitor::FaultCountsQuery);
QX_WIRE_DESCRIBE(modules::monitor::FaultStamp);
QX_WIRE_DESCRIBE(modules::monitor::LevelCounts);
