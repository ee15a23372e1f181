#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::communications {

// A destination that is not built yet: its title and a sentence saying so.
class StubPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  StubPage(std::string title, std::string text);

  const std::shared_ptr<tirsane::TextBlock>& TitleBlock() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& TextBlock() const { return text_; }

  // Kept; the placeholder reads the same at every width.
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }
  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> text_;
  float collapseWidth_ = 0;
};

}  // namespace modules::communications
