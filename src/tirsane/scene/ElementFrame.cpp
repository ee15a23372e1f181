/*
 * Picks the context an element's answer runs on by trying three sources in order.
 */
#include "tirsane/scene/ElementFrame.h"

#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {

std::shared_ptr<base::SynchronizationContext> FrameOf(
    const UiElement& asker, std::shared_ptr<base::SynchronizationContext> otherwise) {
  // A scene whose dispatcher is null falls through like no scene at all.
  if (UiScene* scene = asker.Scene())
    if (auto dispatcher = scene->Dispatcher()) return dispatcher;
  if (otherwise) return otherwise;
  return base::SynchronizationContext::Current();
}

}  // namespace tirsane
