/*
 * Gives workflow messages their copy-on-write variables, and gives messages, approval questions
 * and approval answers their text forms. A change made through With goes into a new map, so copies
 * made earlier keep the values they had.
 */
#include "modules/chat/workflows/WorkflowMessage.h"

#include "base/RecordText.h"

namespace modules::chat {

WorkflowMessage::WorkflowMessage() : Vars(std::make_shared<const WorkflowValues>()) {}

WorkflowMessage::WorkflowMessage(std::string text)
    : Text(std::move(text)), Vars(std::make_shared<const WorkflowValues>()) {}

WorkflowMessage WorkflowMessage::With(std::string_view name, std::string value) const {
  // The map may be shared with other messages, so it is copied before the change. A null Vars
  // counts as an empty map.
  auto vars = Vars ? std::make_shared<WorkflowValues>(*Vars) : std::make_shared<WorkflowValues>();
  vars->insert_or_assign(std::string(name), std::move(value));
  WorkflowMessage copy = *this;
  copy.Vars = std::move(vars);
  return copy;
}

const std::vector<WorkflowMessage>& WorkflowMessage::BranchList() const {
  static const std::vector<WorkflowMessage> none;
  return Branches ? *Branches : none;
}

bool WorkflowMessage::operator==(const WorkflowMessage& other) const {
  // Separately built maps with equal contents still differ here, so even two default-constructed
  // messages are unequal.
  return Text == other.Text && FromNodeId == other.FromNodeId && Approved == other.Approved &&
         Vars == other.Vars && Branches == other.Branches;
}

std::string WorkflowMessage::ToString() const {
  return base::RecordText("WorkflowMessage")
      .Add("Text", Text)
      .Add("FromNodeId", FromNodeId.value_or(std::string()))
      .Add("Vars", "Dictionary`2")
      .Add("Approved", Approved ? base::BoolText(*Approved) : std::string_view())
      .Add("Branches", "List`1")
      .Build();
}

std::string WorkflowApprovalRequest::ToString() const {
  return base::RecordText("WorkflowApprovalRequest")
      .Add("NodeId", NodeId)
      .Add("Question", Question)
      .Add("Text", Text)
      .Build();
}

std::string WorkflowApprovalResponse::ToString() const {
  return base::RecordText("WorkflowApprovalResponse").Add("Approved", Approved).Build();
}

}  // namespace modules::chat
