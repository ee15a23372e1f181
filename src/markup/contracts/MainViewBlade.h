#pragma once

#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewIncomplete.h"
#include "markup/contracts/MainViewSection.h"

namespace markup {

// The pane beside the list: the selected record's title, summary, sections and actions, or the
// empty state when nothing is selected.
struct MainViewBlade {
  std::string EmptyTitle;
  std::string EmptyBody;
  std::string Title;  // a template filled for the selected record
  std::string Summary;
  std::vector<MainViewAction> Actions;
  std::vector<MainViewSection> Sections;
  std::optional<std::string> EmptyTitleFrom;  // "titleFrom" without its trailing citation
  std::optional<MainViewIncomplete> Incomplete;

  bool operator==(const MainViewBlade&) const = default;
  std::string ToString() const;
};

}  // namespace markup
