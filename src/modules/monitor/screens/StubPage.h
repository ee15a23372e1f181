#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::monitor {

// A destination without a screen of its own yet: a title and a sentence saying why.
class StubPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  StubPage(std::string title, std::string body);

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Body() const { return body_; }

  // Kept for the shell's sake; the page draws the same at every width.
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }
  float CollapseWidth() const { return collapseWidth_; }
  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> body_;
  float collapseWidth_ = 0;
};

}  // namespace modules::monitor
