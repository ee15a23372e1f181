#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/Card.h"

namespace tirsane {
class TextBlock;
namespace charts {
class Sparkline;
}
}  // namespace tirsane

namespace modules::communications {

// A counter tile: a small bold label, a large value and, when it has a series to draw, a trend line
// in the bottom-right corner.
class Tile : public tirsane::Card {
 public:
  Tile();

  void SetLabel(std::string value);
  void SetValue(std::string value);
  const std::vector<double>& Series() const { return series_; }
  void SetSeries(std::vector<double> value) { Assign(series_, std::move(value)); }
  bool ShowSeries() const { return showSeries_; }
  void SetShowSeries(bool value) { Assign(showSeries_, value); }
  bool DrawsSeries() const { return showSeries_ && !series_.empty(); }

  const std::shared_ptr<tirsane::TextBlock>& LabelBlock() const { return label_; }
  const std::shared_ptr<tirsane::TextBlock>& ValueBlock() const { return value_; }
  const std::shared_ptr<tirsane::charts::Sparkline>& Trend() const { return trend_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> label_;
  std::shared_ptr<tirsane::TextBlock> value_;
  std::shared_ptr<tirsane::charts::Sparkline> trend_;
  std::vector<double> series_;
  bool showSeries_ = true;
};

}  // namespace modules::communications
