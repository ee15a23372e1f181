#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/scene/Panel.h"

namespace tirsane {

class TextBlock;

// A short list of facts in two columns: a muted label and its value, one fact per row, long values
// wrapping onto further lines. A passive display.
class FactsGrid : public Panel {
 public:
  using Fact = std::pair<std::string, std::string>;

  static constexpr float kRowHeight = 22;
  static constexpr float kFontSize = 12.5f;

  float LabelWidth() const { return labelWidth_; }
  void SetLabelWidth(float value) { Assign(labelWidth_, value); }
  const std::vector<Fact>& Facts() const { return facts_; }
  // The height the last layout measured; before any, one row per fact.
  float PreferredHeight() const;

  // Replaces the facts and lays the grid out at once.
  void Show(std::vector<Fact> facts);
  // One line of the block: its font size × the typography scale × its line spacing.
  static float SingleLineHeight(const TextBlock& block);

  void Layout() override;

 private:
  struct Blocks {
    std::shared_ptr<TextBlock> Label;
    std::shared_ptr<TextBlock> Value;
  };

  float labelWidth_ = 104;
  std::vector<Fact> facts_;
  std::vector<Blocks> blocks_;
  std::optional<float> measured_;
};

}  // namespace tirsane
