// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/books/BankLine.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportLine.h"
#include "modules/accounting/contracts/books/SampleLedger.h"

QX_WIRE_DESCRIBE(modules::accounting::BankLine);
QX_WIRE_DESCRIBE(modules::accounting::BankLineMatch);
QX_WIRE_DESCRIBE(modules::accounting::BookSettings);
QX_WIRE_DESCRIBE(modules::accounting::MatchProposal);
QX_WIRE_DESCRIBE(modules::accounting::PermissionRow);
QX_WIRE_DESCRIBE(modules::accounting::Reconciliation);
QX_WIRE_DESCRIBE(modules::accounting::Report);
QX_WIRE_DESCRIBE(modules::accounting::ReportLine);
QX_WIRE_DESCRIBE(modules::accounting::SampleLedger);
