// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/map/CityLocation.h"
#include "modules/haulvane/contracts/map/CityPin.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/MapSelection.h"
#include "modules/haulvane/contracts/map/MapSelectionFact.h"
#include "modules/haulvane/contracts/map/PortPin.h"
#include "modules/haulvane/contracts/map/TerminalPin.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"

QX_WIRE_DESCRIBE(modules::haulvane::CityLocation);
QX_WIRE_DESCRIBE(modules::haulvane::CityPin);
QX_WIRE_DESCRIBE(modules::haulvane::MapPins);
QX_WIRE_DESCRIBE(modules::haulvane::MapSelection);
QX_WIRE_DESCRIBE(modules::haulvane::MapSelectionFact);
QX_WIRE_DESCRIBE(modules::haulvane::PortPin);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalPin);
QX_WIRE_DESCRIBE(modules::haulvane::ZoneHolding);
