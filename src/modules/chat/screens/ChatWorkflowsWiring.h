#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowGraph.h"

namespace modules::chat {

struct ChatCompositionState;

// How the composition answers the workflows page: which workflow is open, the library, the new, rename,
// duplicate and delete dialogs, validation, saving, undo and redo, and runs of the canvas streamed into
// the run and events panes.
class ChatWorkflowsWiring {
 public:
  // The built-in sample: a bug report classified, routed, gathered, approved and returned.
  static WorkflowGraph SampleWorkflowGraph();
  // What a copy of the sample is stored as: its graph, the report it triages (filled in with an
  // example) and what its tool step is given; the document TriageSample.workflow.json.
  static WorkflowDocument SampleWorkflowDocument(std::string name);
  static constexpr const char* SampleResource = "Chat.Workflows.TriageSample.workflow.json";

  // Puts the page on the shell's workflows host, opens the latest workflow and subscribes the page.
  static void Attach(const std::shared_ptr<ChatCompositionState>& state);
  static void RevalidateWorkflow(ChatCompositionState& state);
  static void RestoreWorkflow(ChatCompositionState& state, const std::string& snapshot);
  // The library's rows are read and counted off the frame and shown when they land; of two refreshes,
  // the later one's.
  static void RefreshWorkflowLibrary(const std::shared_ptr<ChatCompositionState>& state);
  // Reads the workflow off the frame, once, and shows it on the frame; of two opens, the later one's.
  static base::Task<> OpenWorkflowAsync(std::shared_ptr<ChatCompositionState> state, std::string workflowId);
  // The open workflow's library row follows the canvas's step count, unsaved steps included.
  static void CountOpenSteps(ChatCompositionState& state);
  // "Last run 31 Dec 22:40 · ran" for the workflow's latest stored run, found by its id (a rename keeps
  // it); none before its first run.
  static std::optional<std::string> LastRunLine(const base::wire::List<AgentRunData>& runs,
                                                const std::string& workflowId);
  // Control (or Super) with Z: undo, with Shift: redo. True when the chord was one of them. A large
  // canvas takes the snapshot once it is read off the frame.
  static bool UndoRedo(const std::shared_ptr<ChatCompositionState>& state, bool redo);
  // Stores a blank workflow or a copy of the sample under the name and opens it; a refusal goes to the
  // status line.
  static base::Task<> CreateWorkflowAsync(std::shared_ptr<ChatCompositionState> state, std::string name,
                                          bool fromSample);
  static void ShowNewWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state);
  static void ShowRenameWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state,
                                       const std::string& workflowId);
  static void ShowDeleteWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state,
                                       const std::string& workflowId);
  // The two lines of the delete dialog's message, joined by an empty line.
  static std::string DeleteMessage(int runs, const std::vector<std::string>& referencingNames);
};

}  // namespace modules::chat
