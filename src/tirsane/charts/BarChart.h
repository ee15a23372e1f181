#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/charts/ChartBase.h"

namespace tirsane::charts {

// Grouped bars over categories: the i-th point of every series stands in slot i. A value axis of round
// ticks with gridlines, category labels, a legend, bars that grow out of the zero line, and a readout of
// the slot under a pressed pointer.
class BarChart : public ChartBase {
 public:
  // The share of a slot the group fills, used clamped to 0.1 … 1.
  float GroupWidth() const { return groupWidth_; }
  void SetGroupWidth(float value) { Assign(groupWidth_, value); }
  float BarCornerRadius() const { return barCornerRadius_; }
  void SetBarCornerRadius(float value) { Assign(barCornerRadius_, value); }

  // Where the last frame put its plot, its bars and which slot it highlighted.
  const gfx::Rect& PlotArea() const { return plot_; }
  const std::vector<gfx::Rect>& DrawnBars() const { return bars_; }
  const std::optional<int>& HighlightedSlot() const { return highlighted_; }
  // The readout's title and rows for a slot.
  std::pair<std::optional<std::string>, std::vector<ReadoutRow>> ReadoutFor(int slot) const;

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  struct Visible {
    const ChartSeries* Series;
    int Index;  // in Series()
  };
  // The series with points, in order.
  std::vector<Visible> VisibleSeries() const;
  // The first visible series with a labelled point, whose labels name the slots.
  static const ChartSeries* LabelSeries(const std::vector<Visible>& visible);

  float groupWidth_ = 0.72f;
  float barCornerRadius_ = 2;
  gfx::Rect plot_;
  std::vector<gfx::Rect> bars_;
  std::optional<int> highlighted_;
};

}  // namespace tirsane::charts
