// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"
#include "modules/haulvane/contracts/rows/ContactReach.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/rows/MapReach.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"
#include "modules/haulvane/contracts/rows/TerminalCataloguePage.h"
#include "modules/haulvane/contracts/rows/YardSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::ContactChoice);
QX_WIRE_DESCRIBE(modules::haulvane::ContactReach);
QX_WIRE_DESCRIBE(modules::haulvane::ContainerRow);
QX_WIRE_DESCRIBE(modules::haulvane::LineChoice);
QX_WIRE_DESCRIBE(modules::haulvane::MapReach);
QX_WIRE_DESCRIBE(modules::haulvane::OperationsStatus);
QX_WIRE_DESCRIBE(modules::haulvane::OrganizationRow);
QX_WIRE_DESCRIBE(modules::haulvane::PayeeChoice);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteCharges);
QX_WIRE_DESCRIBE(modules::haulvane::RateChoices);
QX_WIRE_DESCRIBE(modules::haulvane::RateEndpointNames);
QX_WIRE_DESCRIBE(modules::haulvane::ServiceAreaReach);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineSave);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalCataloguePage);
QX_WIRE_DESCRIBE(modules::haulvane::YardSaved);
