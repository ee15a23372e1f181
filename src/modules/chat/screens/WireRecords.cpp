// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/chat/screens/workflows/WorkflowEventRow.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryRow.h"
#include "modules/chat/screens/workflows/WorkflowSummary.h"
#include "modules/chat/screens/workflows/WorkflowTraceEvent.h"

QX_WIRE_DESCRIBE(modules::chat::WorkflowEventRow);
QX_WIRE_DESCRIBE(modules::chat::WorkflowReferenceOption);
QX_WIRE_DESCRIBE(modules::chat::WorkflowLibraryRow);
QX_WIRE_DESCRIBE(modules::chat::WorkflowSummary);
QX_WIRE_DESCRIBE(modules::chat::WorkflowTraceEvent);
