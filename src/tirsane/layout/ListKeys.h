#pragma once

#include <optional>

#include "tirsane/scene/Key.h"

namespace tirsane::detail {

// The selection Up, Down, Home or End moves to among `count` rows from `selected` (-1 for none), and with
// a `page` of rows, Page Up and Page Down; none for any other key. Down may answer `count`: the selection
// setter clamps it. Every list and picker moves by these rules.
std::optional<int> ListKeyTarget(Key key, int count, int selected, int page = 0);

}  // namespace tirsane::detail
