// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/yards/YardBlockSize.h"
#include "modules/haulvane/contracts/yards/YardBlockView.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/contracts/yards/YardTile.h"

QX_WIRE_DESCRIBE(modules::haulvane::Yard);
QX_WIRE_DESCRIBE(modules::haulvane::YardBlockSize);
QX_WIRE_DESCRIBE(modules::haulvane::YardBlockView);
QX_WIRE_DESCRIBE(modules::haulvane::YardBoard);
QX_WIRE_DESCRIBE(modules::haulvane::YardPosition);
QX_WIRE_DESCRIBE(modules::haulvane::YardRow);
QX_WIRE_DESCRIBE(modules::haulvane::YardTile);
