#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/maps/MapBasemap.h"
#include "tirsane/maps/MapLegendRow.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class Expander;
class ScrollView;
class SegmentedControl;
class StackPanel;
class ThemeData;
class ToggleSwitch;
}  // namespace tirsane

namespace tirsane::maps {

class ITileSource;
class MapLayer;
class MapView;

// The side panel of a map: a basemap section (no tiles, streets or aerials), sections of switchable
// layers with what they hold in view and their legends, and on/off options a screen adds. The header's
// button folds the panel to a narrow strip; a map that grows too narrow folds it by itself.
class LayerPanel : public UiElement {
 public:
  static constexpr float ExpandedWidth = 340;
  static constexpr float CollapsedWidth = 36;
  static constexpr std::array<const char*, 3> BasemapCaptions = {"Off", "Streets", "Aerials"};

  class PanelHeader : public UiElement {
   public:
    explicit PanelHeader(LayerPanel* panel) : panel_(panel) {}
    // The 24 × 24 collapse button.
    gfx::Rect ButtonBounds() const;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerLeave() override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDraw(gfx::Canvas& canvas) override;

   private:
    LayerPanel* panel_;
    std::optional<gfx::Point> pointer_;
  };

  class BasemapRow : public UiElement {
   public:
    explicit BasemapRow(LayerPanel* panel);
    const std::shared_ptr<SegmentedControl>& Selector() const { return selector_; }
    void Update(float elapsedSeconds) override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;

   private:
    float RowHeight() const;

    LayerPanel* panel_;
    std::shared_ptr<SegmentedControl> selector_;
  };

  class LayerRow : public UiElement {
   public:
    LayerRow(LayerPanel* panel, std::shared_ptr<MapLayer> layer, bool isFirst);
    const std::shared_ptr<MapLayer>& Layer() const { return layer_; }
    const std::shared_ptr<ToggleSwitch>& Switch() const { return switch_; }
    bool IsFirst() const { return isFirst_; }
    // Where the row's content starts: 7 below a divider, except on a section's first row.
    float Top() const { return Bounds().Top + (isFirst_ ? 0 : 7); }
    float RowHeight() const;
    static void DrawLegendGlyph(gfx::Canvas& canvas, const ThemeData& theme, const MapLegendRow& row,
                                const gfx::Rect& box);
    void Update(float elapsedSeconds) override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;

   private:
    LayerPanel* panel_;
    std::shared_ptr<MapLayer> layer_;
    bool isFirst_;
    std::shared_ptr<ToggleSwitch> switch_;
  };

  class OptionRow : public UiElement {
   public:
    OptionRow(std::string label, std::function<bool()> isOn, std::function<void(bool)> set);
    const std::string& Label() const { return label_; }
    const std::shared_ptr<ToggleSwitch>& Switch() const { return switch_; }
    void Update(float elapsedSeconds) override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;

   private:
    std::string label_;
    std::function<bool()> isOn_;
    std::function<void(bool)> set_;
    std::shared_ptr<ToggleSwitch> switch_;
  };

  LayerPanel();
  ~LayerPanel() override;

  const std::shared_ptr<MapView>& Map() const { return map_; }
  void SetMap(std::shared_ptr<MapView> value) { Assign(map_, std::move(value)); }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string value) { Assign(title_, std::move(value)); }
  bool IsCollapsed() const { return isCollapsed_; }
  // Raises CollapsedChanged when the value changes.
  void SetIsCollapsed(bool value);
  base::Event<bool> CollapsedChanged;
  // Folds the panel while the map (from its left edge to the panel's right edge) is narrower; 0 or less
  // never folds it.
  float CollapseBelowWidth() const { return collapseBelowWidth_; }
  void SetCollapseBelowWidth(float value) { Assign(collapseBelowWidth_, value); }

  std::shared_ptr<Expander> AddSection(const std::string& title,
                                       const std::vector<std::shared_ptr<MapLayer>>& layers);
  std::shared_ptr<Expander> AddBasemapSection(std::shared_ptr<ITileSource> streets,
                                              std::shared_ptr<ITileSource> aerials, const std::string& title);
  std::shared_ptr<ToggleSwitch> AddOption(const std::shared_ptr<Expander>& section, const std::string& label,
                                          std::function<bool()> isOn, std::function<void(bool)> set);

  MapBasemap Basemap() const;
  void SetBasemap(MapBasemap value);
  bool IsBasemapAvailable(MapBasemap value) const;
  std::vector<std::string> BasemapHints() const;
  std::vector<std::shared_ptr<Expander>> Sections() const;
  std::vector<std::shared_ptr<MapLayer>> Layers() const;
  float PanelWidth() const { return isCollapsed_ ? CollapsedWidth : ExpandedWidth; }
  gfx::Rect CollapseButtonBounds() const { return header_->ButtonBounds(); }
  std::shared_ptr<SegmentedControl> BasemapSelector() const;
  const std::shared_ptr<PanelHeader>& Header() const { return header_; }
  const std::shared_ptr<tirsane::ScrollView>& SectionScroller() const { return scroll_; }

  // "Off" for a hidden layer, nothing without a map, else how many of the features the map holds for
  // the layer are in view. Never asks the layer's source.
  std::string CountLine(const MapLayer& layer) const;
  static std::vector<MapLegendRow> LegendShown(const MapLayer& layer);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  struct Section {
    std::shared_ptr<Expander> Box;
    std::shared_ptr<StackPanel> List;
    std::vector<std::shared_ptr<LayerRow>> Rows;
  };
  Section& NewSection(const std::string& title);
  void AutoCollapse();

  std::shared_ptr<MapView> map_;
  std::string title_ = "Layers";
  bool isCollapsed_ = false;
  float collapseBelowWidth_ = 0;
  std::shared_ptr<ITileSource> streets_;
  std::shared_ptr<ITileSource> aerials_;
  std::shared_ptr<BasemapRow> basemapRow_;
  std::vector<Section> sections_;
  std::vector<std::pair<std::shared_ptr<Expander>, std::shared_ptr<OptionRow>>> options_;
  std::shared_ptr<PanelHeader> header_;
  std::shared_ptr<StackPanel> stack_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  bool narrowEvaluated_ = false;
  bool lastNarrow_ = false;
};

}  // namespace tirsane::maps
