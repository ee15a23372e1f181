/*
 * Words a failed read for the user and picks the context on which an element's answer lands.
 */
#include "modules/chat/screens/OnTheFrame.h"

#include <exception>
#include <string>

#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {

std::string ReadFailureSentence(const std::string& lead, const std::exception_ptr& error) {
  try {
    // Rethrowing is how the text behind the pointer is reached; a null pointer, or a fault not
    // derived from std::exception, ends at the bare lead.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return lead + ": " + e.what();
  } catch (...) {
  }
  return lead + ".";
}

std::shared_ptr<base::SynchronizationContext> FrameOf(
    const tirsane::UiElement& asker, std::shared_ptr<base::SynchronizationContext> otherwise) {
  if (tirsane::UiScene* scene = asker.Scene())
    if (auto dispatcher = scene->Dispatcher()) return dispatcher;
  if (otherwise) return otherwise;
  return base::SynchronizationContext::Current();
}

}  // namespace modules::chat
