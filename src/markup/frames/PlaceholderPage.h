#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace markup {

// The page of a rail destination that has no page of its own yet: a title and the sentences under it,
// each in a slot at a fixed distance from the page's top, inside a 24-pixel margin. A page narrower
// than its margins, or with no height, shows nothing. Each module names its own over this one.
class PlaceholderPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  // One sentence under the title; Top is measured from the page's top edge.
  struct Line {
    std::string Text;
    float Top = 52;
    float Height = 56;
  };

  PlaceholderPage(std::string title, std::vector<Line> lines, float titleSize = 15, float titleHeight = 22);
  ~PlaceholderPage() override;

  const std::shared_ptr<tirsane::TextBlock>& TitleBlock() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& LineBlock(std::size_t index) const { return blocks_.at(index); }

  // Kept, not used: the placeholder reads the same at every width.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  float CollapseWidth() const { return collapseWidth_; }

  void Layout() override;

 protected:
  void SetLineHeight(std::size_t index, float height) { lines_.at(index).Height = height; }

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  float titleHeight_;
  std::vector<Line> lines_;
  std::vector<std::shared_ptr<tirsane::TextBlock>> blocks_;
  float collapseWidth_ = 0;
};

}  // namespace markup
