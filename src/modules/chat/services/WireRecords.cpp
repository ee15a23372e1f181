// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/chat/services/AgentPrepareResult.h"
#include "modules/chat/services/HomeRecords.h"
#include "modules/chat/services/ProjectEdit.h"
#include "modules/chat/services/ScheduleDraft.h"
#include "modules/chat/services/ScheduleResults.h"
#include "modules/chat/services/WorkflowSaveResult.h"

QX_WIRE_DESCRIBE(modules::chat::AgentPrepareResult);
QX_WIRE_DESCRIBE(modules::chat::HomeSessionItem);
QX_WIRE_DESCRIBE(modules::chat::HomeProjectItem);
QX_WIRE_DESCRIBE(modules::chat::HomeAgentItem);
QX_WIRE_DESCRIBE(modules::chat::HomeColumns);
QX_WIRE_DESCRIBE(modules::chat::HomeAway);
QX_WIRE_DESCRIBE(modules::chat::ProjectEdit);
QX_WIRE_DESCRIBE(modules::chat::ScheduleDraft);
QX_WIRE_DESCRIBE(modules::chat::ScheduleSaveResult);
QX_WIRE_DESCRIBE(modules::chat::RetryResult);
QX_WIRE_DESCRIBE(modules::chat::WorkflowSaveResult);
