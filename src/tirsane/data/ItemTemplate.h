#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/Item.h"

namespace tirsane {

class UiElement;

// How an item becomes pixels in a row or cell: make a fresh element, then bind it to an item and its
// index. Lists and grids reuse elements, binding one element to many items over its life. Templates
// are compared by identity.
class ItemTemplate {
 public:
  using CreateFunction = std::function<std::shared_ptr<UiElement>()>;
  using BindFunction = std::function<void(UiElement& element, const Item& item, int index)>;
  // The text to show for an item; null falls back to the item's text form.
  using TextSelector = std::function<std::optional<std::string>(const Item& item)>;
  using ElementFactory = std::function<std::shared_ptr<UiElement>(const Item& item, int index)>;

  // Rows of one line of text. Bind needs an element this template made.
  static std::shared_ptr<const ItemTemplate> Text(TextSelector selector = {});
  // Rows built by the factory anew on every bind, inside a slot that keeps them.
  static std::shared_ptr<const ItemTemplate> FromFactory(ElementFactory factory);

  const CreateFunction& Create() const { return create_; }
  const BindFunction& Bind() const { return bind_; }

 private:
  ItemTemplate(CreateFunction create, BindFunction bind)
      : create_(std::move(create)), bind_(std::move(bind)) {}

  CreateFunction create_;
  BindFunction bind_;
};

}  // namespace tirsane
