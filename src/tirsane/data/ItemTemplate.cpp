#include "tirsane/data/ItemTemplate.h"

#include "base/Exceptions.h"
#include "tirsane/data/FactorySlot.h"
#include "tirsane/data/TextItemElement.h"

namespace tirsane {

std::shared_ptr<const ItemTemplate> ItemTemplate::Text(TextSelector selector) {
  auto create = [] {
    auto element = std::make_shared<TextItemElement>();
    // Clicks fall through to the row under the text.
    element->SetIsHitTestVisible(false);
    return std::shared_ptr<UiElement>(std::move(element));
  };
  auto bind = [selector = std::move(selector)](UiElement& element, const Item& item, int) {
    auto* text = dynamic_cast<TextItemElement*>(&element);
    if (!text) {
      throw base::ArgumentException("A text template binds only the elements it created.", "element");
    }
    std::optional<std::string> shown;
    if (selector) shown = selector(item);
    if (!shown) shown = item.ToString();
    text->SetText(shown.value_or(std::string()));
  };
  return std::shared_ptr<const ItemTemplate>(new ItemTemplate(std::move(create), std::move(bind)));
}

std::shared_ptr<const ItemTemplate> ItemTemplate::FromFactory(ElementFactory factory) {
  if (!factory) throw base::ArgumentNullException("factory");
  auto create = [] { return std::shared_ptr<UiElement>(std::make_shared<FactorySlot>()); };
  auto bind = [factory = std::move(factory)](UiElement& element, const Item& item, int index) {
    auto* slot = dynamic_cast<FactorySlot*>(&element);
    if (!slot)
      throw base::ArgumentException("A factory template binds only the slots it created.", "element");
    slot->ClearChildren();
    if (auto made = factory(item, index)) slot->AddChild(std::move(made));
  };
  return std::shared_ptr<const ItemTemplate>(new ItemTemplate(std::move(create), std::move(bind)));
}

}  // namespace tirsane
