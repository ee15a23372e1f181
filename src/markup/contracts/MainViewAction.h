#pragma once

#include <optional>
#include <string>
#include <vector>

namespace markup {

// A refusal sentence with the condition under which the owning page gives it; When is not evaluated.
struct MainViewRefusal {
  std::string When;
  std::string Rule;

  bool operator==(const MainViewRefusal&) const = default;
  std::string ToString() const;
};

// One action of the blade. Pages know actions only by Name: "edit" for the one marked first,
// "delete" for the one marked last, "action-<position>" otherwise.
struct MainViewAction {
  std::string Name;
  std::string Label;
  std::optional<std::string> Glyph;
  std::string Variant = "Subtle";
  bool First = false;
  bool Last = false;
  bool Enabled = true;              // false only for the JSON value false
  std::optional<std::string> Rule;  // why a disabled action is refused
  std::optional<std::string> Confirm;
  std::vector<MainViewRefusal> Refusals;

  bool operator==(const MainViewAction&) const = default;
  std::string ToString() const;
};

}  // namespace markup
