#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::haulvane {

// The page of a rail destination that draws nothing of its own: a title and a message.
class StubPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  StubPage(std::string title, std::string message);
  ~StubPage() override;

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Message() const { return message_; }
  // Kept, not used: the two lines read the same at any width.
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }
  float CollapseWidth() const { return collapseWidth_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> message_;
  float collapseWidth_ = 0;
};

}  // namespace modules::haulvane
