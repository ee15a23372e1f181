#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tirsane/scene/KeyEvent.h"

namespace tirsane {
class UiElement;
class UiScene;
}  // namespace tirsane

namespace host {

class HaulvaneApp;

// One thing a user opens from a walked page: what is pressed in turn through the scene's pointer entry,
// and the screen that is drawn once it is. The walk draws each after its page's first view.
struct WalkCommand {
  // An element a page exposes, for what a text cannot name: an icon button, one row of several that
  // show the same words, a field by its place.
  struct Element {
    using Finder = std::function<tirsane::UiElement*(tirsane::UiScene&)>;
    Element(std::string name, Finder find) : Name(std::move(name)), Find(std::move(find)) {}
    // How a failure names it ("the library's row of 'Walk sample'").
    std::string Name;
    // The element as the scene shows it now; null when it does not show.
    Finder Find;
  };

  struct Press {
    // What the pointer presses: a text where the scene draws it (on the topmost layer that shows it,
    // the one drawn over the others), or an element the page exposes; nothing for a key or typing
    // alone.
    std::variant<std::monostate, std::string, Element> At;
    // A right-button press: the element's context menu.
    bool Context = false;
    // Typed into what has focus once the press is made, as the window hands on characters.
    std::string Typed;
    // A key through the scene's key entry after the press and before the typing (Tab to the next field).
    std::optional<tirsane::Key> Key;

    // The text, or the element's name, as a failure quotes it.
    std::string Name() const;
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
  // Whether the composed application has what the command opens (a settings category only some
  // modules contribute); none walks it always. Asked once the application is composed.
  std::function<bool(const HaulvaneApp&)> Offered;

  static constexpr const char* HostKey = "host";

  // A tabbed or filtered page's other views, each pressed by its caption and drawn under that name.
  static std::vector<WalkCommand> Views(const std::string& module, const std::string& page,
                                        const std::vector<std::string>& captions);

  // The first element, in tree order, that `matches` accepts among those a press would reach: the top
  // dialog's, else the root's; null when none does.
  static tirsane::UiElement* FindShown(tirsane::UiScene& scene,
                                       const std::function<bool(tirsane::UiElement&)>& matches);
};

}  // namespace host
