/*
 * Maps a navigation key to a row index by plain arithmetic on the count, the selection and the
 * page.
 */
#include "tirsane/layout/ListKeys.h"

#include <algorithm>

namespace tirsane::detail {

std::optional<int> ListKeyTarget(Key key, int count, int selected, int page) {
  switch (key) {
    case Key::PageUp:
      if (page <= 0) return std::nullopt;
      return std::max(selected - page, 0);
    case Key::PageDown:
      if (page <= 0) return std::nullopt;
      // With nothing selected the page counts from row 0: 10 rows down among 50 gives 10, not 9.
      return std::min(std::max(selected, 0) + page, count - 1);
    case Key::Up:
      return selected < 0 ? count - 1 : std::max(selected - 1, 0);
    case Key::Down:
      return selected + 1;
    case Key::Home:
      return 0;
    case Key::End:
      return count - 1;
    default:
      return std::nullopt;
  }
}

}  // namespace tirsane::detail
