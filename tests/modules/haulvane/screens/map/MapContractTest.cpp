/*
 * Checks the path from the map contract's JSON to the legend and section entries built from it.
 * The first tests parse small inline texts, the middle ones pass hand-made layers to the
 * vocabulary, and the last one uses the contract that is looked up without a text being passed in.
 * There is no fixture: each test builds its own input, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "modules/haulvane/screens/map/MapContract.h"
#include "modules/haulvane/screens/map/MapLayerVocabulary.h"

namespace modules::haulvane {
namespace {

using tirsane::maps::MapLegendGlyph;
using tirsane::maps::MapLegendRow;
using tirsane::maps::MapTone;

// Only the first colon separates the heading from the titles, so "Sections: Rail: heavy · Truck
// services" keeps "Rail: heavy" whole. Text without a colon gives no titles at all.
TEST(MapContractParse, SectionTitlesSplitAtTheFirstColonAndDropEmptyPieces) {
  struct Case {
    const char* Sections;
    std::vector<std::string> Titles;
  } cases[] = {
      {"Sections: Road restrictions · Rail · Truck services",
       {"Road restrictions", "Rail", "Truck services"}},
      {"Sections: · Rail ·  · ", {"Rail"}},
      {"Sections: Rail: heavy · Truck services", {"Rail: heavy", "Truck services"}},
      {"No colon here · Rail", {}},
  };
  for (const Case& c : cases) {
    // The case text is pasted into JSON unescaped, so a new case must not contain a quote or a
    // backslash.
    const std::string text = std::string(R"({"layerPanel":{"sections":")") + c.Sections + R"("}})";
    EXPECT_EQ(MapContract::Parse(text).Sections, c.Titles) << c.Sections;
  }
  // A missing panel is read as no sections rather than as an error.
  EXPECT_TRUE(MapContract::Parse("{}").Sections.empty());
}

// Two of the three entries remain because the one without an id is dropped. A text of the wrong
// type counts as absent: the number 3 for "many" reads as empty, and a legend that is not an array
// reads as no rows.
TEST(MapContractParse, LayersReadTextsLooselyAndKindsStrictly) {
  const auto parsed = MapContract::Parse(R"json({"layers": [
      {"id": "truck", "label": "Truck network", "source": "FHWA National Network (NN)", "glyph": "dotted line",
       "toggle": true, "one": "segment", "many": 3, "legend": [{"swatch": "--accent-text", "text": "NN"}, {"text": "x"}]},
      {"label": "no id"},
      {"id": "rail", "toggle": "true", "legend": "none", "glyph": 1}
  ]})json");
  ASSERT_EQ(parsed.Layers.size(), 2u);
  const auto& truck = parsed.Layers[0];
  EXPECT_TRUE(truck.Toggle);
  EXPECT_EQ(truck.Glyph, "dotted line");
  EXPECT_EQ(truck.Many, "");
  EXPECT_EQ(truck.SourceName(), "NN");
  ASSERT_EQ(truck.Legend.size(), 2u);
  EXPECT_FALSE(truck.Legend[1].Swatch);
  const auto& rail = parsed.Layers[1];
  EXPECT_FALSE(rail.Toggle);  // the string "true" is not the literal
  EXPECT_FALSE(rail.Glyph);
  EXPECT_TRUE(rail.Legend.empty());
  // An object where the array of layers belongs also reads as no layers.
  EXPECT_TRUE(MapContract::Parse(R"({"layers": {"id": "x"}})").Layers.empty());

  // These do throw: a root, layer, legend row or panel that is not an object, cut-off JSON, and a
  // comment after the root. The exception type is left open on purpose of the macro, which accepts
  // any.
  for (const char* bad : {"[]", R"({"layers":[1]})", R"({"layers":[{"id":"a","legend":[2]}]})",
                          R"({"layerPanel":"x"})", "{", "{} // comment"})
    EXPECT_ANY_THROW(MapContract::Parse(bad)) << bad;
}

// The first complete pair of parentheses wins and its content is trimmed, so "Two ( first ) and (
// second )" gives "first". Without a closing parenthesis the whole source is the name.
TEST(MapContractParse, SourceNamesTakeTheShortNameInParentheses) {
  struct Case {
    const char* Source;
    const char* Name;
  } cases[] = {{"FHWA National Network (NN)", "NN"},
               {"Plain source", "Plain source"},
               {"Open ( without close", "Open ( without close"},
               {"Two ( first ) and ( second )", "first"},
               {"( spaced )", "spaced"}};
  for (const Case& c : cases) {
    MapContractLayer layer;
    layer.Source = c.Source;
    EXPECT_EQ(layer.SourceName(), c.Name) << c.Source;
  }
}

TEST(MapLayerVocabularyOf, OverridesTheTruckAndWeighLayersAndMapsSwatches) {
  // The values are positional: id, label, source, glyph, toggle, singular, plural, legend.
  // Reordering the members of MapContractLayer would break these lists.
  MapContractLayer truck{
      "truck", "Truck network", "x (y)",    "dotted line",
      true,    "segment",       "segments", {{"--text", "a"}, {"--text", "b"}, {"--text", "c"}}};
  const auto entry = MapLayerVocabulary::Of(&truck);
  EXPECT_EQ(entry.Kind, "truck_network");
  EXPECT_EQ(entry.SourceName, "FHWA National Network");
  // The truck layer's own three rows are replaced by a single fixed one, and its source "x (y)" by
  // a fixed name.
  EXPECT_EQ(entry.Legend, (std::vector<MapLegendRow>{
                              {MapLegendGlyph::DottedLine, MapTone::AccentText, "STAA national network"}}));
  MapContractLayer weigh{
      "weigh",
      "Weigh stations",
      "ignored (IGN)",
      "line",
      true,
      "station",
      "stations",
      {{"--status-fail", "closed"}, {"hatch", "shared"}, {std::nullopt, "note"}, {"--odd", "o"}}};
  const auto scales = MapLayerVocabulary::Of(&weigh);
  EXPECT_EQ(scales.Kind, "weigh_station");
  EXPECT_EQ(scales.SourceName, "NTAD · FDOT");
  // The weigh layer keeps its own rows, though not its source. A known swatch sets the tone and
  // takes the layer's line glyph, "hatch" sets its own glyph, a row without a swatch gets neither,
  // and the unknown "--odd" falls back to the accent tone.
  EXPECT_EQ(scales.Legend, (std::vector<MapLegendRow>{{MapLegendGlyph::Line, MapTone::StatusFail, "closed"},
                                                      {MapLegendGlyph::Hatch, MapTone::Accent, "shared"},
                                                      {MapLegendGlyph::None, MapTone::None, "note"},
                                                      {MapLegendGlyph::Line, MapTone::Accent, "o"}}));
  // With no glyph from the layer, a coloured row is drawn as a plain swatch.
  MapContractLegend swatch{"--status-warn-text", "w"};
  EXPECT_EQ(MapLayerVocabulary::LegendRow(&swatch, std::nullopt).Glyph, MapLegendGlyph::Swatch);
  EXPECT_THROW(MapLayerVocabulary::Of(nullptr), base::ArgumentNullException);
  EXPECT_THROW(MapLayerVocabulary::LegendRow(nullptr, std::nullopt), base::ArgumentNullException);
}

// Of the three layers only hazmat stays: ferries can be switched but has no known kind, and rail
// is not switchable.
TEST(MapLayerVocabularyOf, KeepsSwitchableLayersWithAKindAndKnownSections) {
  std::vector<MapContractLayer> layers = {{"hazmat", "Hazmat", "", std::nullopt, true, "", "", {}},
                                          {"ferries", "Ferries", "", std::nullopt, true, "", "", {}},
                                          {"rail", "Rail", "", std::nullopt, false, "", "", {}}};
  const auto entries = MapLayerVocabulary::LayersOf(layers);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Id, "hazmat");
  // Titles must match in case too: "rail" and "Road Restrictions" yield no section, while "Rail"
  // and "Truck services" do.
  const auto sections =
      MapLayerVocabulary::SectionsOf({"Rail", "rail", "Road Restrictions", "Truck services"});
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0], (MapLayerVocabulary::Section{"Rail", {"rail"}}));
  EXPECT_EQ(sections[1].second, (std::vector<std::string>{"parking", "weigh"}));
}

TEST(MapContractCarried, TheShippedContractNamesEveryLayerTheMapAsksFor) {
  for (const char* id : {"counties", "zcta", "places", "terminals", "ports"})
    EXPECT_NO_THROW(MapContract::Layer(id));
  // A try block is used because the message is checked as well as the type. FAIL() leaves the test
  // by returning, so the handler does not swallow it.
  try {
    MapContract::Layer("nowhere");
    FAIL();
  } catch (const base::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "map.view.json has no layer 'nowhere'.");
  }
  std::vector<std::string> ids;
  for (const auto& entry : MapLayerVocabulary::Layers()) ids.push_back(entry.Id);
  // Compared as a vector, so the order of the layers matters as well as their ids.
  EXPECT_EQ(ids, (std::vector<std::string>{"bridges", "hazmat", "truck", "rail", "parking", "weigh"}));
  EXPECT_EQ(MapLayerVocabulary::Sections().size(), 3u);
}

}  // namespace
}  // namespace modules::haulvane
