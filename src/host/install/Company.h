#pragma once

#include <string>

#include "base/wire/RecordType.h"

namespace host {

// One company of the directory: its display name and its install's host as the directory gives it.
struct Company {
  std::string Name;
  std::string Host;

  bool operator==(const Company&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<Company>& Wire();
};

}  // namespace host
