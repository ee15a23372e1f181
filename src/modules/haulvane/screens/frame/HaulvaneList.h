#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "markup/frames/ListPageOf.h"
#include "markup/frames/RowRecords.h"

namespace modules::haulvane {

using markup::ListPage;
using markup::ListPageOf;
using markup::RowRecords;

// How a list of this module is set up on the shared list frame: the view contract the module carries,
// and the unreachable install's own sentence in place of the rows when a load fails.
class HaulvaneList {
 public:
  static ListPage::Words Words(std::string_view viewFile, std::string singular, std::string plural,
                               std::optional<std::string> noneYet = std::nullopt);
};

}  // namespace modules::haulvane
