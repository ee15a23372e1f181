// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/lines/LineTerminal.h"
#include "modules/haulvane/contracts/lines/LinkedTerminal.h"
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"
#include "modules/haulvane/contracts/lines/PerDiemTier.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"
#include "modules/haulvane/contracts/lines/ShippingLineDraft.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/lines/ShippingLineSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::LineTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::LinkedTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::PerDiemSchedule);
QX_WIRE_DESCRIBE(modules::haulvane::PerDiemTier);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLine);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineDraft);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineRow);
QX_WIRE_DESCRIBE(modules::haulvane::ShippingLineSaved);
