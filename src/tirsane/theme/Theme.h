#pragma once

#include <functional>
#include <memory>

#include "tirsane/theme/ThemeData.h"

namespace base {
template <class... Args>
class Event;
}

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

  // Raised after every SetCurrent, for whoever shows the light or dark choice (a settings page), so that a
  // switch made in one place shows in the others. Raised on the switching thread: a holder of elements
  // takes the switch on its own drawing thread (an element can read Current in its Update instead).
  static base::Event<std::shared_ptr<ThemeData>>& Switched();

  static const ChangedCallback& CurrentChanged();
  // An empty callback removes it.
  static void SetCurrentChanged(ChangedCallback callback);
};

}  // namespace tirsane
