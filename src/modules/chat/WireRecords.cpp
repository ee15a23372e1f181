// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/chat/contracts/AgentDeleteConsequences.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatSyncResult.h"
#include "modules/chat/contracts/ChatTombstone.h"
#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/contracts/ProjectDocument.h"
#include "modules/chat/contracts/ProviderAccount.h"
#include "modules/chat/contracts/RunLookups.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/RunnerHealth.h"
#include "modules/chat/contracts/SessionExport.h"
#include "modules/chat/contracts/SettingsProblem.h"
#include "modules/chat/contracts/StorageProbe.h"
#include "modules/chat/contracts/StoredImage.h"
#include "modules/chat/contracts/StoredMessage.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowEdit.h"
#include "modules/chat/contracts/WorkflowInput.h"
#include "modules/chat/contracts/WorkflowInputField.h"
#include "modules/chat/contracts/WorkflowIssue.h"
#include "modules/chat/contracts/WorkflowNodeType.h"
#include "modules/chat/contracts/WorkflowProblem.h"
#include "modules/chat/contracts/WorkflowSelection.h"
#include "modules/chat/services/AgentPrepareResult.h"
#include "modules/chat/services/HomeRecords.h"
#include "modules/chat/services/ProjectEdit.h"
#include "modules/chat/services/ScheduleDraft.h"
#include "modules/chat/services/ScheduleResults.h"
#include "modules/chat/services/WorkflowSaveResult.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowSymbol.h"

// Each record that a header declares with QX_WIRE_DESCRIBED_ONCE needs one line here. Without it
// the sources that use the record have no table to link to, and a second line would define the
// same table twice. The names are written in full because these lines stand outside every
// namespace.
QX_WIRE_DESCRIBE(modules::chat::AgentDeleteFacts);
// A line covers just the type it names, so a record used inside another one still needs its own.
QX_WIRE_DESCRIBE(modules::chat::AgentRunTask);
QX_WIRE_DESCRIBE(modules::chat::AgentRunData);
// The lines keep to the order of the includes above, contracts first, then services, then
// workflows. A new record goes at the place of its header, which makes a forgotten line easy to
// spot.
QX_WIRE_DESCRIBE(modules::chat::ChatAgentData);
QX_WIRE_DESCRIBE(modules::chat::ChatProjectData);
QX_WIRE_DESCRIBE(modules::chat::ChatScheduleData);
QX_WIRE_DESCRIBE(modules::chat::ChatSessionData);
QX_WIRE_DESCRIBE(modules::chat::ChatSessionHeader);
QX_WIRE_DESCRIBE(modules::chat::ChatSettingsData);
QX_WIRE_DESCRIBE(modules::chat::ChatSyncResult);
QX_WIRE_DESCRIBE(modules::chat::ChatTombstone);
QX_WIRE_DESCRIBE(modules::chat::LinkedFolder);
QX_WIRE_DESCRIBE(modules::chat::ProjectDocument);
QX_WIRE_DESCRIBE(modules::chat::ProviderCapabilities);
QX_WIRE_DESCRIBE(modules::chat::ProviderAccount);
QX_WIRE_DESCRIBE(modules::chat::RunLookups);
QX_WIRE_DESCRIBE(modules::chat::RunnerData);
QX_WIRE_DESCRIBE(modules::chat::RunnerHealth);
QX_WIRE_DESCRIBE(modules::chat::FolderNeed);
QX_WIRE_DESCRIBE(modules::chat::RunnerOption);
QX_WIRE_DESCRIBE(modules::chat::SessionExport);
QX_WIRE_DESCRIBE(modules::chat::SettingsProblem);
// The lines name types, not headers: no include above is called StorageProbeResult, just as none
// is called AgentDeleteFacts. Look for the declaration, not for a file of the same name, when
// checking that a record is covered.
QX_WIRE_DESCRIBE(modules::chat::StorageProbeResult);
QX_WIRE_DESCRIBE(modules::chat::StoredImage);
QX_WIRE_DESCRIBE(modules::chat::StoredMessage);
QX_WIRE_DESCRIBE(modules::chat::WorkflowData);
QX_WIRE_DESCRIBE(modules::chat::WorkflowDocument);
QX_WIRE_DESCRIBE(modules::chat::WorkflowEdit);
QX_WIRE_DESCRIBE(modules::chat::WorkflowInput);
QX_WIRE_DESCRIBE(modules::chat::WorkflowInputField);
QX_WIRE_DESCRIBE(modules::chat::WorkflowIssue);
QX_WIRE_DESCRIBE(modules::chat::WorkflowNodeType);
QX_WIRE_DESCRIBE(modules::chat::WorkflowProblem);
QX_WIRE_DESCRIBE(modules::chat::WorkflowSelection);
// From here the records come from the services' headers. Those must be included too, since a
// member table can be built only for a complete type.
QX_WIRE_DESCRIBE(modules::chat::AgentPrepareResult);
// The five Home records each have a table of their own.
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
// These three are nested types, so they are named through WorkflowGraphSnapshot. The enclosing
// type has no line itself, and a further nested record would need one of its own.
QX_WIRE_DESCRIBE(modules::chat::WorkflowGraphSnapshot::NodeState);
QX_WIRE_DESCRIBE(modules::chat::WorkflowGraphSnapshot::EdgeState);
QX_WIRE_DESCRIBE(modules::chat::WorkflowGraphSnapshot::Snapshot);
QX_WIRE_DESCRIBE(modules::chat::WorkflowSymbol);
