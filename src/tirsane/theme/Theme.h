#pragma once

#include <functional>
#include <memory>

#include "tirsane/theme/ThemeData.h"

namespace tirsane {

// The one theme every control reads whenever it draws or updates; controls cache nothing from it, so
// a switch shows on the next frame. Render thread only.
class Theme {
 public:
  using ChangedCallback = std::function<void(const std::shared_ptr<ThemeData>&)>;

  // A dark theme made on first use.
  static std::shared_ptr<ThemeData> Current();
  // Refuses null and keeps the current theme; otherwise stores it and calls CurrentChanged.
  static void SetCurrent(std::shared_ptr<ThemeData> theme);

  static const ChangedCallback& CurrentChanged();
  // An empty callback removes it.
  static void SetCurrentChanged(ChangedCallback callback);
};

}  // namespace tirsane
