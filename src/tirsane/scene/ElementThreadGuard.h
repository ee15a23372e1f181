#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tirsane {

class ElementThreadGuardTestApi;

// Catches an element changed by another thread than the one its scene draws on: such a change races
// the frame's layout and drawing and ends, sooner or later, in a crash far from its cause. An element
// learns its scene's thread when the scene attaches it; until then (a tree built off the frame, to be
// handed over) any thread may change it. A debug or sanitizer build stops at once with the sentence;
// an optimised one says each distinct change (element kind and member) once on standard error and
// carries on. The guard knows an element only by its type, so it sits below the element.
class ElementThreadGuard {
 public:
  using Handler = std::function<void(const std::string& sentence)>;

  // What UiElement::CheckDrawThread calls when the change came from another thread than the drawing
  // one: `kind` is the element's dynamic type, `function` the compiler's name of the member that
  // changes it (its signature; the sentence keeps the member's name).
  [[gnu::cold]] static void Report(const std::type_info& kind, const char* function);
  // The member's own name in a compiler's function name: "void a::B::SetText(const string&)" and
  // "a::B::Run()::<lambda()>" both give the name before the first parameter list ("SetText", "Run").
  static std::string MemberName(std::string_view function);

 private:
  friend class ElementThreadGuardTestApi;
  // Swaps the handler that hears every sentence in place of the default; returns the one it replaced.
  static Handler Exchange(Handler handler);
};

}  // namespace tirsane
