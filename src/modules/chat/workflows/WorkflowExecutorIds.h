#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modules::chat {

struct WorkflowDocument;
class WorkflowDocumentIndex;

// Tells the executors that stand for a step from those an approval step adds around its port.
class WorkflowExecutorIds {
 public:
  // Ends with ".ask" or ".resume".
  static bool IsInternal(std::string_view id);
  // The step an executor id names: none for internal ids and for ids no step of `document` has.
  static std::optional<std::string> NodeOf(std::string_view id, const WorkflowDocument& document);
  // The same through an index: for the many lookups of one run.
  static std::optional<std::string> NodeOf(std::string_view id, const WorkflowDocumentIndex& index);
};

}  // namespace modules::chat
