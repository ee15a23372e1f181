#pragma once

#include <memory>

#include "base/Event.h"
#include "tirsane/controls/Card.h"

namespace tirsane {
class TextBlock;
}

namespace modules::accounting {

// One figure on a card: a caption, the value and a hint, which shows only when the tile is tall
// enough for a third line. The owning page sets the texts and answers Clicked.
class Tile : public tirsane::Card {
 public:
  static constexpr float Inset = 14;

  Tile();

  const std::shared_ptr<tirsane::TextBlock>& Caption() const { return caption_; }
  const std::shared_ptr<tirsane::TextBlock>& Value() const { return value_; }
  const std::shared_ptr<tirsane::TextBlock>& Hint() const { return hint_; }

  base::Event<> Clicked;

  void Layout() override;
  void OnPointerUp(const tirsane::PointerEvent& e) override;

 private:
  std::shared_ptr<tirsane::TextBlock> caption_;
  std::shared_ptr<tirsane::TextBlock> value_;
  std::shared_ptr<tirsane::TextBlock> hint_;
};

}  // namespace modules::accounting
