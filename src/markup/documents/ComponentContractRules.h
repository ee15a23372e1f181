#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "markup/documents/ComponentContract.h"

namespace markup {

struct FormDocument;

// The rules of a component's contract. Migrate runs after every read: outputs declared with a
// "raisedBy" are events written in the older way and move to the events list. A named command bar,
// status badge or breadcrumb is a placeholder a host may fill, so it is an input even undeclared.
class ComponentContractRules {
 public:
  // A control type whose named elements are implicit inputs, and what a host passes into them.
  struct Entry {
    std::string_view ControlType;
    std::string_view InputType;
    std::string_view BoundProperty;
  };
  // A named element of a component and its exact control type name, in document order.
  struct NamedElement {
    std::string Name;
    std::string ControlType;
  };

  static void Migrate(FormDocument* document);

  // Keyed by the exact control type name.
  static std::span<const Entry> ContractTable();
  // One input per named element whose type has an entry, unless a declared input (or an earlier
  // implicit one) already has that name, letter case ignored.
  static std::vector<ComponentInput> ImplicitInputs(
      std::span<const NamedElement> named, const std::optional<std::vector<ComponentInput>>& declared);
  static ComponentInput Implicit(std::string_view elementName, std::string_view controlType,
                                 const Entry& entry);
};

}  // namespace markup
