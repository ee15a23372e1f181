/*
 * Moves events declared among a document's outputs to its events list, and derives inputs for
 * named elements whose control type is in a small fixed table. The two jobs share no state:
 * Migrate edits the document in place, while ImplicitInputs only reads its arguments and returns a
 * new list.
 */
#include "markup/documents/ComponentContractRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/documents/FormDocument.h"

namespace markup {

void ComponentContractRules::Migrate(FormDocument* document) {
  if (document == nullptr) throw base::ArgumentNullException("document");
  if (!document->Outputs || document->Outputs->empty()) return;
  auto& outputs = *document->Outputs;
  // A blank RaisedBy counts as none, so such an output stays an output.
  auto raisesEvent = [](const ComponentOutput& output) {
    return output.RaisedBy && !base::IsBlank(*output.RaisedBy);
  };
  // Returning here avoids creating an empty Events list, which would differ from an absent one.
  if (std::none_of(outputs.begin(), outputs.end(), raisesEvent)) return;
  if (!document->Events) document->Events.emplace();
  auto& events = *document->Events;
  std::vector<ComponentOutput> kept;
  for (auto& output : outputs) {
    if (!raisesEvent(output)) {
      kept.push_back(std::move(output));
      continue;
    }
    // The list grows during the loop, so this also catches two outputs of one name. The event
    // already there wins and the output is dropped.
    bool known = std::any_of(events.begin(), events.end(), [&](const ComponentEvent& event) {
      return base::EqualsOrdinalIgnoreCase(event.Name, output.Name);
    });
    if (!known) events.push_back({output.Name, *output.RaisedBy, output.Description});
  }
  if (kept.empty())
    document->Outputs.reset();
  else
    outputs = std::move(kept);
}

std::span<const ComponentContractRules::Entry> ComponentContractRules::ContractTable() {
  static constexpr Entry table[] = {
      {"CommandBar", "CommandBar", "PrimaryItems"},
      {"StatusBadge", "Status", "Current"},
      {"Breadcrumb", "Breadcrumb", "Items"},
  };
  return table;
}

std::vector<ComponentInput> ComponentContractRules::ImplicitInputs(
    std::span<const NamedElement> named, const std::optional<std::vector<ComponentInput>>& declared) {
  std::vector<std::string> taken;
  if (declared)
    for (const auto& input : *declared) taken.push_back(input.Name);
  auto isTaken = [&](std::string_view name) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::string& t) { return base::EqualsOrdinalIgnoreCase(t, name); });
  };
  std::vector<ComponentInput> implicit;
  for (const auto& element : named) {
    auto table = ContractTable();
    // Control types compare exactly, so "commandbar" matches no entry, although element names are
    // compared without regard to case.
    auto entry = std::find_if(table.begin(), table.end(),
                              [&](const Entry& e) { return e.ControlType == element.ControlType; });
    if (entry == table.end() || isTaken(element.Name)) continue;
    // Recording the name makes a later element of the same name pass without a second input.
    taken.push_back(element.Name);
    implicit.push_back(Implicit(element.Name, element.ControlType, *entry));
  }
  return implicit;
}

ComponentInput ComponentContractRules::Implicit(std::string_view elementName, std::string_view controlType,
                                                const Entry& entry) {
  ComponentInput input;
  input.Name = std::string(elementName);
  // A CommandBar named "bar" gives BindsTo "bar.PrimaryItems".
  input.BindsTo = std::string(elementName) + "." + std::string(entry.BoundProperty);
  input.Type = std::string(entry.InputType);
  input.Implicit = true;
  input.Description = "implicit \u2014 a " + std::string(controlType) +
                      " is a placeholder: the host passes a " + std::string(entry.InputType) + " into it";
  return input;
}

}  // namespace markup
