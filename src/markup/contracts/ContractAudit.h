#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/JsonSourceMap.h"

namespace markup {

// Sorts the keys of one design-contract object by a table: read by the loader, drawn by the host page
// (listed with its value), a design note, a known gap of the runtime (listed with what is missing), or
// read by nothing (listed). Both contract formats audit through it with tables of their own.
class ContractAudit {
 public:
  // How the audit classes the keys of one kind of object; all compare exactly.
  struct KeySet {
    std::unordered_set<std::string> Read;
    std::unordered_set<std::string> Host;
    std::unordered_set<std::string> Note;
    std::unordered_map<std::string, std::string> Gaps;
  };
  using Names = std::initializer_list<const char*>;
  using GapList = std::initializer_list<std::pair<const char*, const char*>>;

  static KeySet Keys(Names read, Names host, Names note, GapList gaps = {});

  // Classes the members of one object, each time a name is written; anything but an object is skipped.
  // Keys read by nothing get "<path>.<key>: <notRead>". Without a host-owned list host keys pass.
  static void Audit(const base::JsonSourceMap& document, const base::JsonValue& element,
                    std::string_view path, const KeySet& keys, std::string_view notRead,
                    std::vector<std::string>& notDrawn, std::vector<std::string>* hostOwned);
};

}  // namespace markup
