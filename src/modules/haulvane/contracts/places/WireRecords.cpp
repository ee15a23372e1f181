// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/places/CatalogueRow.h"
#include "modules/haulvane/contracts/places/CityPostalCode.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/places/PlaceTally.h"
#include "modules/haulvane/contracts/places/PostalCity.h"

QX_WIRE_DESCRIBE(modules::haulvane::CatalogueRow);
QX_WIRE_DESCRIBE(modules::haulvane::CityPostalCode);
QX_WIRE_DESCRIBE(modules::haulvane::IsoCountry);
QX_WIRE_DESCRIBE(modules::haulvane::LocodeEntry);
QX_WIRE_DESCRIBE(modules::haulvane::LocodePage);
QX_WIRE_DESCRIBE(modules::haulvane::LocodeQuery);
QX_WIRE_DESCRIBE(modules::haulvane::Place);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceCataloguePage);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceSaved);
QX_WIRE_DESCRIBE(modules::haulvane::PlaceTally);
QX_WIRE_DESCRIBE(modules::haulvane::PostalCity);
