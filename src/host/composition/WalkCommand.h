#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/KeyEvent.h"

namespace tirsane {
class UiElement;
class UiScene;
}  // namespace tirsane

namespace host {

// One thing a user opens from a walked page: the texts pressed in turn through the scene's pointer
// entry, and the screen that is drawn once they are. The walk draws each after its page's first view.
struct WalkCommand {
  struct Press {
    std::string Text;
    // A right-button press: the element's context menu.
    bool Context = false;
    // Typed into what has focus once the press is made, as the window hands on characters.
    std::string Typed;
    // Where the text or glyph shows more than once: the how-manieth drawn (from 0) on the topmost layer that
    // shows it; -1 is the one drawn last, over the others.
    int Index = -1;
    // An icon button has no text: with a glyph, the button (or rail row) that shows it alone is pressed
    // instead.
    std::optional<tirsane::IconGlyph> Glyph;
    // What draws neither (an avatar): the element this finds in the scene is pressed instead.
    std::function<tirsane::UiElement*(tirsane::UiScene&)> Target;
    // A key through the scene's key entry after the press and before the typing (Tab to the next field).
    // With no text, glyph or target, nothing is pressed with the pointer.
    std::optional<tirsane::Key> Key;
  };

  // A module key, or HostKey for the host's own surfaces (walked after every module).
  std::string Module;
  // The rail caption the presses start from, or "(landing)"; the host's are pressed from any page.
  std::string Page;
  // The screen's name after its page's: "<Page>: <Name>".
  std::string Name;
  std::vector<Press> Presses;
  // Whether the last press opens a dialog: one that opens none fails the screen.
  bool OpensDialog = false;

  static constexpr const char* HostKey = "host";
};

}  // namespace host
