// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/documents/BillCreateOutcome.h"
#include "modules/accounting/contracts/documents/BillDetail.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/ContactOutcome.h"
#include "modules/accounting/contracts/documents/DeliveryOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceBulkSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDelivery.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceSendRefusal.h"
#include "modules/accounting/contracts/documents/InvoiceSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"

// These lines pair with the QX_WIRE_DESCRIBED_ONCE in the records' headers. A record declared that
// way but left out here would have its member tables compiled nowhere, so a new record needs both
// its include above and its line here. The names are spelled in full because the lines stand
// outside any namespace.
QX_WIRE_DESCRIBE(modules::accounting::BillCreateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::BillDetail);
QX_WIRE_DESCRIBE(modules::accounting::BillSummary);
QX_WIRE_DESCRIBE(modules::accounting::ContactOutcome);
QX_WIRE_DESCRIBE(modules::accounting::DeliveryOutcome);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceBulkSendResult);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceCreateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceDelivery);
// InvoiceSendResult and InvoiceVoidResult both hold an InvoiceDetail; this one line serves both,
// and being nested in them does not replace it.
QX_WIRE_DESCRIBE(modules::accounting::InvoiceDetail);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSendRefusal);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSendResult);
// Its Status member adds no line of its own: InvoiceStatus is an enum declared with
// QX_ENUM_STYLED, not a record with member tables.
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSummary);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceTotals);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceVoidResult);
QX_WIRE_DESCRIBE(modules::accounting::PayRunOutcome);
