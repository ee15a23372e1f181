#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "modules/datafactory/contracts/FlowSegment.h"
#include "modules/datafactory/contracts/PipelineGraph.h"

namespace modules::datafactory {

// Arranges a pipeline's flow for the canvas: each activity's column is its depth (the longest path
// from a root), and within a column the activities group into lanes by the branch that reaches them.
class FlowLayout {
 public:
  // One segment per occupied column, in column order. A cycle reachable from a root stops deepening
  // after (nodes + 1) passes; activities no root reaches get a column each after all others.
  static std::vector<FlowSegment> Compute(const PipelineGraph& graph);
  // The position of the first node with the id, or the largest 32-bit integer.
  static std::int32_t IndexOf(const PipelineGraph& graph, std::string_view id);
};

}  // namespace modules::datafactory
