#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class FactsGrid;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

// Reads out the feature last clicked on the map: a title, its kind, its facts and one optional action.
class SelectionPane : public tirsane::Panel {
 public:
  using Fact = std::pair<std::string, std::string>;
  using Facts = std::vector<Fact>;

  static constexpr const char* HintText = "Click a pin, a postal code or a building to read it here.";

  SelectionPane();

  const std::optional<tirsane::maps::MapFeatureRef>& Current() const { return current_; }
  const Facts& ShownFacts() const;
  const std::string& Title() const;
  const std::string& KindWord() const;
  const std::shared_ptr<tirsane::TextBlock>& TitleBlock() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& KindBlock() const { return kind_; }
  const std::shared_ptr<tirsane::TextBlock>& Hint() const { return hint_; }
  const std::shared_ptr<tirsane::FactsGrid>& FactList() const { return facts_; }
  const std::shared_ptr<tirsane::Button>& ActionButton() const { return button_; }

  // Without a reference the hint shows instead, and any action is cleared. A null list is refused.
  void Show(std::optional<tirsane::maps::MapFeatureRef> reference, std::string title, std::string kindWord,
            const Facts* facts);
  // The facts shown whose labels the new ones do not repeat, then the new ones.
  void Merge(const Facts* facts);
  // The button shows only with a label and an action.
  void SetAction(std::optional<std::string> label, std::function<void()> action, bool secondary);

  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> kind_;
  std::shared_ptr<tirsane::TextBlock> hint_;
  std::shared_ptr<tirsane::FactsGrid> facts_;
  std::shared_ptr<tirsane::Button> button_;
  std::optional<tirsane::maps::MapFeatureRef> current_;
  std::function<void()> action_;
};

}  // namespace modules::haulvane
