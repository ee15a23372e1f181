#pragma once

namespace tirsane {

// Window chrome over the top edge (the app bar): Tab reads it after its siblings, so a round starts at
// the rail and the page, which is what the keys come for, and reaches the bar's controls at its end.
class IReadAfterSiblings {
 public:
  virtual ~IReadAfterSiblings() = default;
};

}  // namespace tirsane
