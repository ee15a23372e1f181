#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/chat/contracts/WorkflowDocument.h"

namespace modules::chat {

// A document's steps and connections looked up by id once, so validating and building a large workflow
// take linear time. The first step of an id stands for it, as WorkflowDocument::Node does; the
// connections leaving a step are in their order (ties in document order), as WorkflowDocument::EdgesFrom
// gives them. A connection's end that names no step is indexed all the same, so the connections of a
// document still being drawn are found as the document lists them. The document must outlive the index
// and stay unchanged.
class WorkflowDocumentIndex {
 public:
  explicit WorkflowDocumentIndex(const WorkflowDocument& document);

  const WorkflowDocument& Document() const { return document_; }
  const WorkflowNode* Node(std::string_view id) const;
  std::span<const WorkflowEdge* const> From(std::string_view id) const { return Edges(from_, id); }
  std::span<const WorkflowEdge* const> To(std::string_view id) const { return Edges(to_, id); }

 private:
  // The connections of every id side by side, an id's between its offset and the next one's: one
  // allocation for all of them rather than a list per step.
  struct Adjacency {
    std::vector<std::uint32_t> Offsets;
    std::vector<const WorkflowEdge*> Edges;
  };
  std::uint32_t Slot(std::string_view id);
  void Fill(Adjacency& adjacency, const std::vector<std::uint32_t>& slots) const;
  std::span<const WorkflowEdge* const> Edges(const Adjacency& adjacency, std::string_view id) const;

  const WorkflowDocument& document_;
  // A step's slot is its position among the steps; an end that names no step comes after them.
  std::unordered_map<std::string_view, std::uint32_t> slots_;
  std::uint32_t slotCount_ = 0;
  Adjacency from_;
  Adjacency to_;
};

}  // namespace modules::chat
