#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/chat/contracts/WorkflowDocument.h"

namespace modules::chat {

// A document's steps and connections looked up by id once, so validating and building a large workflow
// take linear time. The first step of an id stands for it, as WorkflowDocument::Node does; the
// connections leaving a step are in their order (ties in document order), as WorkflowDocument::EdgesFrom
// gives them. The document must outlive the index and stay unchanged.
class WorkflowDocumentIndex {
 public:
  explicit WorkflowDocumentIndex(const WorkflowDocument& document);

  const WorkflowNode* Node(std::string_view id) const;
  const std::vector<const WorkflowEdge*>& From(std::string_view id) const { return Edges(from_, id); }
  const std::vector<const WorkflowEdge*>& To(std::string_view id) const { return Edges(to_, id); }

 private:
  using EdgeMap = std::unordered_map<std::string_view, std::vector<const WorkflowEdge*>>;
  static const std::vector<const WorkflowEdge*>& Edges(const EdgeMap& map, std::string_view id);

  const WorkflowDocument& document_;
  std::unordered_map<std::string_view, std::size_t> nodes_;
  EdgeMap from_;
  EdgeMap to_;
};

}  // namespace modules::chat
