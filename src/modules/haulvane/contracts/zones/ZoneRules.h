#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/CodeHolders.h"
#include "modules/haulvane/contracts/zones/Zone.h"

namespace modules::haulvane {

// The texts and refusals of the zones list and the zone editor.
class ZoneRules {
 public:
  // "A is also in X; B is also in X, Y and Z.": each code with the other zones holding it. A code with
  // no holders names none ("A is also in ."); null entries are passed over. A null list is refused
  // naming "held".
  static std::string AlsoHeld(const base::wire::RecordList<CodeHolders>& held);
  // The editor header's state word: "Active" with codes picked, else "Draft" for a new zone, else "Empty".
  static std::string HeaderState(bool isNew, std::int32_t codes);
  // Why the zone may not be deleted: the fallback never may, nor a zone lanes still name; none when it
  // may. A null zone is refused naming "zone".
  static std::optional<std::string> DeleteRefusal(const Zone* zone, std::int32_t lanes);
  // "<lanes> lanes and <rates> rates name this zone. Repoint them before deleting it." The words stay plural.
  static std::string LanesNameIt(std::int32_t lanes, std::int32_t rates);
};

}  // namespace modules::haulvane
