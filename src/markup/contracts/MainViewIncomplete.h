#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// The blade line that says what the selected record still lacks: "Missing for dispatch: chassis, seal".
struct MainViewIncomplete {
  std::string Lead;
  std::vector<std::string> Fields;

  // The lead and the fields the record lacks, or nullopt when it lacks none.
  std::optional<std::string> LineFor(const std::function<bool(std::string_view field)>& lacks) const;

  bool operator==(const MainViewIncomplete&) const = default;
  std::string ToString() const;
};

}  // namespace markup
