#pragma once

namespace modules::accounting {

// The types of one client class, resolved at the first call of any of its instances, once for every
// thread; a type the serialiser lacks fails that call, and every later one, before anything is sent.
template <class Types>
const Types& ResolvedOnce() {
  static const Types types;
  return types;
}

}  // namespace modules::accounting
