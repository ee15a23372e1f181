#pragma once

#include <optional>
#include <string>

namespace tirsane {

// One end of a route or leg: a record of some kind, held as { kind, id }.
struct EndpointValue {
  std::string Kind;
  std::optional<std::string> Id;

  // Both the kind and the id are there.
  bool IsComplete() const { return !Kind.empty() && Id && !Id->empty(); }
  bool operator==(const EndpointValue&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
