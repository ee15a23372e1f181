/*
 * Turns the contract's layers and section titles into the entries the map page builds from. Two
 * fixed tables decide what gets through: one pairs layer ids with feature kinds, the other pairs
 * section titles with layer ids. Layers and Sections run LayersOf and SectionsOf over the
 * process-wide contract once and keep the result, while those two can also be given a contract
 * directly. Of fills one entry and leaves each legend row to LegendRow.
 */
#include "modules/haulvane/screens/map/MapLayerVocabulary.h"

#include <array>

#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "modules/haulvane/screens/map/MapContract.h"

namespace modules::haulvane {

using tirsane::maps::MapLegendGlyph;
using tirsane::maps::MapLegendRow;
using tirsane::maps::MapTone;

namespace {

struct VocabularyKind {
  const char* Id;
  const char* Kind;
};

// A contract layer whose id has no row here is dropped by LayersOf, even when it is marked as
// switchable.
constexpr std::array<VocabularyKind, 6> VocabularyKinds = {{{"bridges", "bridge"},
                                                            {"hazmat", "hazmat"},
                                                            {"truck", "truck_network"},
                                                            {"rail", "rail_crossing"},
                                                            {"parking", "truck_parking"},
                                                            {"weigh", "weigh_station"}}};

bool HasVocabularyKind(const std::string& id) {
  for (const auto& entry : VocabularyKinds)
    if (id == entry.Id) return true;
  return false;
}

// Titles must match the contract's wording exactly. The ids need a row in VocabularyKinds as well,
// because MapPage looks up each id of a listed section among the layers it built and throws when
// one is absent.
const std::vector<MapLayerVocabulary::Section>& KnownVocabularySections() {
  static const std::vector<MapLayerVocabulary::Section> known = {
      {"Road restrictions", {"bridges", "hazmat", "truck"}},
      {"Rail", {"rail"}},
      {"Truck services", {"parking", "weigh"}}};
  return known;
}

}  // namespace

std::string MapLayerVocabulary::ToString() const {
  return base::RecordText("MapLayerVocabulary")
      .Add("Id", Id)
      .Add("Kind", Kind)
      .Add("Label", Label)
      .Add("SourceName", SourceName)
      .Add("One", One)
      .Add("Many", Many)
      .Add("Legend", std::to_string(Legend.size()) + " rows")
      .Build();
}

const std::vector<MapLayerVocabulary>& MapLayerVocabulary::Layers() {
  // Built on the first call; if that throws, the static stays unset and the next call tries again.
  static const std::vector<MapLayerVocabulary> layers = LayersOf(MapContract::Layers());
  return layers;
}

const std::vector<MapLayerVocabulary::Section>& MapLayerVocabulary::Sections() {
  static const std::vector<Section> sections = SectionsOf(MapContract::Sections());
  return sections;
}

std::vector<MapLayerVocabulary> MapLayerVocabulary::LayersOf(const std::vector<MapContractLayer>& layers) {
  std::vector<MapLayerVocabulary> out;
  // Testing the kind first keeps entries with an empty Kind out of the list, since KindOf answers
  // an unknown id with empty text.
  for (const auto& layer : layers)
    if (layer.Toggle && HasVocabularyKind(layer.Id)) out.push_back(Of(&layer));
  return out;
}

std::vector<MapLayerVocabulary::Section> MapLayerVocabulary::SectionsOf(
    const std::vector<std::string>& titles) {
  std::vector<Section> out;
  // The outer loop runs over the given titles, so their order wins over the table's: "Rail",
  // "Other", "Road restrictions" gives Rail and then Road restrictions, with the unknown title
  // skipped.
  for (const auto& title : titles)
    for (const auto& known : KnownVocabularySections())
      if (known.first == title) out.push_back(known);
  return out;
}

MapLayerVocabulary MapLayerVocabulary::Of(const MapContractLayer* layer) {
  if (!layer) throw base::ArgumentNullException("layer");
  std::vector<MapLegendRow> rows;
  for (const auto& row : layer->Legend) rows.push_back(LegendRow(&row, layer->Glyph));
  MapLayerVocabulary entry;
  entry.Id = layer->Id;
  entry.Kind = KindOf(layer->Id);
  entry.Label = layer->Label;
  entry.One = layer->One;
  entry.Many = layer->Many;
  // Two layers do not use the contract's source name: "truck" has a fixed name and a fixed single
  // legend row, "weigh" a fixed name with the contract's rows.
  if (layer->Id == "truck") {
    entry.SourceName = "FHWA National Network";
    entry.Legend = {{MapLegendGlyph::DottedLine, MapTone::AccentText, "STAA national network"}};
  } else if (layer->Id == "weigh") {
    entry.SourceName = "NTAD · FDOT";
    entry.Legend = std::move(rows);
  } else {
    entry.SourceName = layer->SourceName();
    entry.Legend = std::move(rows);
  }
  return entry;
}

MapLegendRow MapLayerVocabulary::LegendRow(const MapContractLegend* row,
                                           const std::optional<std::string>& glyph) {
  if (!row) throw base::ArgumentNullException("row");
  // Tested before the layer's glyph is looked at, so a hatch row stays a hatch even in a "line"
  // layer. A row without a swatch compares unequal here and becomes text only in the next step.
  if (row->Swatch == "hatch") return {MapLegendGlyph::Hatch, MapTone::Accent, row->Text};
  if (!row->Swatch) return {MapLegendGlyph::None, MapTone::None, row->Text};
  const std::string& swatch = *row->Swatch;
  // Accent remains for a token that matches none of the words below.
  MapTone tone = MapTone::Accent;
  if (swatch == "--status-fail")
    tone = MapTone::StatusFail;
  else if (swatch == "--status-warn-text")
    tone = MapTone::StatusWarnText;
  else if (swatch == "--status-pass-text")
    tone = MapTone::StatusPassText;
  else if (swatch == "--accent-text")
    tone = MapTone::AccentText;
  else if (swatch == "--text")
    tone = MapTone::Text;
  // The shape comes from the layer and the tone from the row: swatch "--text" under glyph "dotted
  // line" gives a dotted line in the text tone.
  MapLegendGlyph shape = MapLegendGlyph::Swatch;
  if (glyph == "line")
    shape = MapLegendGlyph::Line;
  else if (glyph == "dotted line")
    shape = MapLegendGlyph::DottedLine;
  return {shape, tone, row->Text};
}

std::string MapLayerVocabulary::KindOf(const std::string& id) {
  for (const auto& entry : VocabularyKinds)
    if (id == entry.Id) return entry.Kind;
  return "";
}

}  // namespace modules::haulvane
