#pragma once

#include <functional>

namespace tirsane {
class TextEditModel;
class UiElement;
struct KeyEvent;
}  // namespace tirsane

namespace tirsane::detail {

// Select all, copy, paste and cut under the shortcut modifier, alike in every text control, on its
// editing model and through the clipboard of the element's scene.
struct TextEditShortcuts {
  // Pasted line breaks stay (as "\n") rather than go.
  bool KeepLines = false;
  // Run just before a paste or a cut changes the text.
  std::function<void()> BeforePaste;
  std::function<void()> BeforeCut;
  // Run after select all moved the caret.
  std::function<void()> CaretMoved;

  // True when `e` was one of these keys with the shortcut modifier, handled.
  bool Handle(const UiElement& element, TextEditModel& model, const KeyEvent& e) const;

 private:
  static void Copy(const UiElement& element, const TextEditModel& model);
  void Paste(const UiElement& element, TextEditModel& model) const;
  void Cut(const UiElement& element, TextEditModel& model) const;
};

}  // namespace tirsane::detail
