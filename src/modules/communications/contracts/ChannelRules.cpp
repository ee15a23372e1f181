/*
 * Puts channels into display order by sorting a copy of the list it is given.
 */
#include "modules/communications/contracts/ChannelRules.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"

namespace modules::communications {

base::wire::List<Channel> ChannelRules::Roster(std::span<const Channel> channels) {
  std::vector<Channel> ordered(channels.begin(), channels.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const Channel& a, const Channel& b) {
    // Ids decide only between names equal apart from case: "mail" with id "a" comes before "Mail"
    // with id "b".
    if (const int byName = base::CompareOrdinalIgnoreCase(a.Name, b.Name); byName != 0) return byName < 0;
    return base::CompareOrdinal(a.Id, b.Id) < 0;
  });
  return base::wire::MakeList(std::move(ordered));
}

}  // namespace modules::communications
