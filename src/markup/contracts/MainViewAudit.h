#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/JsonSourceMap.h"
#include "markup/contracts/ContractAudit.h"

namespace markup {

// Classes every key of a main-view contract: read by the loader, drawn by the host page (listed with
// its value), a design note, a known gap of the runtime (listed with what is missing), or read by
// nothing (listed). The tables are built once and shared.
class MainViewAudit {
 public:
  using KeySet = ContractAudit::KeySet;

  // Audits a whole contract, appending to the two lists. An entry of the blade's actions or sections
  // that is not an object fails as the reader does.
  static void AuditView(const base::JsonSourceMap& document, std::vector<std::string>& notDrawn,
                        std::vector<std::string>& hostOwned);
  // Classes the members of one object; anything else is skipped.
  static void Audit(const base::JsonSourceMap& document, const base::JsonValue& element,
                    std::string_view path, const KeySet& keys, std::vector<std::string>& notDrawn,
                    std::vector<std::string>& hostOwned);
};

}  // namespace markup
