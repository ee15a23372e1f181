#pragma once

#include <functional>
#include <memory>

namespace modules::chat {

struct ChatCompositionState;

// How the composition answers the settings page's skills section: listing, opening, saving, removing
// and creating skills through the module's skill service, with their dialogs on the module's scene.
class ChatSkillsWiring {
 public:
  // Creates the skill service over the skills folder, sets the state's RefreshSkills and subscribes
  // opening and saving.
  static void Attach(const std::shared_ptr<ChatCompositionState>& state);
  // Subscribes removing and creating, whose dialogs need the module's scene.
  static void AttachDialogs(const std::shared_ptr<ChatCompositionState>& state);
  using Landed = std::function<void(const std::shared_ptr<ChatCompositionState>&)>;
  // Shows the kept scan of the skills folder at once and, when it is stale or none was taken, scans on
  // the pool and shows what lands; `then` runs on the frame once the section shows the current scan.
  static void Refresh(const std::shared_ptr<ChatCompositionState>& state, Landed then = {});
  // The dialogs the two requests show; none when the section has no scene to show them on.
  static void RequestDelete(const std::shared_ptr<ChatCompositionState>& state,
                            const struct SkillEntry& entry);
  static void RequestNew(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
