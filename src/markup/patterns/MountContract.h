#pragma once

#include <memory>
#include <string>
#include <vector>

namespace markup {

// One input or output of a published mount; the type is a word of the contract vocabulary ("string",
// "CommandBar", "Status" …) that describes and is never checked.
struct MountParameter {
  std::string Name;
  std::string Type;

  bool operator==(const MountParameter&) const = default;
  std::string ToString() const;
};

// What a mount of a given name is: a line for people, its inputs, outputs and events. The parameter
// lists are shared read-only lists; equality compares them by identity.
struct MountContract {
  std::string Name;
  std::string Description;
  std::shared_ptr<const std::vector<MountParameter>> Inputs;
  std::shared_ptr<const std::vector<MountParameter>> Outputs;
  std::vector<std::string> Events;

  bool operator==(const MountContract& other) const {
    return Name == other.Name && Description == other.Description && Inputs == other.Inputs &&
           Outputs == other.Outputs && Events == other.Events;
  }
};

}  // namespace markup
