#pragma once

#include <cstdint>
#include <vector>

#include "base/CancellationToken.h"
#include "modules/chat/contracts/WorkflowProblem.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace modules::chat {

// What a test may see of the validator beyond its public face: how much it looked at.
class WorkflowValidatorTestApi {
 public:
  struct Counted {
    std::vector<WorkflowProblem> Problems;
    std::uint64_t Looked = 0;
  };
  static Counted Validate(const WorkflowDocument& document) {
    Counted counted;
    counted.Problems =
        WorkflowValidator::Validate(WorkflowDocumentIndex(document), nullptr, {}, counted.Looked);
    return counted;
  }
};

}  // namespace modules::chat
