#include "modules/chat/screens/OnTheFrame.h"

#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {

std::shared_ptr<base::SynchronizationContext> FrameOf(
    const tirsane::UiElement& asker, std::shared_ptr<base::SynchronizationContext> otherwise) {
  if (tirsane::UiScene* scene = asker.Scene())
    if (auto dispatcher = scene->Dispatcher()) return dispatcher;
  if (otherwise) return otherwise;
  return base::SynchronizationContext::Current();
}

}  // namespace modules::chat
