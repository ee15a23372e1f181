/*
 * Maps shortcut keys to edits on a text model, with optional hooks that let the owning control
 * react. Handle picks the operation; Copy, Paste and Cut each find the clipboard through the
 * element's scene.
 */
#include "tirsane/controls/detail/TextEditShortcuts.h"

#include <optional>
#include <string>

#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/text/TextEditModel.h"

namespace tirsane::detail {

bool TextEditShortcuts::Handle(const UiElement& element, TextEditModel& model, const KeyEvent& e) const {
  if (!e.IsShortcut()) return false;
  switch (e.Key) {
    case Key::A:
      model.SelectAll();
      if (CaretMoved) CaretMoved();
      return true;
    case Key::C:
      Copy(element, model);
      // The key counts as handled even when there was nothing to copy; the same holds for paste
      // and cut.
      return true;
    case Key::V:
      Paste(element, model);
      return true;
    case Key::X:
      Cut(element, model);
      return true;
    default:
      return false;
  }
}

void TextEditShortcuts::Copy(const UiElement& element, const TextEditModel& model) {
  // An empty selection leaves the clipboard's present text alone.
  if (!model.HasSelection()) return;
  if (IClipboard* clipboard = SceneClipboard(element)) clipboard->SetText(model.SelectedText());
}

void TextEditShortcuts::Paste(const UiElement& element, TextEditModel& model) const {
  IClipboard* clipboard = SceneClipboard(element);
  if (!clipboard) return;
  std::optional<std::string> pasted = clipboard->GetText();
  if (!pasted) return;
  // The hook waits until there is text to paste, so a failed paste doesn't trigger it.
  if (BeforePaste) BeforePaste();
  model.Paste(*pasted, KeepLines);
}

void TextEditShortcuts::Cut(const UiElement& element, TextEditModel& model) const {
  // Without a clipboard the selection would be lost for good, so a cut there changes nothing.
  if (!model.HasSelection() || !SceneClipboard(element)) return;
  if (BeforeCut) BeforeCut();
  // Copying must come before the deletion, which takes away the selected text.
  Copy(element, model);
  model.DeleteSelection();
}

}  // namespace tirsane::detail
