// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/pricing/ChargeCodeOutcome.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "modules/accounting/contracts/pricing/TariffVersion.h"

QX_WIRE_DESCRIBE(modules::accounting::ChargeCode);
QX_WIRE_DESCRIBE(modules::accounting::ChargeCodeOutcome);
QX_WIRE_DESCRIBE(modules::accounting::RateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::Tariff);
QX_WIRE_DESCRIBE(modules::accounting::TariffVersion);
