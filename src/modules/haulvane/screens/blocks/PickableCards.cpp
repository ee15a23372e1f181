#include "modules/haulvane/screens/blocks/PickableCards.h"

#include <utility>

#include "base/Exceptions.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/scene/UiElement.h"

namespace modules::haulvane {

std::shared_ptr<const tirsane::ItemTemplate> PickableCards::Template(CardFactory card) {
  if (!card) throw base::ArgumentNullException("card");
  // The factory template's slot already takes no pointer and stretches its one child over itself;
  // what differs here is that the card itself lets the pointer through too.
  return tirsane::ItemTemplate::FromFactory(
      [card = std::move(card)](const tirsane::Item& item, int) -> std::shared_ptr<tirsane::UiElement> {
        auto made = card(item);
        if (made) PassThrough(*made);
        return made;
      });
}

void PickableCards::PassThrough(tirsane::UiElement& element) {
  element.SetIsHitTestVisible(false);
  for (const auto& child : element.Children())
    if (child) PassThrough(*child);
}

}  // namespace modules::haulvane
