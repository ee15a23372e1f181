#pragma once

#include <optional>
#include <string>

#include "base/RecordText.h"

namespace modules::haulvane {

// One legend row of a layer in "map.view.json": a theme token word or "hatch", and its text.
struct MapContractLegend {
  std::optional<std::string> Swatch;
  std::string Text;

  bool operator==(const MapContractLegend&) const = default;
  std::string ToString() const {
    return base::RecordText("MapContractLegend").Add("Swatch", Swatch.value_or("")).Add("Text", Text).Build();
  }
};

}  // namespace modules::haulvane
