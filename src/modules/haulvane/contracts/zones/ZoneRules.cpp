/*
 * Words the zone pages' messages and decides whether a zone may be deleted.
 */
#include "modules/haulvane/contracts/zones/ZoneRules.h"

#include <vector>

#include "base/Exceptions.h"

namespace modules::haulvane {

namespace {

// "X", "X and Y", "X, Y and Z".
std::string HolderNames(const base::wire::RecordList<Zone>& holders) {
  // Names are gathered first because the last separator depends on how many holders are not null.
  std::vector<std::string> names;
  if (holders)
    for (const std::optional<Zone>& zone : *holders)
      if (zone) names.push_back(base::wire::TextOf(zone->Name));
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 adds ", " and i = 2 adds " and ".
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return joined;
}

}  // namespace

std::string ZoneRules::AlsoHeld(const base::wire::RecordList<CodeHolders>& held) {
  base::ThrowIfNull(held, "held");
  std::string sentence;
  for (const std::optional<CodeHolders>& entry : *held) {
    if (!entry) continue;
    // Tests the text and not the position, so a null first entry leaves no stray "; ".
    if (!sentence.empty()) sentence += "; ";
    sentence += base::wire::TextOf(entry->Code) + " is also in " + HolderNames(entry->Holders);
  }
  return sentence + ".";
}

std::string ZoneRules::HeaderState(bool isNew, std::int32_t codes) {
  // Codes outrank isNew: a new zone with codes picked already reads "Active".
  if (codes != 0) return "Active";
  return isNew ? "Draft" : "Empty";
}

std::optional<std::string> ZoneRules::DeleteRefusal(const Zone* zone, std::int32_t lanes) {
  base::ThrowIfNull(zone, "zone");
  // Tested before the lanes, so a fallback that lanes name still gets this text.
  if (zone->Kind == ZoneKind::Fallback)
    return "The fallback is the system\xE2\x80\x99s floor. It is never edited or deleted.";
  // The caller passes no rate count, so 3 lanes read "3 lanes and 0 rates".
  if (lanes > 0) return LanesNameIt(lanes, 0);
  return std::nullopt;
}

std::string ZoneRules::LanesNameIt(std::int32_t lanes, std::int32_t rates) {
  return std::to_string(lanes) + " lanes and " + std::to_string(rates) +
         " rates name this zone. Repoint them before deleting it.";
}

}  // namespace modules::haulvane
