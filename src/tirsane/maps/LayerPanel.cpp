/*
 * Builds a map's side panel and keeps it in step with the map: a header above a scrolled stack of
 * expandable sections that hold layer, basemap or option rows. The basemap choice is not stored
 * here but worked out from the map's current tile source. Without a map the panel can still be
 * filled, but Basemap answers Off and SetBasemap throws. Each layout pass first decides whether to
 * collapse, then places the header and the scrolled content.
 */
#include "tirsane/maps/LayerPanel.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/NullTileSource.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {

// The header gets a plain pointer to the panel, as the layer and basemap rows do later. The sizes
// set here are starting values; Layout places the header and the scroll view from the panel's own
// bounds.
LayerPanel::LayerPanel()
    : header_(std::make_shared<PanelHeader>(this)),
      stack_(std::make_shared<StackPanel>()),
      scroll_(std::make_shared<tirsane::ScrollView>()) {
  stack_->SetOrientation(Orientation::Vertical);
  stack_->SetSpacing(10);
  stack_->SetPadding(12);
  stack_->SetStretchCross(true);
  stack_->SetAutoSize(true);
  stack_->SetBounds(gfx::Rect::FromXYWH(0, 0, ExpandedWidth, 100));
  scroll_->SetScrollSpeed(40);
  scroll_->SetContent(stack_);
  AddChild(header_);
  AddChild(scroll_);
  SetBounds(gfx::Rect::FromXYWH(0, 0, ExpandedWidth, 400));
}

LayerPanel::~LayerPanel() = default;

// Handlers run only on a real change, and after the field is set, so one that reads the panel's
// state sees the new value.
void LayerPanel::SetIsCollapsed(bool value) {
  CheckDrawThread();
  if (value == isCollapsed_) return;
  isCollapsed_ = value;
  CollapsedChanged.Invoke(value);
}

LayerPanel::Section& LayerPanel::NewSection(const std::string& title) {
  auto list = std::make_shared<StackPanel>();
  list->SetOrientation(Orientation::Vertical);
  list->SetSpacing(8);
  list->SetPadding(10);
  list->SetPaddingTop(4);
  list->SetPaddingHorizontal(10);
  list->SetStretchCross(true);
  list->SetAutoSize(true);
  list->SetBounds(gfx::Rect::FromXYWH(0, 0, 316, 60));
  auto box = std::make_shared<Expander>();
  box->SetHeader(title);
  box->SetIsExpanded(true);
  box->SetBounds(gfx::Rect::FromXYWH(0, 0, 316, 100));
  box->SetContent(list);
  stack_->AddChild(box);
  // The box is kept both in the stack, which shows it, and here, where AddOption looks up the
  // section it is given.
  sections_.push_back({box, list, {}});
  return sections_.back();
}

std::shared_ptr<Expander> LayerPanel::AddSection(const std::string& title,
                                                 const std::vector<std::shared_ptr<MapLayer>>& layers) {
  CheckDrawThread();
  Section& section = NewSection(title);
  for (size_t i = 0; i < layers.size(); ++i) {
    // The last argument is true for the first row of the section only.
    auto row = std::make_shared<LayerRow>(this, layers[i], i == 0);
    section.List->AddChild(row);
    section.Rows.push_back(std::move(row));
  }
  return section.Box;
}

std::shared_ptr<Expander> LayerPanel::AddBasemapSection(std::shared_ptr<ITileSource> streets,
                                                        std::shared_ptr<ITileSource> aerials,
                                                        const std::string& title) {
  CheckDrawThread();
  // One basemap row per panel: it and the two sources are single fields, which a second call would
  // replace while the first row stayed on show.
  if (basemapRow_) throw base::InvalidOperationException("The panel already has a basemap section.");
  streets_ = std::move(streets);
  aerials_ = std::move(aerials);
  basemapRow_ = std::make_shared<BasemapRow>(this);
  Section& section = NewSection(title);
  section.List->AddChild(basemapRow_);
  return section.Box;
}

std::shared_ptr<ToggleSwitch> LayerPanel::AddOption(const std::shared_ptr<Expander>& section,
                                                    const std::string& label, std::function<bool()> isOn,
                                                    std::function<void(bool)> set) {
  CheckDrawThread();
  // Both callbacks are moved into the row further down, so all arguments are checked before
  // anything is changed.
  if (!section) throw base::ArgumentNullException("section");
  if (!isOn) throw base::ArgumentNullException("isOn");
  if (!set) throw base::ArgumentNullException("set");
  // Sections are matched by identity, not by title, so two with the same title stay distinct.
  const auto owner =
      std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.Box == section; });
  if (owner == sections_.end())
    throw base::ArgumentException("The section is not one of this panel's.", "section");
  auto row = std::make_shared<OptionRow>(label, std::move(isOn), std::move(set));
  options_.emplace_back(section, row);
  owner->List->AddChild(row);
  return row->Switch();
}

// Compares the map's source by identity with the two given to the panel, so a change made directly
// on the map shows up here too. A source that is neither of them counts as Off. When one source
// was given for both, Aerials is the answer, as it is tested first.
MapBasemap LayerPanel::Basemap() const {
  if (!map_) return MapBasemap::Off;
  const auto& source = map_->Tiles().Source();
  if (!source || dynamic_cast<const NullTileSource*>(source.get())) return MapBasemap::Off;
  if (source == aerials_) return MapBasemap::Aerials;
  if (source == streets_) return MapBasemap::Streets;
  return MapBasemap::Off;
}

