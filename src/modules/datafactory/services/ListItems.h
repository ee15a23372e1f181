#pragma once

#include <vector>

#include "base/wire/Types.h"

namespace modules::datafactory {

// The elements of a list the install sent, none for a reply that carried no list: a sparse reply
// shows as empty rather than failing a screen.
template <class T>
const std::vector<T>& ItemsOf(const base::wire::List<T>& list) {
  static const std::vector<T> none;
  return list ? *list : none;
}

}  // namespace modules::datafactory
