/*
 * Looks up an element's clipboard through its scene; the raw pointer is borrowed, so callers must
 * not delete it.
 */
#include "tirsane/controls/detail/SceneClipboard.h"

#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane::detail {

IClipboard* SceneClipboard(const UiElement& element) {
  UiScene* scene = element.Scene();
  return scene ? scene->Clipboard().get() : nullptr;
}

}  // namespace tirsane::detail
