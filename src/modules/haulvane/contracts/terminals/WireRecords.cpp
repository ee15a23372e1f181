// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalPage.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"
#include "modules/haulvane/contracts/terminals/LineCall.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/contracts/terminals/TerminalSaved.h"

QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminal);
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminalPage);
QX_WIRE_DESCRIBE(modules::haulvane::CatalogueTerminalRow);
QX_WIRE_DESCRIBE(modules::haulvane::LineCall);
QX_WIRE_DESCRIBE(modules::haulvane::Terminal);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalRow);
QX_WIRE_DESCRIBE(modules::haulvane::TerminalSaved);
