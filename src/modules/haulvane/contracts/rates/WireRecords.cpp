// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"
#include "modules/haulvane/contracts/rates/RatePrice.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"
#include "modules/haulvane/contracts/rates/RateReturn.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/RateSaved.h"
#include "modules/haulvane/contracts/rates/ScalePrice.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffRateLine.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/contracts/rates/TariffSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::Rate);
QX_WIRE_DESCRIBE(modules::haulvane::RateEndpoint);
QX_WIRE_DESCRIBE(modules::haulvane::RatePrice);
QX_WIRE_DESCRIBE(modules::haulvane::RateResolution);
QX_WIRE_DESCRIBE(modules::haulvane::RateReturn);
QX_WIRE_DESCRIBE(modules::haulvane::RateRow);
QX_WIRE_DESCRIBE(modules::haulvane::RateSaved);
QX_WIRE_DESCRIBE(modules::haulvane::ScalePrice);
QX_WIRE_DESCRIBE(modules::haulvane::Tariff);
QX_WIRE_DESCRIBE(modules::haulvane::TariffDraft);
QX_WIRE_DESCRIBE(modules::haulvane::TariffRateLine);
QX_WIRE_DESCRIBE(modules::haulvane::TariffRow);
QX_WIRE_DESCRIBE(modules::haulvane::TariffSaved);
