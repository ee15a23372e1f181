#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/screens/map/SelectionPane.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class TabControl;
}
namespace tirsane::maps {
class LayerPanel;
}

namespace modules::haulvane {

// The map's narrow right pane: the layer panel and the selection as two tabs. While the layer panel is
// folded to its strip the pane is the strip, without tab headers, on "Layers"; it comes back to the tab
// last chosen (or to "Selection" when something was selected meanwhile).
class MapSidePane : public tirsane::UiElement {
 public:
  static constexpr float HeaderHeight = 34;
  static constexpr float HeaderFontSize = 12.5f;

  explicit MapSidePane(std::shared_ptr<tirsane::maps::LayerPanel> layers);

  const std::shared_ptr<tirsane::maps::LayerPanel>& Layers() const { return layers_; }
  const std::shared_ptr<SelectionPane>& Selection() const { return selection_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  int RememberedTab() const { return rememberedTab_; }

  void ShowSelection(std::optional<tirsane::maps::MapFeatureRef> reference, std::string title,
                     std::string kindWord, const SelectionPane::Facts* facts);

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  bool Compact() const;

  std::shared_ptr<tirsane::maps::LayerPanel> layers_;
  std::shared_ptr<SelectionPane> selection_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  int rememberedTab_ = 0;
};

}  // namespace modules::haulvane
