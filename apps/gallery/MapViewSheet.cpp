/*
 * Draws the map view and its warnings strip, per theme, without network access: a tile source
 * paints its own basemap images. Each map page holds two maps, streets and aerials, filled with
 * the same areas, roads and pins. Content is given in view pixels and converted to coordinates, so
 * bounds, centre and zoom have to be set before it is added. Tiles arrive over several frames, so
 * a map is first run against a scratch surface until they are loaded and then drawn once on the
 * sheet.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Sheet.h"
#include "SheetWarnings.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/MapWarningsStrip.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/maps/TileGrid.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::maps;

// Generated basemap tiles: a street plan on paper, or fields and woods seen from above.
class PaintedTiles : public ITileSource {
 public:
  explicit PaintedTiles(bool aerial) : aerial_(aerial) {}
  // The two kinds differ in id, so tiles kept under it cannot be mixed up between the two maps.
  std::string Id() const override { return aerial_ ? "gallery-aerial" : "gallery-streets"; }
  std::optional<std::string> Attribution() const override {
    return aerial_ ? std::optional<std::string>("USGS National Map · NAIP") : std::nullopt;
  }
  int MinZoom() const override { return 0; }
  // RenderMap passes the same 0 to 19 range when it counts the tiles to wait for, so the two have
  // to change together.
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 8; }

  // Paints the tile at once and returns a finished task, which is why the cancellation token goes
  // unused. The picture depends on nothing but the coordinate and the aerial flag, so a repeated
  // fetch gives the same tile.
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile, base::CancellationToken) override {
    auto surface = gfx::Surface::Create(256, 256);
    gfx::Canvas& canvas = surface->Canvas();
    if (aerial_) {
      const gfx::Color fields[] = {0xFF4F6B3A, 0xFF6B7F45, 0xFF3E5530, 0xFF857A52};
      for (int i = 0; i < 16; ++i) {
        // Sixteen cells of 64 px fill the 256 px tile; i = 6 is column 2 of row 1, at (128, 64).
        const float x = (i % 4) * 64.0f, y = (i / 4) * 64.0f;
        // The tile coordinate shifts the pattern, so neighbouring tiles differ. For i = 5 in tile
        // (2, 1) the index is (35 + 2 + 3) % 4 = 0, the first colour.
        canvas.DrawRect(gfx::Rect::FromXYWH(x, y, 64, 64),
                        gfx::FillPaint(fields[(i * 7 + tile.X + tile.Y * 3) % 4]));
      }
      canvas.DrawLine(0, 200, 256, 180, gfx::StrokePaint(0xFFB8B2A4, 5));
    } else {
      canvas.DrawRect(gfx::Rect::FromXYWH(0, 0, 256, 256), gfx::FillPaint(0xFFEDE9E0));
      for (int i = 0; i < 4; ++i) {
        // The lines lie at 32, 96, 160 and 224. The next tile's first line is at 256 + 32 = 288,
        // again 64 further, so the street grid runs on evenly across tile edges.
        canvas.DrawLine(i * 64.0f + 32, 0, i * 64.0f + 32, 256, gfx::StrokePaint(0xFFFFFFFF, 7));
        canvas.DrawLine(0, i * 64.0f + 32, 256, i * 64.0f + 32, gfx::StrokePaint(0xFFFFFFFF, 7));
      }
      canvas.DrawRect(gfx::Rect::FromXYWH(140, 20, 60, 40), gfx::FillPaint(0xFFC8DDB0));
    }
    // The map takes encoded image bytes, so the surface is compressed to PNG and the bytes are
    // copied into the result.
    auto png = surface->EncodePng();
    return base::FromResult<std::optional<TileBytes>>(TileBytes(png.begin(), png.end()));
  }

 private:
  bool aerial_;
};

// Blocks of postal areas (some held by two zones, so hatched), roads with their names along them and
// yards as pins, laid out in the map's own pixels.
void AddContent(MapView& map) {
  // Takes offsets from the map's top left corner. Adding the bounds first matters for the
  // right-hand map, whose left edge is at 655: at(60, 90) unprojects (715, 134).
  auto at = [&map](float x, float y) { return map.Unproject({map.Bounds().Left + x, map.Bounds().Top + y}); };
  MapFeatures blocks;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const float x = 60 + col * 110.0f, y = 90 + row * 90.0f;
      // Row 1, column 2 gives id z6 and label 33307, with its corner at (280, 180). Neighbours
      // share their edges, as the step equals the block size of 110 by 90.
      auto block = std::make_shared<PolygonFeature>(
          "z" + std::to_string(row * 4 + col), "zip",
          std::vector<std::vector<GeoPoint>>{{at(x, y), at(x + 110, y), at(x + 110, y + 90), at(x, y + 90)}});
      block->SetLabel(std::to_string(33301 + row * 4 + col));
      block->SetMono(true);
      // Picks z5, z6 and z9, which get two holders and so the hatching.
      if ((row == 1 && col >= 1 && col <= 2) || (row == 2 && col == 1)) block->SetHolders({"north", "east"});
      blocks.push_back(block);
    }
  }
  auto zips = std::make_shared<PolygonLayer>("zips", std::make_shared<MapFeatureList>(blocks));
  zips->Style = PolygonStyle::Tint;
  // Both maps are at zoom 12 or more, so a limit of 10 keeps the labels in view.
  zips->LabelMinZoom = 10;
  zips->UsesBasemapOpacity = true;

  MapFeatures streets;
  // Converts a path from view pixels into coordinates and appends the line to streets, which it
  // captures by reference; the layer is therefore built after the last road is added.
  auto road = [&](const std::string& id, const std::string& name, std::vector<gfx::Point> points) {
    std::vector<GeoPoint> places;
    for (gfx::Point p : points) places.push_back(at(p.X, p.Y));
    auto line = std::make_shared<LineFeature>(id, "road", places);
    line->SetLabel(name);
    streets.push_back(line);
  };
  road("r1", "Griffin Road", {{20, 600}, {560, 60}});
  road("r2", "Sawgrass Expressway", {{30, 120}, {600, 520}});
  road("r3", "State Road 84", {{10, 420}, {610, 410}});
  auto roads = std::make_shared<LineLayer>("roads", std::make_shared<MapFeatureList>(streets));
  roads->Style.Stroke = MapTone::StatusNew;
  roads->Style.Opacity = 1;
  roads->Style.Width = 3;
  roads->Style.Casing = MapTone::AppBackground;
  roads->Style.CasingWidth = 6;
  roads->Style.StartMarker = LineEndMarker::Ring;
  roads->Style.EndMarker = LineEndMarker::Dot;
  roads->LabelMinZoom = 10;

  MapFeatures yards;
  const PinShape shapes[] = {PinShape::Dot, PinShape::HollowDot, PinShape::DashedDot, PinShape::Diamond,
                             PinShape::Square};
  for (int i = 0; i < 5; ++i) {
    // The pins stand 95 px apart, from x = 110 to 490. Pin y3 is the diamond at x = 395, labelled
    // "Yard 4", and MapSheet looks it up by that id.
    auto yard = std::make_shared<PointFeature>("y" + std::to_string(i), "yard", at(110 + i * 95.0f, 560));
    yard->SetPin(shapes[i]);
    yard->SetLabel("Yard " + std::to_string(i + 1));
    yard->SetFields({{"Slots", std::to_string(12 + i)}, {"Gate", "G-" + std::to_string(i + 3), true}});
    yards.push_back(yard);
  }
  auto pins = std::make_shared<PointLayer>("yards", std::make_shared<MapFeatureList>(yards));
  map.Layers() = {zips, roads, pins};
  // The reference pairs id and kind, matching a block made above. z6 is also held by two zones, so
  // the image shows selection and hatching together.
  map.SetSelectedFeature(MapFeatureRef{"z6", "zip"});
}

// Runs frames until the basemap is complete, then draws one final frame on the given canvas. The
// frames before it go to the scratch surface, so half-loaded states never reach the sheet.
void RenderMap(MapView& map, gfx::Canvas& canvas) {
  int loaded = 0;
  // The handler refers to the local counter, so it must not outlive this function. The scoped
  // subscription is declared after the counter and thus ends before it.
  auto subscription = map.Tiles().TileLoaded.SubscribeScoped([&](TileCoord) { ++loaded; });
  auto scratch = gfx::Surface::Create(1300, 900);
  const int tiles = TileGrid::For({map.Bounds(), map.Zoom(), map.Center()}, 0, 19).Count();
  // Gives up after 3000 rounds, at least three seconds of sleeping, so a tile that never arrives
  // cannot hang the run; the map is then drawn with what it has.
  for (int i = 0; i < 3000 && loaded < tiles; ++i) {
    map.Update(0.016f);
    map.Draw(scratch->Canvas());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  map.Update(1);  // past every fade
  map.Draw(canvas);
}

void MapSheet(const std::string& outDir, bool light) {
  auto saved = Theme::Current();
  Theme::SetCurrent(light ? ThemeData::Light() : ThemeData::Dark());
  auto theme = Theme::Current();
  Sheet sheet(1300, 720, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Map view: streets at its farthest zoom (zoom out disabled) | aerials with a hovered pin", 10,
              12, 16, std::nullopt, false, true);
  for (int half = 0; half < 2; ++half) {
    auto map = std::make_shared<MapView>();
    // The halves start at x = 10 and 655 and are 635 wide, which leaves a 10 px gap between them
    // and a 10 px margin at 1290.
    map->SetBounds(gfx::Rect::FromXYWH(10 + half * 645.0f, 44, 635, 666));
    map->SetCenter({26.07, -80.3});
    // A minimum equal to the current zoom puts the map at its farthest view, which is what
    // disables zooming out.
    map->SetMinZoom(12);
    map->SetZoom(12);
    map->SetAttribution("Zones © Quarnix");
    map->SetTileSource(std::make_shared<PaintedTiles>(half == 1));
    if (half == 1) {
      map->Tiles().SetStyle(RasterTileStyle::Aerials);
      // Has to precede AddContent: the content is laid out in pixels at the zoom in force, and a
      // later change would shift and scale it.
      map->SetZoom(12.5);
    }
    AddContent(*map);
    if (half == 1) {
      // The hover point is found from the pin itself, so it follows if the yards are moved. The
      // cast relies on AddContent having made y3 a PointFeature; the pointer then lands 1 px to
      // the right of its centre.
      const gfx::Point pin =
          map->Project(std::static_pointer_cast<const PointFeature>(map->FindFeature("y3"))->Point());
      map->OnPointerMove({{pin.X + 1, pin.Y}});
    }
    RenderMap(*map, sheet.Canvas());
  }
  sheet.Save(outDir, light ? "map-light.png" : "map-dark.png");
  Theme::SetCurrent(saved);
}

void MapSheets(const std::string& outDir) {
  MapSheet(outDir, false);
  MapSheet(outDir, true);
}

// The warnings strip under each theme, wide and narrow (provenance, then summary dropped).
void WarningsSheet(const std::string& outDir, bool light) {
  auto saved = Theme::Current();
  Theme::SetCurrent(light ? ThemeData::Light() : ThemeData::Dark());
  auto theme = Theme::Current();
  Sheet sheet(900, 400, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Map warnings strip: three warnings with a note, wide and narrow", 10, 12, 16, std::nullopt,
              false, true);
  float top = 44;
  for (float width : {760.0f, 420.0f}) {
    auto strip = std::make_shared<MapWarningsStrip>();
    strip->SetSource(std::make_shared<SheetWarnings>());
    strip->SetTitle("Service areas");
    strip->SetSummary("14 zones · 212 zips");
    strip->SetProvenance("checked 09:40 against the install");
    strip->SetNote("Warnings come from the install's last check of the zone assignments.");
    strip->SetBounds(gfx::Rect::FromXYWH(10, top, width, 0));
    strip->Layout();
    strip->Draw(sheet.Canvas());
    // The strip is created with height 0 and its real height is known after Layout. If that were
    // 90, the narrow strip would start at 44 + 90 + 20 = 154.
    top += strip->Bounds().Height() + 20;
  }
  sheet.Save(outDir, light ? "map-warnings-light.png" : "map-warnings-dark.png");
  Theme::SetCurrent(saved);
}

// One registered name yields four images: the map page and the warnings page, each in dark and
// light.
void MapSheetsAll(const std::string& outDir) {
  MapSheets(outDir);
  WarningsSheet(outDir, false);
  WarningsSheet(outDir, true);
}

const SheetRegistration registered("map", &MapSheetsAll);

}  // namespace
}  // namespace gallery
