// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/roads/HazmatRoute.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/roads/RailCrossing.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/roads/RoadFeatureField.h"
#include "modules/haulvane/contracts/roads/TruckNetworkSegment.h"
#include "modules/haulvane/contracts/roads/TruckParking.h"
#include "modules/haulvane/contracts/roads/WeighStation.h"

QX_WIRE_DESCRIBE(modules::haulvane::HazmatRoute);
QX_WIRE_DESCRIBE(modules::haulvane::LowBridge);
QX_WIRE_DESCRIBE(modules::haulvane::RailCrossing);
QX_WIRE_DESCRIBE(modules::haulvane::RoadFeature);
QX_WIRE_DESCRIBE(modules::haulvane::RoadFeatureField);
QX_WIRE_DESCRIBE(modules::haulvane::TruckNetworkSegment);
QX_WIRE_DESCRIBE(modules::haulvane::TruckParking);
QX_WIRE_DESCRIBE(modules::haulvane::WeighStation);
