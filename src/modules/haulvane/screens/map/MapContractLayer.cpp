/*
 * Derives a layer's short source name from its written source and renders the layer, derived name
 * included, as record text.
 */
#include "modules/haulvane/screens/map/MapContractLayer.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace modules::haulvane {

std::string MapContractLayer::SourceName() const {
  // The first "(" and the first ")" after it bound the name, so "A (B) (C)" gives "B"; a source
  // without "(" comes back untrimmed.
  const auto open = Source.find('(');
  if (open == std::string::npos) return Source;
  const auto close = Source.find(')', open);
  if (close == std::string::npos || close == 0) return Source;
  return base::Trim(std::string_view(Source).substr(open + 1, close - open - 1));
}

std::string MapContractLayer::ToString() const {
  return base::RecordText("MapContractLayer")
      .Add("Id", Id)
      .Add("Label", Label)
      .Add("Source", Source)
      .Add("Glyph", Glyph.value_or(""))
      .Add("Toggle", Toggle)
      .Add("One", One)
      .Add("Many", Many)
      .Add("Legend", std::to_string(Legend.size()) + " rows")
      .Add("SourceName", SourceName())
      .Build();
}

}  // namespace modules::haulvane
