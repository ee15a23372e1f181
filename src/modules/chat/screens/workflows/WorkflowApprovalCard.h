#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Icon;
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

class ChatApproval;

// The run pane's card while a workflow step waits for a person: the question with Approve and Deny.
// It answers the waiting approval itself, then forgets it. Interface thread only.
class WorkflowApprovalCard : public tirsane::Panel {
 public:
  WorkflowApprovalCard();

  // Shows the question and keeps the approval; an approval already held is replaced unanswered.
  void Ask(std::string title, std::shared_ptr<ChatApproval> approval, std::string detail);
  void Clear();
  const std::shared_ptr<ChatApproval>& Approval() const { return approval_; }

  // After the card answered: true for Approve.
  base::Event<bool> Decided;

  const std::shared_ptr<tirsane::Button>& ApproveButton() const { return approve_; }
  const std::shared_ptr<tirsane::Button>& DenyButton() const { return deny_; }
  const std::shared_ptr<tirsane::Label>& TitleLabel() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& DetailText() const { return detail_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void Decide(bool approved);

  std::shared_ptr<tirsane::Icon> icon_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::TextBlock> detail_;
  std::shared_ptr<tirsane::Button> approve_;
  std::shared_ptr<tirsane::Button> deny_;
  std::shared_ptr<ChatApproval> approval_;
};

}  // namespace modules::chat
