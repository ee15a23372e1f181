#include "tirsane/scene/ElementThreadGuard.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

namespace tirsane {

namespace {

std::string ReadableTypeName(const std::type_info& kind) {
  const char* mangled = kind.name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

struct GuardState {
  std::mutex mutex;
  ElementThreadGuard::Handler handler;
  // The changes an optimised build has named already: a kind and a member, compared by text (one member
  // name may be two literals in two sources).
  struct Said {
    const std::type_info* kind;
    const char* change;
    bool operator<(const Said& other) const {
      if (*kind != *other.kind) return kind->before(*other.kind);
      return std::strcmp(change, other.change) < 0;
    }
  };
  std::set<Said> said;
};

GuardState& State() {
  static GuardState state;
  return state;
}

}  // namespace

ElementThreadGuard::Handler ElementThreadGuard::Exchange(Handler handler) {
  GuardState& state = State();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.handler, std::move(handler));
}

void ElementThreadGuard::Report(const std::type_info& kind, const char* change) {
  GuardState& state = State();
  Handler handler;
  {
    std::lock_guard lock(state.mutex);
    handler = state.handler;
#ifdef NDEBUG
    // A repeat of a change already named costs one look-up and builds nothing.
    if (!handler && !state.said.insert({&kind, change}).second) return;
#endif
  }
  std::ostringstream sentence;
  sentence << ReadableTypeName(kind) << "::" << change << " ran on thread " << std::this_thread::get_id()
           << ", but the element belongs to the scene drawn on another thread: come back to the frame "
              "thread (through the scene's dispatcher) before changing an element.";
  if (handler) {
    handler(sentence.str());
    return;
  }
  std::fprintf(stderr, "[tirsane] %s\n", sentence.str().c_str());
#ifndef NDEBUG
  std::fflush(stderr);
  std::abort();
#endif
}

}  // namespace tirsane
