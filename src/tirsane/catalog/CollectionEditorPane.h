#pragma once

#include <array>
#include <memory>
#include <string>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

class Button;
class DynamicList;
class DynamicValue;
class ListBox;
class PropertyGrid;
class TypeDescriptor;

// The body of the collection editor: the list's items on the left with Add, Remove, ↑ and ↓ below,
// and a nested property grid for the selected item on the right. Edits the list in place.
class CollectionEditorPane : public UiElement {
 public:
  static constexpr float kHeight = 340;

  CollectionEditorPane(std::shared_ptr<DynamicList> list, const TypeDescriptor& itemType);
  ~CollectionEditorPane() override;

  const std::shared_ptr<DynamicList>& List() const { return list_; }
  const std::shared_ptr<ListBox>& Items() const { return listBox_; }
  const std::shared_ptr<PropertyGrid>& ItemGrid() const { return grid_; }
  // Add, Remove, ↑, ↓.
  const std::array<std::shared_ptr<Button>, 4>& Buttons() const { return buttons_; }

  // The items' labels anew, the selection at min(count − 1, index), the nested grid on that item.
  void RefreshList(int index);
  // Moves the selected item by delta; nothing when either end falls outside the list.
  void Move(int delta);
  void Add();
  void Remove();
  // The first non-empty Text, Header or Id of the item, else the item type's name.
  std::string DisplayText(const DynamicValue& item) const;
  static std::shared_ptr<Button> SmallButton(std::string text);

  void Layout() override;
  void OnDraw(gfx::Canvas&) override {}

 private:
  int Selection() const;
  void SelectItem(int index);

  std::shared_ptr<DynamicList> list_;
  const TypeDescriptor* itemType_;
  std::shared_ptr<ListBox> listBox_;
  std::array<std::shared_ptr<Button>, 4> buttons_;
  std::shared_ptr<PropertyGrid> grid_;
};

}  // namespace tirsane
