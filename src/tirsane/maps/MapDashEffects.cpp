/*
 * Turns dash lengths into path effects through one mutex-guarded table keyed by the formatted
 * lengths, such as "4,2".
 */
#include "tirsane/maps/MapDashEffects.h"

#include <map>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"

namespace tirsane::maps {

std::shared_ptr<const gfx::PathEffect> MapDashEffects::Get(const std::vector<float>& intervals) {
  if (intervals.size() < 2) return nullptr;
  std::string key;
  for (float interval : intervals) {
    if (!key.empty()) key += ',';
    key += base::Format(interval);
  }
  static std::mutex mutex;
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static auto* table = new std::map<std::string, std::shared_ptr<const gfx::PathEffect>>();
  std::lock_guard lock(mutex);
  auto [slot, added] = table->try_emplace(key);
  if (added) {
    try {
      slot->second = gfx::PathEffect::CreateDash(intervals, 0);
    } catch (const base::ArgumentException&) {
      // The null stays in the table, so a rejected pattern is not tried again.
      slot->second = nullptr;
    }
  }
  return slot->second;
}

}  // namespace tirsane::maps
