#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/datafactory/contracts/PipelineGraph.h"

namespace modules::datafactory {

// The undoable editing state of one pipeline graph. Each edit builds a new graph from the current one
// and commits it, so one edit is one undo step; the graphs themselves never change. Single-threaded:
// Changed is raised inside the call that changed something.
class GraphEditor {
 public:
  explicit GraphEditor(PipelineGraph initial);

  const PipelineGraph& Graph() const { return graph_; }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  base::Event<>& Changed() { return changed_; }

  // Makes `graph` current; the current one becomes the undo step and the redo list empties.
  void Commit(PipelineGraph graph);
  void Undo();
  void Redo();

  // A draft with the first free id "draft-<n>"; the graph is not changed.
  ActivityNode Draft(const std::string& title) const;
  // A draft placed before the target, taking over the edges into it.
  ActivityNode InsertBefore(const std::string& targetId, const std::string& title);
  // A draft after every tail.
  ActivityNode AddAtEnd(const std::string& title);
  // Nothing for an unknown id, the same title or a blank one.
  void Rename(const std::string& id, const std::string& title);
  // A draft copy "<id>-<n>" with the activity's edges; none for an unknown id.
  std::optional<ActivityNode> Duplicate(const std::string& id);
  // Removes the activity and joins each predecessor to each successor once.
  void Delete(const std::string& id);

 private:
  void Commit(std::vector<ActivityNode> nodes, std::vector<ActivityEdge> edges);

  PipelineGraph graph_;
  std::vector<PipelineGraph> undo_;
  std::vector<PipelineGraph> redo_;
  base::Event<> changed_;
};

}  // namespace modules::datafactory
