#include "modules/chat/screens/OnTheFrame.h"

#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {

std::shared_ptr<base::SynchronizationContext> FrameOf(const tirsane::UiElement& asker) {
  if (auto current = base::SynchronizationContext::Current()) return current;
  if (tirsane::UiScene* scene = asker.Scene()) return scene->Dispatcher();
  return nullptr;
}

}  // namespace modules::chat
