#pragma once

#include <functional>
#include <memory>

#include "tirsane/data/Item.h"

namespace tirsane {
class ItemTemplate;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

// A list item template whose cards only draw: every press, click, drag and hover over a card reaches
// the list row under it, so picking stays with the list.
class PickableCards {
 public:
  using CardFactory = std::function<std::shared_ptr<tirsane::UiElement>(const tirsane::Item& item)>;

  // Each row is a slot that takes no pointer, holding the card the factory builds for the item,
  // rebuilt at every bind and made transparent to the pointer.
  static std::shared_ptr<const tirsane::ItemTemplate> Template(CardFactory card);
  // The element and all of its descendants stop taking the pointer.
  static void PassThrough(tirsane::UiElement& element);
};

}  // namespace modules::haulvane
