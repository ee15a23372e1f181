#pragma once

#include <memory>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

class ChatApproval;

// The card of one tool approval inside a reply: the question with Approve and Deny while undecided,
// then one result line. It reads the approval's flags at every layout, so any decision shows on the
// next frame.
class ApprovalView : public tirsane::Panel {
 public:
  explicit ApprovalView(std::shared_ptr<ChatApproval> approval);

  const std::shared_ptr<ChatApproval>& Approval() const { return approval_; }
  const std::shared_ptr<tirsane::Button>& ApproveButton() const { return approve_; }
  const std::shared_ptr<tirsane::Button>& DenyButton() const { return deny_; }
  const std::shared_ptr<tirsane::TextBlock>& ResultText() const { return result_; }
  // Raised once Approve or Deny decided: the buttons go at the next layout, and the keys they held with
  // them, so the owner gives the keys a place first.
  base::Event<> Answered;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::shared_ptr<ChatApproval> approval_;
  std::shared_ptr<tirsane::TextBlock> question_;
  std::shared_ptr<tirsane::Button> approve_;
  std::shared_ptr<tirsane::Button> deny_;
  std::shared_ptr<tirsane::TextBlock> result_;
};

}  // namespace modules::chat
