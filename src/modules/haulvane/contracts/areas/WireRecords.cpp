// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/areas/CityCode.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMember.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"
#include "modules/haulvane/contracts/areas/ZonePickRow.h"

QX_WIRE_DESCRIBE(modules::haulvane::CityCode);
QX_WIRE_DESCRIBE(modules::haulvane::CityListing);
QX_WIRE_DESCRIBE(modules::haulvane::CityView);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaAnchor);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaCity);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaCounty);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaListing);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaMarket);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaMember);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaPreview);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaRule);
QX_WIRE_DESCRIBE(modules::haulvane::ZonePickRow);
