#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowIdTable.h"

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
  // The same by a step's position in Nodes, and the position of the step a connection of the document
  // ends at (Nodes.size() or more when it names no step): walks over a large document go by number,
  // not by looking each id up again.
  std::span<const WorkflowEdge* const> FromAt(std::uint32_t position) const {
    return std::span(from_.Edges)
        .subspan(from_.Offsets[position], from_.Offsets[position + 1] - from_.Offsets[position]);
  }
  std::span<const WorkflowEdge* const> ToAt(std::uint32_t position) const {
    return std::span(to_.Edges).subspan(to_.Offsets[position],
                                        to_.Offsets[position + 1] - to_.Offsets[position]);
  }
  std::uint32_t FromPosition(const WorkflowEdge& edge) const {
    return fromSlots_[&edge - document_.Edges.data()];
  }
  std::uint32_t ToPosition(const WorkflowEdge& edge) const {
    return toSlots_[&edge - document_.Edges.data()];
  }
  // The step at a position FromPosition or ToPosition gave, or none when the end names no step.
  const WorkflowNode* NodeAt(std::uint32_t position) const {
    return position < document_.Nodes.size() ? &document_.Nodes[position] : nullptr;
  }
  // The position of the first step of each id that more than one step has, in the order of those
  // positions.
  const std::vector<std::uint32_t>& RepeatedSteps() const { return repeated_; }

 private:
  // The connections of every id side by side, an id's between its offset and the next one's: one
  // allocation for all of them rather than a list per step.
  struct Adjacency {
    std::vector<std::uint32_t> Offsets;
    std::vector<const WorkflowEdge*> Edges;
  };
  void Fill(Adjacency& adjacency, const std::vector<std::uint32_t>& slots) const;
  std::span<const WorkflowEdge* const> Edges(const Adjacency& adjacency, std::string_view id) const;

  const WorkflowDocument& document_;
  // A step's slot is its position among the steps; an end that names no step comes after them.
  std::uint32_t Find(std::string_view id) const;
  WorkflowIdTable ids_;
  std::vector<std::uint32_t> slotOf_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> repeated_;
  Adjacency from_;
  Adjacency to_;
  std::vector<std::uint32_t> fromSlots_;
  std::vector<std::uint32_t> toSlots_;
};

}  // namespace modules::chat
