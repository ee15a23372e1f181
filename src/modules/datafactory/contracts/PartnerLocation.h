#pragma once

#include <optional>
#include <string>

#include "modules/datafactory/contracts/Refusable.h"

namespace modules::datafactory {

// Where a file-arrived trigger watches: a linked service and a folder in it.
struct PartnerLocation {
  std::string LinkedService;
  std::string Folder;

  bool operator==(const PartnerLocation&) const = default;
  // "partner/in/daily"; the "/" is always written.
  std::string ToString() const { return LinkedService + "/" + Folder; }

  // Reads "File arrived in <linked-service>/<folder>" (the words in any letter case); a missing folder
  // is ".". Never throws.
  static Refusable<PartnerLocation> Parse(const std::optional<std::string>& recurrence);
};

}  // namespace modules::datafactory
