/*
 * Builds a control tree from a node tree, depth first: a node's control is created, its bindings
 * and tokens are recorded, its properties applied and its name claimed before its children are
 * loaded and attached. One Maps object travels down the recursion to gather names, bindings and
 * tokens, which Load hands to the FormInstance. The child nodes of a line grid take another path:
 * they become cell templates that call LoadNode again for each cell, with name checks of their own
 * but the same binding and token maps.
 */
#include "markup/loader/FormLoader.h"

#include <limits>
#include <set>
#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/documents/FormDocument.h"
#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "markup/loader/IDynamicMarkupProperties.h"
#include "markup/loader/IRegistryUser.h"
#include "markup/loader/PropertyValues.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/data/LineColumn.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {

// What one run of LoadNode gathers. When cellNames is set, names go there instead of into named.
struct FormLoader::Maps {
  FormInstance::NamedMap named;
  // Inside a line grid's cell: names are checked within the cell alone, with regard to case, and kept
  // out of the form's named elements.
  std::optional<std::set<std::string>> cellNames;
  // Shared rather than held by value because cell templates keep these maps and write to them
  // after Load has returned.
  std::shared_ptr<FormInstance::ElementMap> bindings = std::make_shared<FormInstance::ElementMap>();
  std::shared_ptr<FormInstance::ElementMap> tokens = std::make_shared<FormInstance::ElementMap>();
};

namespace {

// Also matches derived classes; the result tells the caller whether to go on trying.
template <class T>
bool SetIfDerived(tirsane::UiElement& element) {
  if (auto* control = dynamic_cast<T*>(&element)) {
    control->SetAutoSize(true);
    return true;
  }
  return false;
}

// Only these classes themselves, not classes derived from them.
template <class T>
bool SetIfExactly(tirsane::UiElement& element) {
  if (typeid(element) != typeid(T)) return false;
  static_cast<T&>(element).SetAutoSize(true);
  return true;
}

}  // namespace

FormLoader::FormLoader(std::shared_ptr<const ControlRegistry> registry)
    : registry_(registry ? std::move(registry) : ControlRegistry::Default()) {}

void FormLoader::SetAutoSize(tirsane::UiElement& element) {
  // The chain stops at the first class that matches, and an element that matches none is left as
  // it is.
  SetIfDerived<tirsane::Label>(element) || SetIfDerived<tirsane::Button>(element) ||
      SetIfDerived<tirsane::TextBox>(element) || SetIfDerived<tirsane::ComboBox>(element) ||
      SetIfExactly<tirsane::TextArea>(element) || SetIfExactly<tirsane::NumericUpDown>(element) ||
      SetIfExactly<tirsane::DatePicker>(element) || SetIfExactly<tirsane::CheckBox>(element) ||
      SetIfExactly<tirsane::ToggleSwitch>(element);
}

bool FormLoader::StatesItsOwnBounds(const MarkupNode& node) {
  // The presence of the property decides, whatever its value.
  return node.Properties.Contains("bounds");
}

FormInstance FormLoader::Load(const FormDocument& document) const {
  if (!document.Root) throw MarkupException("This form has no root element.");
  Maps maps;
  std::shared_ptr<tirsane::UiElement> content = LoadNode(*document.Root, nullptr, maps);
  std::shared_ptr<Form> form;
  const tirsane::UiElement& root = *content;
  // A root that is itself a Form serves as the host instead of being nested in a second one;
  // content and form are then the same object. A class derived from Form is wrapped like any other
  // control.
  if (typeid(root) == typeid(Form)) {
    form = std::static_pointer_cast<Form>(content);
  } else {
    form = std::make_shared<Form>();
    form->SetContent(content);
  }
  return FormInstance(std::move(content), std::move(form), std::move(maps.named), maps.bindings,
                      std::move(maps.tokens));
}

