#include "tirsane/scene/ElementThreadGuard.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

namespace {

std::string TypeName(const UiElement& element) {
  const char* mangled = typeid(element).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

ElementThreadGuard::Handler& ElementThreadGuard::Installed() {
  static Handler handler;
  return handler;
}

void ElementThreadGuard::Report(const UiElement& element, const char* change) {
  std::ostringstream sentence;
  sentence << TypeName(element) << "::" << change << " ran on thread " << std::this_thread::get_id()
           << ", but the element belongs to the scene drawn on another thread: come back to the frame "
              "thread (through the scene's dispatcher) before changing an element.";
  if (const Handler& handler = Installed()) {
    handler(sentence.str());
    return;
  }
#ifdef NDEBUG
  static std::atomic<bool> said{false};
  if (said.exchange(true)) return;
  std::fprintf(stderr, "[tirsane] %s\n", sentence.str().c_str());
#else
  std::fprintf(stderr, "[tirsane] %s\n", sentence.str().c_str());
  std::fflush(stderr);
  std::abort();
#endif
}

}  // namespace tirsane
