#pragma once

#include <string>

namespace host {

// One company of the directory: its display name and its install's host as the directory gives it.
struct Company {
  std::string Name;
  std::string Host;

  bool operator==(const Company&) const = default;
  std::string ToString() const;
};

}  // namespace host
