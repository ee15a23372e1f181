#pragma once

#include <cstddef>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"

namespace modules::haulvane {

// The UN/LOCODE entries ticked in one catalogue dialog, in pick order, each stored with its locode
// normalised. The dialog owns it: it reads the count for its footer and commit button and empties the
// picks on cancel or after a commit.
class CataloguePicks {
 public:
  const std::vector<LocodeEntry>& Picked() const { return picked_; }
  std::size_t Count() const { return picked_.size(); }
  void Clear() { picked_.clear(); }

  bool IsPicked(const base::wire::NullableText& locode) const;
  // Adds the entry (true) or removes every pick of its locode (false); a blank locode changes nothing
  // and gives false. A null entry is refused naming "entry".
  bool Toggle(const LocodeEntry* entry);

 private:
  std::vector<LocodeEntry> picked_;
};

}  // namespace modules::haulvane
