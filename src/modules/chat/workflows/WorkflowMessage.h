#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/workflows/WorkflowFormula.h"

namespace modules::chat {

// What travels between the steps of a running workflow. Every step answers with a copy of what
// reached it, with some members replaced.
struct WorkflowMessage {
  WorkflowMessage();
  explicit WorkflowMessage(std::string text);

  // The run's input at first, then each step's result.
  std::string Text;
  // The step that produced the message.
  std::optional<std::string> FromNodeId;
  // The workflow's variables, seeded with the run's inputs. Never null; shared between copies and
  // never changed once made.
  std::shared_ptr<const WorkflowValues> Vars;
  // Set by an approval step's answer.
  std::optional<bool> Approved;
  // The messages a fan-in step merged, in arrival order; null otherwise.
  std::shared_ptr<const std::vector<WorkflowMessage>> Branches;

  // A copy whose variables are a new map with `name` set to `value`.
  WorkflowMessage With(std::string_view name, std::string value) const;
  // The merged messages; empty when there are none.
  const std::vector<WorkflowMessage>& BranchList() const;

  // Text, FromNodeId and Approved by value; Vars and Branches by identity.
  bool operator==(const WorkflowMessage& other) const;
  std::string ToString() const;
};

// What an approval step asks: the step, its question and the text that reached it.
struct WorkflowApprovalRequest {
  std::string NodeId;
  std::string Question;
  std::string Text;

  bool operator==(const WorkflowApprovalRequest&) const = default;
  std::string ToString() const;
};

// The person's answer to an approval step.
struct WorkflowApprovalResponse {
  bool Approved = false;

  bool operator==(const WorkflowApprovalResponse&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
