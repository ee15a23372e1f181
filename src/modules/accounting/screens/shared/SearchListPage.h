#pragma once

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/SearchListFrame.h"

namespace tirsane {
class DataGrid;
}

namespace modules::accounting {

// The accounting lists over one grid: the list-page frame with a grid of its records as the list.
class SearchListPage : public markup::SearchListFrame {
 public:
  ~SearchListPage() override;

  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }

 protected:
  SearchListPage(std::vector<std::string> segments, std::string searchPlaceholder);

  std::shared_ptr<tirsane::DataGrid> grid_;
};

}  // namespace modules::accounting
