#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/MainViewColumn.h"
#include "tirsane/layout/GridLength.h"

namespace markup {

// Reads the list columns of a main-view contract and checks how they drop as the list narrows.
class MainViewColumnReader {
 public:
  struct TrackWidth {
    float Floor = 0;
    tirsane::GridLength Track;
  };

  // A column entry (an object, else the reader's wrong-kind error); its problems are appended.
  static MainViewColumn ReadColumn(const base::JsonValue& entry, const std::string& path,
                                   std::vector<std::string>& problems);
  // "120px" or "minmax(96px,1fr)", spaces ignored; nullopt for anything else (a bare "1fr" has no floor).
  static std::optional<TrackWidth> Track(std::string_view width);
  // One problem per droppable column whose From is below the floors shown with it: the tick column,
  // the kept columns and every droppable column that appears at or before it.
  static void CheckFit(const std::vector<MainViewColumn>& columns, bool hasTicks,
                       std::vector<std::string>& problems);
};

}  // namespace markup
