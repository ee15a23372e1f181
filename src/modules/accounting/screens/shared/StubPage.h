#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::accounting {

// The page of a rail destination that has no page of its own: a title and one sentence.
class StubPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  StubPage(std::string title, std::string sentence);

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Sentence() const { return sentence_; }
  // Kept, not used: the two lines read the same at any width.
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }
  float CollapseWidth() const { return collapseWidth_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> sentence_;
  float collapseWidth_ = 0;
};

}  // namespace modules::accounting
