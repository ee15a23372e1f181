/*
 * Holds the ticked entries to one per normalised locode: lookup and toggle both normalise their
 * input first, so " uslax " finds a pick stored as "USLAX".
 */
#include "modules/haulvane/contracts/places/CataloguePicks.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/places/Place.h"

namespace modules::haulvane {

bool CataloguePicks::IsPicked(const base::wire::NullableText& locode) const {
  const std::string key = Place::NormaliseLocode(locode);
  return std::any_of(picked_.begin(), picked_.end(), [&](const LocodeEntry& e) { return e.Locode == key; });
}

bool CataloguePicks::Toggle(const LocodeEntry* entry) {
  base::ThrowIfNull(entry, "entry");
  std::string key = Place::NormaliseLocode(entry->Locode);
  if (key.empty()) return false;
  if (std::erase_if(picked_, [&](const LocodeEntry& e) { return e.Locode == key; }) > 0) return false;
  LocodeEntry stored = *entry;
  // Later lookups compare exactly against the stored Locode, so the copy must carry the key.
  stored.Locode = std::move(key);
  picked_.push_back(std::move(stored));
  return true;
}

}  // namespace modules::haulvane