// Off needs no source and is available even before a basemap section is added.
bool LayerPanel::IsBasemapAvailable(MapBasemap value) const {
  if (value == MapBasemap::Streets) return streets_ != nullptr;
  if (value == MapBasemap::Aerials) return aerials_ != nullptr;
  return true;
}

// Throws before touching the layer, both without a map and for a choice whose source is null; Off
// still needs the map.
void LayerPanel::SetBasemap(MapBasemap value) {
  CheckDrawThread();
  if (!map_) throw base::InvalidOperationException("The panel has no map to switch.");
  if (!IsBasemapAvailable(value))
    throw base::InvalidOperationException(std::string("No ") + BasemapCaptions[static_cast<size_t>(value)] +
                                          " source was given to the panel.");
  RasterTileLayer& tiles = map_->Tiles();
  switch (value) {
    case MapBasemap::Streets:
      tiles.SetStyle(RasterTileStyle::Streets);
      tiles.SetSource(streets_);
      break;
    case MapBasemap::Aerials:
      tiles.SetStyle(RasterTileStyle::Aerials);
      tiles.SetSource(aerials_);
      break;
    default:
      // A new source resets the layer; the style stays for the next switch on.
      tiles.SetSource(NullTileSource::Instance());
      break;
  }
}

// Empty until a basemap section exists; after that, one line for each source that was passed as
// null.
std::vector<std::string> LayerPanel::BasemapHints() const {
  std::vector<std::string> hints;
  if (!basemapRow_) return hints;
  if (!streets_) hints.emplace_back("No street tiles yet");
  if (!aerials_) hints.emplace_back("No aerial tiles yet");
  return hints;
}

std::vector<std::shared_ptr<Expander>> LayerPanel::Sections() const {
  std::vector<std::shared_ptr<Expander>> boxes;
  for (const Section& section : sections_) boxes.push_back(section.Box);
  return boxes;
}

std::vector<std::shared_ptr<MapLayer>> LayerPanel::Layers() const {
  std::vector<std::shared_ptr<MapLayer>> layers;
  for (const Section& section : sections_)
    for (const auto& row : section.Rows) layers.push_back(row->Layer());
  return layers;
}

std::shared_ptr<SegmentedControl> LayerPanel::BasemapSelector() const {
  return basemapRow_ ? basemapRow_->Selector() : nullptr;
}

// A hidden layer reads "Off" even without a map, while a visible one then gives an empty line. The
// number covers the features the map holds for the layer: 1 takes the layer's One word, 0 and 2
// take Many.
std::string LayerPanel::CountLine(const MapLayer& layer) const {
  if (!layer.IsVisible) return "Off";
  if (!map_) return {};
  const size_t count = map_->HeldFeaturesOf(layer).size();
  return std::to_string(count) + " " + (count == 1 ? layer.One : layer.Many) + " in view";
}

std::vector<MapLegendRow> LayerPanel::LegendShown(const MapLayer& layer) {
  return layer.IsVisible ? layer.Legend : std::vector<MapLegendRow>{};
}

// Does nothing while the threshold is zero or less, the map is missing or the panel has no width
// yet. The space measured runs from the map's left edge to the panel's right edge: with a
// threshold of 900, a map starting at 0 and a panel ending at 800, the state is narrow and the
// panel collapses. Once it ends at 900 or beyond, the panel opens again.
void LayerPanel::AutoCollapse() {
  const gfx::Rect& b = Bounds();
  if (collapseBelowWidth_ <= 0 || !map_ || !(b.Width() > 0)) return;
  const gfx::Rect& m = map_->Bounds();
  const bool narrow = m.Width() <= 0 || collapseBelowWidth_ > b.Right - m.Left;
  // Only a change of the narrow state acts, so a panel a person reopened on a narrow map stays open.
  if (narrowEvaluated_ && lastNarrow_ == narrow) return;
  narrowEvaluated_ = true;
  lastNarrow_ = narrow;
  SetIsCollapsed(narrow);
}

void LayerPanel::Layout() {
  // Comes first because it can flip isCollapsed_, which the header height and the scroll view's
  // visibility below depend on in this same pass.
  AutoCollapse();
  if (!IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, PanelWidth(), b.Height()));
  }
  // Bounds are taken again after the resize above, so the children are placed in the panel's new
  // box.
  const gfx::Rect& b = Bounds();
  Place(*header_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + (isCollapsed_ ? 40 : 42)));
  header_->SetPlacedThisFrame(true);
  scroll_->SetIsVisible(!isCollapsed_);
  if (!isCollapsed_) {
    // Starts one unit in from the left, which leaves the border line drawn by OnDraw uncovered.
    // The max keeps the height from going negative when the panel is shorter than its 42-unit
    // header.
    Place(*scroll_, gfx::Rect::FromLTRB(b.Left + 1, b.Top + 42, b.Right, std::max(b.Top + 42, b.Bottom)));
    scroll_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void LayerPanel::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  canvas.DrawRect(b, gfx::FillPaint(theme.Colors.Surface));
  // Centred half a unit in, a stroke of width 1 fills exactly the span from Left to Left + 1.
  canvas.DrawLine(b.Left + 0.5f, b.Top, b.Left + 0.5f, b.Bottom, gfx::StrokePaint(theme.Colors.Border, 1));
}

}  // namespace tirsane::maps
