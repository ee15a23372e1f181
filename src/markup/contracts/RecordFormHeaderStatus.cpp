/*
 * Decides which status moves a person may make. PersonMoves looks up the transitions of a status
 * and keeps those that PersonMay matches to an entry of ByPerson.
 */
#include "markup/contracts/RecordFormHeaderStatus.h"

#include <algorithm>

#include "base/RecordText.h"
#include "base/Text.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string RecordFormTransition::ToString() const {
  return base::RecordText("RecordFormTransition").Add("To", To).Add("Label", Label).Build();
}

bool RecordFormHeaderStatus::PersonMay(std::string_view move, const RecordFormTransition& transition) {
  constexpr std::string_view separator = " \u00B7 ";
  const auto at = move.find(separator);
  // An entry without the spaced dot, such as "Closed", may name either the target or the label.
  // With it, as in "Closed · Close order", both halves must match. A dot without spaces around it
  // does not split the entry.
  if (at == std::string_view::npos) {
    const std::string to = base::Trim(move);
    return to == transition.To || to == transition.Label;
  }
  return base::Trim(move.substr(0, at)) == transition.To &&
         base::Trim(move.substr(at + separator.size())) == transition.Label;
}

std::vector<RecordFormTransition> RecordFormHeaderStatus::PersonMoves(std::string_view status) const {
  const auto found = Transitions.find(std::string(status));
  // A status with no entry has no moves, whereas an empty ByPerson means no restriction and
  // returns the full list.
  if (found == Transitions.end()) return {};
  if (ByPerson.empty()) return found->second;
  std::vector<RecordFormTransition> moves;
  // Keeps the order of the transitions and adds each at most once, however many entries match it.
  for (const auto& transition : found->second)
    if (std::any_of(ByPerson.begin(), ByPerson.end(),
                    [&](const std::string& move) { return PersonMay(move, transition); }))
      moves.push_back(transition);
  return moves;
}

std::string RecordFormHeaderStatus::ToString() const {
  return base::RecordText("RecordFormHeaderStatus")
      .Add("Control", Control)
      .Add("Settable", Settable)
      .Add("Field", OptionalText(Field))
      .Add("Default", OptionalText(Default))
      .Add("Derived", OptionalText(Derived))
      .Add("Graph", OptionalText(Graph))
      .Add("Transitions", MapText(Transitions, [](const auto& moves) { return ListText(moves); }))
      .Add("Moves", Moves())
      .Add("ByPerson", ListText(ByPerson))
      .Add("ByEvents", OptionalText(ByEvents))
      .Build();
}

}  // namespace markup
