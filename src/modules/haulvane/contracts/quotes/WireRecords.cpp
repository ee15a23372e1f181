// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteContainerLine.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/quotes/QuoteSave.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::Quote);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteContainer);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteContainerLine);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteRow);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteSave);
QX_WIRE_DESCRIBE(modules::haulvane::QuoteSaved);
