#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace markup {

// One wired control event.
struct FormEvent {
  std::string Control;
  std::string Event;
  std::optional<std::string> Handler;
  std::optional<std::string> Action;
};

// One named action; its maps compare their keys exactly.
struct FormAction {
  std::string Name;
  std::optional<std::string> Kind = "custom";
  std::optional<std::string> Connector;
  std::optional<std::string> ConnectorId;
  std::optional<std::string> EndpointId;
  std::optional<std::string> Endpoint;
  std::map<std::string, std::string> Inputs;
  std::map<std::string, std::string> Outputs;
  std::map<std::string, std::string> Args;
};

// The behaviour section of a form.
struct FormLogic {
  std::vector<std::string> Connectors;
  std::vector<FormEvent> Events;
  std::vector<FormAction> Actions;
};

}  // namespace markup
