#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/charts/ChartSeries.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::gfx {
class Font;
}

namespace tirsane::charts {

// The axis range and tick step NiceScale picks.
struct NiceRange {
  double Min = 0;
  double Max = 0;
  double Step = 0;
  bool operator==(const NiceRange&) const = default;
};

// One line of the readout box: its text and, with a swatch, the colour of the dot before it.
struct ReadoutRow {
  std::string Text;
  bool HasSwatch = false;
  gfx::Color Swatch;
};

// What every series chart shares: the series and their colours, round axis scales, number labels, the
// legend, the entrance animation and the press-and-drag readout. The concrete chart draws.
class ChartBase : public UiElement {
 public:
  ChartBase();

  // Read afresh on every frame; hosts clear and refill it.
  std::vector<std::shared_ptr<ChartSeries>>& Series() {
    CheckDrawThread();
    return series_;
  }
  const std::vector<std::shared_ptr<ChartSeries>>& Series() const { return series_; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool ShowLegend() const { return showLegend_; }
  void SetShowLegend(bool value) { Assign(showLegend_, value); }
  bool AnimateEntrance() const { return animateEntrance_; }
  void SetAnimateEntrance(bool value) { Assign(animateEntrance_, value); }
  // 0 replays the entrance after the data was replaced.
  float EntranceClock() const { return entranceClock_; }
  void SetEntranceClock(float value) { Assign(entranceClock_, value); }
  // Where the pointer pressed and dragged; none while not pressed.
  const std::optional<gfx::Point>& ReadoutPoint() const { return readoutPoint_; }

  gfx::Color SeriesColor(int index) const;
  float EntranceProgress() const;
  std::vector<std::pair<std::string, gfx::Color>> LegendEntries() const;

  static NiceRange NiceScale(double min, double max, int tickCount, bool includeZero);
  static std::string FormatValue(double value);

  // Lays the legend out across the rectangle from its top-left and returns the height it needs; draws it
  // only with a canvas.
  float LegendPass(gfx::Canvas* canvas, const gfx::Rect& rect) const;
  void DrawReadout(gfx::Canvas& canvas, gfx::Point point, const std::optional<std::string>& title,
                   const std::vector<ReadoutRow>& rows) const;
  void DrawNoData(gfx::Canvas& canvas) const;

  void Update(float elapsedSeconds) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  // The baseline of text centred on `y`.
  static float CentredBaseline(const gfx::Font& font, float y);

 protected:
  // FontSize times the theme's typography scale.
  float ScaledFontSize() const;

 private:
  std::vector<std::shared_ptr<ChartSeries>> series_;
  float fontSize_ = 12;
  bool showLegend_ = true;
  bool animateEntrance_ = true;
  float entranceClock_ = 0;
  std::optional<gfx::Point> readoutPoint_;
};

}  // namespace tirsane::charts
