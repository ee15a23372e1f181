#pragma once

#include <memory>

#include "tirsane/scene/Panel.h"

namespace tirsane {
class StackPanel;
class TextBlock;
}  // namespace tirsane

namespace tirsane {

// One list item: the marker at the top left, the item's blocks to its right.
class ListRow : public Panel {
 public:
  static constexpr float MarkerHeight = 18;

  ListRow(std::shared_ptr<TextBlock> marker, std::shared_ptr<StackPanel> content);

  TextBlock& Marker() const { return *marker_; }
  StackPanel& Content() const { return *content_; }

  void Layout() override;

 private:
  std::shared_ptr<TextBlock> marker_;
  std::shared_ptr<StackPanel> content_;
};

}  // namespace tirsane
