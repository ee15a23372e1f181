#pragma once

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
  static void Refresh(ChatCompositionState& state);
  // The dialogs the two requests show; none when the section has no scene to show them on.
  static void RequestDelete(const std::shared_ptr<ChatCompositionState>& state,
                            const struct SkillEntry& entry);
  static void RequestNew(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
