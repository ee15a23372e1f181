/*
 * Keeps port counts and connection orders inside the bound on outputs. Clamp edits the document in
 * place and sums up all its changes in one sentence.
 */
#include "modules/chat/workflows/WorkflowOrderBound.h"

#include <algorithm>

#include "modules/chat/contracts/WorkflowDocument.h"

namespace modules::chat {

std::int32_t WorkflowOrderBound::Shown(std::int32_t count) {
  return std::clamp<std::int32_t>(count, 0, MostOutputs);
}

std::optional<std::string> WorkflowOrderBound::Clamp(WorkflowDocument& document) {
  std::size_t moved = 0;
  std::string firstId;
  std::int32_t firstOrder = 0;
  for (WorkflowEdge& edge : document.Edges) {
    // Orders count from 0, so the highest is 63: 64 and 5000 both become 63, and -5 becomes 0.
    // Connections of one step can therefore end up sharing an order.
    const std::int32_t kept = std::clamp<std::int32_t>(edge.Order, 0, MostOutputs - 1);
    if (kept == edge.Order) continue;
    // The old order is saved before it is overwritten below, because the sentence quotes it.
    if (moved++ == 0) {
      firstId = edge.Id;
      firstOrder = edge.Order;
    }
    edge.Order = kept;
  }
  if (moved == 0) return std::nullopt;
  const std::string most = std::to_string(MostOutputs);
  if (moved == 1)
    return "Connection \u201c" + firstId + "\u201d had the order " + std::to_string(firstOrder) +
           ", outside the " + most + " outputs a step may have: it now leaves the nearest. Save keeps this.";
  return std::to_string(moved) + " connections had orders outside the " + most +
         " outputs a step may have (the first, \u201c" + firstId + "\u201d, " + std::to_string(firstOrder) +
         "): each now leaves the nearest. Save keeps this.";
}

}  // namespace modules::chat
