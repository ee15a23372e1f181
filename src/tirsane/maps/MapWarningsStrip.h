#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/IMapWarnings.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class ThemeData;
}
namespace tirsane::gfx {
class Font;
}

namespace tirsane::maps {

class MapView;

// Lists a map's warnings under a head with a title, a summary, a provenance and a count pill, one row a
// warning, with an optional note at the foot. Choosing a row focuses its feature on the map. Without
// warnings it takes no height and ignores the pointer.
class MapWarningsStrip : public UiElement {
 public:
  static constexpr float HeadHeight = 38;
  static constexpr float RowHeight = 30;
  static constexpr float NoteHeight = 32;

  MapWarningsStrip();

  const std::shared_ptr<MapView>& Map() const { return map_; }
  void SetMap(std::shared_ptr<MapView> value) { Assign(map_, std::move(value)); }
  const std::shared_ptr<IMapWarnings>& Source() const { return source_; }
  void SetSource(std::shared_ptr<IMapWarnings> value) { Assign(source_, std::move(value)); }
  const std::optional<std::string>& Title() const { return title_; }
  void SetTitle(std::optional<std::string> value) { Assign(title_, std::move(value)); }
  const std::optional<std::string>& Summary() const { return summary_; }
  void SetSummary(std::optional<std::string> value) { Assign(summary_, std::move(value)); }
  const std::optional<std::string>& Provenance() const { return provenance_; }
  void SetProvenance(std::optional<std::string> value) { Assign(provenance_, std::move(value)); }
  const std::optional<std::string>& Note() const { return note_; }
  void SetNote(std::optional<std::string> value) { Assign(note_, std::move(value)); }
  const std::string& One() const { return one_; }
  void SetOne(std::string value) { Assign(one_, std::move(value)); }
  const std::string& Many() const { return many_; }
  void SetMany(std::string value) { Assign(many_, std::move(value)); }

  base::Event<MapWarning> Activated;

  // The source's list; an empty one without a source or when it gives none.
  std::shared_ptr<const std::vector<MapWarning>> Warnings() const;
  bool IsShown() const { return !Warnings()->empty(); }
  std::string CountText() const;
  MapWarningSeverity WorstSeverity() const;
  float StripHeight() const;
  gfx::Rect HeadBounds() const;
  gfx::Rect RowBounds(int index) const;
  // -1 outside the rows: in the head, in the note band, outside the strip, or without warnings.
  int RowAt(gfx::Point point) const;
  // Focuses the warning's feature on the map, when there is one, then raises Activated.
  void Activate(const MapWarning& warning);

  static float Baseline(const gfx::Font& font, float top, float height);
  static void DrawGlyph(gfx::Canvas& canvas, MapLegendGlyph glyph, gfx::Color color, const gfx::Rect& box);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerLeave() override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  bool HasNote() const;
  void DrawHead(gfx::Canvas& canvas, const ThemeData& theme);
  void DrawRow(gfx::Canvas& canvas, const ThemeData& theme, const MapWarning& warning, int index);

  std::shared_ptr<MapView> map_;
  std::shared_ptr<IMapWarnings> source_;
  std::optional<std::string> title_;
  std::optional<std::string> summary_;
  std::optional<std::string> provenance_;
  std::optional<std::string> note_;
  std::string one_ = "warning";
  std::string many_ = "warnings";
  std::optional<gfx::Point> pointer_;
};

}  // namespace tirsane::maps
