#pragma once

#include <optional>
#include <string>

#include "base/JsonValue.h"

namespace markup {

// A value a host may pass into a component, bound to "element.Property" inside its tree.
struct ComponentInput {
  std::string Name;
  std::string BindsTo;
  std::optional<std::string> Type;
  // A JSON null default is no default; false, 0 and "" are defaults.
  std::optional<base::JsonValue> Default;
  std::optional<std::string> Description;
  // Set only by the contract rules on inputs they derive from the tree; never read or written as JSON.
  bool Implicit = false;
};

// A value a host may read out of a component, from "element.Property".
struct ComponentOutput {
  std::string Name;
  std::string ReadsFrom;
  std::optional<std::string> Type;
  std::optional<std::string> Description;
  // An event declared among the outputs; reading moves it to the events.
  std::optional<std::string> RaisedBy;
};

// An event a component raises, from "element.Event".
struct ComponentEvent {
  std::string Name;
  std::string RaisedBy;
  std::optional<std::string> Description;
};

}  // namespace markup
