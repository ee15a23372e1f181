// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"

QX_WIRE_DESCRIBE(modules::accounting::Allocation);
QX_WIRE_DESCRIBE(modules::accounting::DocumentLine);
QX_WIRE_DESCRIBE(modules::accounting::Offset);
QX_WIRE_DESCRIBE(modules::accounting::OffsettablePair);
QX_WIRE_DESCRIBE(modules::accounting::Payment);
QX_WIRE_DESCRIBE(modules::accounting::Receipt);
QX_WIRE_DESCRIBE(modules::accounting::SettleableDocument);