std::shared_ptr<tirsane::UiElement> FormLoader::LoadNode(const MarkupNode& node, tirsane::UiElement* parent,
                                                         Maps& maps) const {
  std::shared_ptr<tirsane::UiElement> element = registry_->CreateInstance(node.Type);
  // An element that inflates markup of its own (an animation's layers) does so through the registry
  // its own markup came from.
  if (auto* user = dynamic_cast<IRegistryUser*>(element.get())) user->SetRegistry(registry_);
  const tirsane::TypeDescriptor& type = registry_->ClassOf(*element);
  const tirsane::DynamicValue target = tirsane::DynamicValue::Reference(element);

  if (!node.Bind.Empty()) {
    CaseInsensitiveMap<std::string> bindings;
    for (const auto& [key, attribute] : node.Bind) bindings.Set(key, attribute);
    (*maps.bindings)[element.get()] = std::move(bindings);
  }

  CaseInsensitiveMap<std::string> tokens;
  // Tokens are noted from the raw text of the node, in a pass before the values are applied. They
  // are stored under the property's declared name, or under the key as written when the class has
  // no such property.
  for (const auto& [key, value] : node.Properties) {
    if (value.Kind() != base::JsonValueKind::String ||
        !value.GetString().starts_with(ValueSyntax::TokenPrefix))
      continue;
    auto property = PropertyAccessor::Find(type, key);
    tokens.Set(property ? property->Name : key, std::string(value.GetString()));
  }
  if (!tokens.Empty()) (*maps.tokens)[element.get()] = std::move(tokens);

  for (const auto& [key, value] : node.Properties) {
    auto property = PropertyAccessor::Find(type, key);
    // A property the class lacks is an error unless the control takes it by name.
    if (!property) {
      auto* dynamic = dynamic_cast<IDynamicMarkupProperties*>(element.get());
      if (dynamic != nullptr && dynamic->TrySetProperty(key, value)) continue;
      throw MarkupException(node.Type + " has no property '" + key + "'.");
    }
    try {
      PropertyValues::ApplyTo(target, *property, value);
    } catch (const MarkupException&) {
      throw;
    } catch (const std::exception& e) {
      std::string where = node.Type;
      if (node.Name && !node.Name->empty()) where += " '" + *node.Name + "'";
      throw MarkupException(where + "." + property->Name + ": " + e.what(), std::current_exception());
    }
  }

  const bool ownBounds = StatesItsOwnBounds(node);
  if (!ownBounds) SetAutoSize(*element);
  // A stack without bounds sizes itself only directly inside another stack. The root and the top
  // element of a cell have a null parent, for which the cast gives null, so this step passes them
  // by.
  if (!ownBounds && dynamic_cast<tirsane::StackPanel*>(parent) != nullptr)
    if (auto* stack = dynamic_cast<tirsane::StackPanel*>(element.get())) stack->SetAutoSize(true);

  // The insertion doubles as the duplicate test. In the form "Ok" and "OK" clash, while within a
  // cell both may stand. An empty name is treated as none.
  if (node.Name && !node.Name->empty() &&
      !(maps.cellNames ? maps.cellNames->insert(*node.Name).second : maps.named.TryAdd(*node.Name, element)))
    throw MarkupException("Two elements are named '" + *node.Name + "'.");

  // A line grid's child nodes are its columns, each a template for the cells of that column.
  const tirsane::UiElement& made = *element;
  // Only LineGrid itself reads its child nodes as columns; a derived class gets them as ordinary
  // children.
  if (typeid(made) == typeid(tirsane::LineGrid)) {
    LoadColumns(static_cast<tirsane::LineGrid&>(*element), node, maps);
    return element;
  }

  auto* markupChildren = dynamic_cast<tirsane::IMarkupChildren*>(element.get());
  for (const auto& childNode : node.Children) {
    // Loaded outside the try block, so that an error inside the child is not reported as this
    // element's refusal to take it.
    std::shared_ptr<tirsane::UiElement> child = LoadNode(childNode, element.get(), maps);
    if (markupChildren == nullptr) {
      element->AddChild(std::move(child));
      continue;
    }
    try {
      markupChildren->AddMarkupChild(std::move(child));
    } catch (const base::InvalidOperationException& e) {
      throw MarkupException(node.Type + ": " + e.Message(), std::current_exception());
    }
  }
  return element;
}

void FormLoader::LoadColumns(tirsane::LineGrid& grid, const MarkupNode& node, const Maps& maps) const {
  grid.Columns().clear();
  for (const MarkupNode& child : node.Children) {
    auto column = std::make_shared<tirsane::LineColumn>();
    // A copy, because the template runs later and may outlive the document.
    auto cell = std::make_shared<MarkupNode>();
    cell->Type = child.Type;
    cell->Name = child.Name;
    cell->Children = child.Children;
    for (const auto& [key, value] : child.Properties) {
      // These two describe the column, so they are kept from the cell's control; the other
      // properties go to it.
      if (base::EqualsOrdinalIgnoreCase(key, "header") || base::EqualsOrdinalIgnoreCase(key, "width"))
        continue;
      cell->Properties.Set(key, value);
    }
    // A string is used as it stands and an explicit null gives an empty header. A missing header,
    // or one of another kind, falls back to the node's name and then to empty text.
    if (const base::JsonValue* header = child.Properties.Find("header");
        header != nullptr &&
        (header->Kind() == base::JsonValueKind::String || header->Kind() == base::JsonValueKind::Null))
      column->Header = header->Kind() == base::JsonValueKind::String ? std::string(header->GetString()) : "";
    else
      column->Header = child.Name.value_or("");
    // A number is a width in pixels; without one the column keeps its default width.
    if (const base::JsonValue* width = child.Properties.Find("width");
        width != nullptr && width->Kind() == base::JsonValueKind::Number)
      column->Width =
          tirsane::GridLength{static_cast<float>(width->GetDouble()), tirsane::GridUnitType::Pixel};
    // Set after the width, since assigning a whole GridLength above replaces its limits as well.
    column->Width.Min = 0;
    column->Width.Max = std::numeric_limits<float>::max();
    // Every cell gets controls of its own; its bindings and token properties join the form's maps.
    column->Cell = tirsane::ItemTemplate::FromFactory(
        [loader = *this, cell, bindings = maps.bindings, tokens = maps.tokens](const tirsane::Item&, int) {
          // Fresh for each cell, so the same names can recur in every row. The captured loader is
          // a copy that shares ownership of the registry, so the template doesn't depend on the
          // loader that made it.
          Maps cellMaps;
          cellMaps.cellNames.emplace();
          cellMaps.bindings = bindings;
          cellMaps.tokens = tokens;
          return loader.LoadNode(*cell, nullptr, cellMaps);
        });
    grid.Columns().push_back(std::move(column));
  }
  // Called once, after the column list is complete.
  grid.Rebuild();
}

}  // namespace markup
