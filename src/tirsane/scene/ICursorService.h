#pragma once

#include "tirsane/scene/CursorType.h"

namespace tirsane {

// Shows a standard cursor over the window until the next call. The scene calls it only when the
// cursor it wants differs from the last one it set.
class ICursorService {
 public:
  virtual ~ICursorService() = default;
  virtual void SetCursor(CursorType cursor) = 0;
};

}  // namespace tirsane
