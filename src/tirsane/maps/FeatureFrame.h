#pragma once

#include <cstdint>
#include <vector>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/HatchTiles.h"
#include "tirsane/maps/LabelSprites.h"
#include "tirsane/maps/PendingLabel.h"
#include "tirsane/maps/PinSpriteCache.h"

namespace tirsane {
class ThemeData;
}
namespace tirsane::gfx {
class Canvas;
class Image;
class Path;
}  // namespace tirsane::gfx

namespace tirsane::maps {

struct LineStyle;
struct PolygonStyle;
struct ProjectedShape;

// The vector layers and their labels as one frame draws them, worked out once on the frame's thread:
// the features in view in drawing order, those of one look that follow each other gathered into runs,
// the pins' looks and the labels placed. Drawing only reads it, so horizontal bands of the frame draw it
// side by side, each only what reaches into its band. It points into the map's shapes and styles, which
// stay as they are until the frame is drawn.
class FeatureFrame {
 public:
  // Starts a frame drawn with `theme` (kept alive by the caller) at `zoom`, its shapes `offset` from
  // layer space to the map's coordinates, hatching anchored to `bounds`' left edge, for a canvas whose
  // matrix is `device` or a whole-pixel translation of it; hatching tiles come from `hatchTiles`, turned
  // labels' pictures from `labelSprites`.
  void Begin(const ThemeData& theme, double zoom, gfx::Point offset, const gfx::Rect& bounds,
             const gfx::Matrix& device, HatchTiles& hatchTiles, LabelSprites& labelSprites);

  // The fonts labels are measured and drawn in.
  const gfx::Font& LabelFont(bool mono) const { return mono ? mono_ : regular_; }

  // Layers in drawing order; what is added goes to the last layer begun. A translucent layer is drawn
  // into its own layer and blended with `opacity`.
  void BeginPolygons(float opacity);
  void BeginLines(float opacity);
  // `reach`: how far from its place a pin's drawing may go.
  void BeginPins(float opacity, float reach);

  // A polygon in view; `reach` bounds its outline beyond its box. Joins the run before it when neither
  // is alone and their looks are the same.
  void AddPolygon(const ProjectedShape& shape, const PolygonStyle& style, float reach, bool hatched,
                  bool alone, bool selected, bool hovered);
  void AddLine(const ProjectedShape& shape, const LineStyle& style, float reach, bool alone, bool selected,
               bool hovered);
  // `at` in the map's coordinates; `sprite` found for the canvas the frame is drawn on.
  void AddPin(const PinLook& look, PinSpriteCache::Sprite sprite, gfx::Point at, bool selected, bool hovered);
  // A placed label with its text starting at `x0`, drawn where its `box` grown by `reach` shows.
  void AddLabel(const PendingLabel& label, float x0, const gfx::Rect& box, float reach);

  // Draws what reaches into `band` (in the map's coordinates). Safe on several threads at once, each with
  // its own canvas.
  void Draw(gfx::Canvas& canvas, const gfx::Rect& band) const;

 private:
  enum class Kind : std::uint8_t { Polygons, Lines, Pins };
  struct Layer {
    Kind What = Kind::Polygons;
    float Opacity = 1;
    float Reach = 0;  // pins
    std::uint32_t First = 0;
    std::uint32_t End = 0;
  };
  // Features of one look drawn together, or one drawn on its own.
  struct Run {
    const void* Style = nullptr;  // a PolygonStyle or a LineStyle, as its layer says
    float Reach = 0;
    std::uint32_t First = 0;  // into members_
    std::uint32_t End = 0;
    bool Alone = false;
    bool Selected = false;
    bool Hovered = false;
  };
  struct Member {
    const ProjectedShape* Shape = nullptr;
    bool Hatched = false;
    // The hatching's tile and the phase it was drawn at (see HatchTiles); none to stroke its lines.
    std::shared_ptr<const gfx::Image> HatchTile;
    int HatchPhase = 0;
  };
  struct Pin {
    PinLook Look;
    PinSpriteCache::Sprite Sprite;
    gfx::Point At;
    bool Selected = false;
    bool Hovered = false;
  };
  struct Label {
    PendingLabel Text;
    float X0 = 0;
    gfx::Rect Box;
    float Reach = 0;
  };
  void BeginLayer(Kind what, float opacity, float reach);
  void AddToRun(const void* style, bool sameLook, float reach, Member member, bool alone, bool selected,
                bool hovered);
  void DrawPolygons(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& view) const;
  void DrawPolygon(gfx::Canvas& canvas, const Member& member, const PolygonStyle& style, bool selected,
                   bool hovered) const;
  void PrepareHatch(Member& member);
  void DrawHatch(gfx::Canvas& canvas, const gfx::Path& path, const Member& member) const;
  void DrawLines(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& view) const;
  void DrawLine(gfx::Canvas& canvas, const ProjectedShape& shape, const LineStyle& style, bool selected,
                bool hovered) const;
  void DrawPins(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& band) const;
  void DrawLabels(gfx::Canvas& canvas, const gfx::Rect& band) const;

  const ThemeData* theme_ = nullptr;
  double zoom_ = 0;
  gfx::Point offset_;
  float hatchLeft_ = 0;  // in layer space
  gfx::Matrix layerToDevice_;
  HatchTiles* hatchTiles_ = nullptr;
  LabelSprites* labelSprites_ = nullptr;
  std::vector<Layer> layers_;
  std::vector<Run> runs_;
  std::vector<Member> members_;
  std::vector<Pin> pins_;
  std::vector<Label> labels_;
  gfx::Font regular_;
  gfx::Font mono_;
  gfx::Paint halo_;
  gfx::Paint text_;
  gfx::Paint muted_;
};

}  // namespace tirsane::maps
