/*
 * Reads a form's header status from JSON and checks that its parts agree with each other. The
 * transitions are read first, since the moves listed for a person are matched against them, and
 * the settable part is read next into a small struct of its own. Findings are added to the
 * caller's list and the values read are kept, so a status comes back even when problems were
 * found.
 */
#include "markup/contracts/RecordFormStatusReader.h"

#include <algorithm>

#include "base/Text.h"
#include "markup/contracts/ContractJson.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

// Spaces are part of the separator, so a middle dot without them does not split a move. Its size()
// counts bytes, the same unit find and substr use.
constexpr std::string_view kSeparator = " \u00B7 ";

std::map<std::string, std::vector<RecordFormTransition>> ReadTransitions(const JsonValue& headerStatus) {
  std::map<std::string, std::vector<RecordFormTransition>> transitions;
  const JsonValue* object = ContractJson::ObjectMember(headerStatus, "transitions");
  if (!object) return transitions;
  for (const auto& member : object->Members()) {
    // A status whose value is not an array gets no entry and adds no problem.
    if (member.Value.Kind() != JsonValueKind::Array) continue;
    std::vector<RecordFormTransition> moves;
    for (const JsonValue& entry : member.Value.Items()) {
      // Null is caught before GetString is called, then dropped together with empty texts.
      const std::string text = entry.IsNull() ? std::string() : std::string(entry.GetString());
      if (text.empty()) continue;
      // Only the first separator splits: "Done · Close" leads to "Done" with the label "Close",
      // and a further separator stays in the label. Without one, the text serves as both target
      // and label.
      const auto at = text.find(kSeparator);
      if (at == std::string::npos) {
        const std::string to = base::Trim(text);
        moves.push_back({to, to});
      } else {
        moves.push_back({base::Trim(std::string_view(text).substr(0, at)),
                         base::Trim(std::string_view(text).substr(at + kSeparator.size()))});
      }
    }
    // A status with an empty array still gets an entry. The checks that ask whether the
    // transitions are empty therefore see a map that is not.
    transitions[member.Name] = std::move(moves);
  }
  return transitions;
}

}  // namespace

RecordFormHeaderStatus RecordFormStatusReader::ReadHeaderStatus(const JsonValue& headerStatus,
                                                                std::vector<std::string>& problems) {
  RecordFormHeaderStatus status;
  status.Control = ContractJson::TextOr(headerStatus, "control", "Badge");
  if (status.Control != "StatusBadge" && status.Control != "Badge")
    problems.push_back("headerStatus.control: '" + status.Control + "' is not StatusBadge or Badge");
  // Must be read before the settable part, which checks the moves of a person against this map.
  status.Transitions = ReadTransitions(headerStatus);
  Settable settable = ReadSettable(headerStatus, status.Transitions, problems);
  status.Graph = ContractJson::Text(headerStatus, "graph");
  // A graph name is enough here; its text is not checked. A plain Badge or a status that is not
  // settable needs neither.
  if (settable.IsSettable && status.Control == "StatusBadge" && status.Transitions.empty() && !status.Graph)
    problems.push_back(
        "headerStatus: a settable StatusBadge names its transitions (or the graph that holds them)");
  status.Settable = settable.IsSettable;
  status.Field = ContractJson::Text(headerStatus, "field");
  status.Default = ContractJson::Text(headerStatus, "default");
  status.Derived = ContractJson::Text(headerStatus, "derived");
  status.ByPerson = std::move(settable.ByPerson);
  status.ByEvents = std::move(settable.ByEvents);
  return status;
}

RecordFormStatusReader::Settable RecordFormStatusReader::ReadSettable(
    const JsonValue& headerStatus,
    const std::map<std::string, std::vector<RecordFormTransition>>& transitions,
    std::vector<std::string>& problems) {
  Settable read;
  // "settable" comes in two forms. When it is not an object it is read as a plain flag, and
  // ByPerson and ByEvents stay empty.
  const JsonValue* settable = ContractJson::ObjectMember(headerStatus, "settable");
  if (!settable) {
    read.IsSettable = ContractJson::Bool(headerStatus, "settable");
    return read;
  }
  // Writing the object is itself what makes the status settable, even when the checks below find
  // problems in it.
  read.IsSettable = true;
  if (const JsonValue* byPerson = ContractJson::ArrayMember(*settable, "byPerson")) {
    std::size_t i = 0;
    for (const JsonValue& entry : byPerson->Items()) {
      const std::string at = "headerStatus.settable.byPerson[" + std::to_string(i++) + "]";
      // The kind is checked before GetString, so an entry that is no string becomes an empty move
      // and is reported below with the blank ones.
      const std::string move =
          entry.Kind() == JsonValueKind::String ? base::Trim(entry.GetString()) : std::string();
      if (move.empty()) {
        problems.push_back(at + ": a move is written \"To · Menu label\" (or just \"To\")");
        continue;
      }
      read.ByPerson.push_back(move);
      // Looks through the moves out of every status, because a written move does not say which
      // status it starts from. Matching is left to PersonMay, so "Done" is found by target or by
      // label.
      const bool offered = std::any_of(transitions.begin(), transitions.end(), [&](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [&](const RecordFormTransition& transition) {
                             return RecordFormHeaderStatus::PersonMay(move, transition);
                           });
      });
      // With no transitions read there is nothing to compare with, so the move passes unreported.
      // A move that is reported stays in ByPerson.
      if (!transitions.empty() && !offered)
        problems.push_back(at + ": '" + move + "' is not a move the transitions offer from any state");
    }
    // Asks about the array as written, not about ByPerson: a list holding only blank entries gets
    // one message per entry and not this one.
    if (byPerson->Items().empty())
      problems.push_back(
          "headerStatus.settable.byPerson: empty — a settable object names at least one move a person makes");
  } else {
    problems.push_back(
        "headerStatus.settable.byPerson: a settable object lists the moves a person makes; without it nobody "
        "can "
        "move the status");
  }
  // Optional, so its absence is no problem; a value of another kind is reported by the name of its
  // kind and ByEvents stays empty.
  if (const JsonValue* byEvents = settable->Find("byEvents")) {
    if (byEvents->Kind() == JsonValueKind::String)
      read.ByEvents = byEvents->GetString();
    else
      problems.push_back("headerStatus.settable.byEvents: says in words which moves events make; a " +
                         std::string(base::ToString(byEvents->Kind())) + " is not that");
  }
  return read;
}

}  // namespace markup
