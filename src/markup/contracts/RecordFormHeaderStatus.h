#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// One move out of a status: where it leads and its menu label.
struct RecordFormTransition {
  std::string To;
  std::string Label;

  bool operator==(const RecordFormTransition&) const = default;
  std::string ToString() const;
};

// The record header's status: the control that shows it, the moves out of each status, and which of
// them a person may make.
struct RecordFormHeaderStatus {
  std::string Control = "Badge";
  bool Settable = false;
  std::optional<std::string> Field;
  std::optional<std::string> Default;
  std::optional<std::string> Derived;
  std::optional<std::string> Graph;
  std::map<std::string, std::vector<RecordFormTransition>> Transitions;
  std::vector<std::string> ByPerson;  // as written, trimmed: "To" or "To · Menu label"
  std::optional<std::string> ByEvents;

  // Only a settable StatusBadge offers moves.
  bool Moves() const { return Control == "StatusBadge" && Settable; }
  // The moves from the status a person may take, in graph order; all of them when ByPerson is empty.
  std::vector<RecordFormTransition> PersonMoves(std::string_view status) const;
  // Whether a written move names the transition: "To" matches its To or its Label, "To · Label" both.
  static bool PersonMay(std::string_view move, const RecordFormTransition& transition);

  bool operator==(const RecordFormHeaderStatus&) const = default;
  std::string ToString() const;
};

}  // namespace markup
