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
  // The changes an optimised build has named already: a kind and the member's function, compared by
  // text (one function's name may be two literals in two sources).
  struct Said {
    const std::type_info* kind;
    const char* function;
    bool operator<(const Said& other) const {
      if (*kind != *other.kind) return kind->before(*other.kind);
      return std::strcmp(function, other.function) < 0;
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

std::string ElementThreadGuard::MemberName(std::string_view function) {
  // The first parameter list outside template arguments ends the name; the name starts after the last
  // space or scope before it.
  int angles = 0;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = 0; i < function.size(); ++i) {
    const char c = function[i];
    if (c == '<') ++angles;
    if (c == '>' && angles > 0) --angles;
    if (c == '(' && angles == 0) {
      open = i;
      break;
    }
  }
  const std::string_view head = function.substr(0, open);
  const std::size_t scope = head.rfind("::");
  const std::size_t space = head.rfind(' ');
  std::size_t from = 0;
  if (scope != std::string_view::npos) from = scope + 2;
  if (space != std::string_view::npos && space + 1 > from) from = space + 1;
  return std::string(head.substr(from));
}

void ElementThreadGuard::Report(const std::type_info& kind, const char* function) {
  GuardState& state = State();
  Handler handler;
  {
    std::lock_guard lock(state.mutex);
    handler = state.handler;
#ifdef NDEBUG
    // A repeat of a change already named costs one look-up and builds nothing.
    if (!handler && !state.said.insert({&kind, function}).second) return;
#endif
  }
  std::ostringstream sentence;
  sentence << ReadableTypeName(kind) << "::" << MemberName(function) << " ran on thread "
           << std::this_thread::get_id()
           << ", but it belongs to the scene drawn on another thread: come back to the frame thread "
              "(through the scene's dispatcher) before changing an element or entering its scene.";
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
