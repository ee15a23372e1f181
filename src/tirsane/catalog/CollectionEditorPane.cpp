/*
 * Edits a list in place through a list box of labels, four buttons and a nested property grid. The
 * list is the single source of truth: each change goes to it first, then RefreshList rebuilds the
 * labels, sets the selection and points the grid at the selected item. Edits made in the grid come
 * back through the same method, because they can change a label.
 */
#include "tirsane/catalog/CollectionEditorPane.h"

#include <algorithm>

#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ListBox.h"

namespace tirsane {

CollectionEditorPane::CollectionEditorPane(std::shared_ptr<DynamicList> list, const TypeDescriptor& itemType)
    : list_(std::move(list)),
      itemType_(&itemType),
      listBox_(std::make_shared<ListBox>()),
      grid_(std::make_shared<PropertyGrid>()) {
  SetBounds(gfx::Rect::FromXYWH(0, 0, 0, kHeight));
  listBox_->SetFontSize(12.5f);
  AddChild(listBox_);
  const char* captions[] = {"Add", "Remove", "\u2191", "\u2193"};
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = SmallButton(captions[i]);
    AddChild(buttons_[i]);
  }
  // The indexes follow the order of the captions above, so a reordered caption needs its handler
  // moved too.
  buttons_[0]->Clicked.Subscribe([this] { Add(); });
  buttons_[1]->Clicked.Subscribe([this] { Remove(); });
  buttons_[2]->Clicked.Subscribe([this] { Move(-1); });
  buttons_[3]->Clicked.Subscribe([this] { Move(1); });
  AddChild(grid_);
  listBox_->SelectionChanged.Subscribe([this](std::int32_t index) { SelectItem(index); });
  // Refreshes with the current selection, so the edited item stays selected while its label is
  // read again.
  grid_->PropertyValueChanged.Subscribe([this](const std::string&) { RefreshList(Selection()); });
  RefreshList(list_->Count() == 0 ? -1 : 0);
}

CollectionEditorPane::~CollectionEditorPane() = default;

std::shared_ptr<Button> CollectionEditorPane::SmallButton(std::string text) {
  auto button = std::make_shared<Button>();
  button->SetText(std::move(text));
  button->SetFontSize(11.5f);
  return button;
}

int CollectionEditorPane::Selection() const {
  return listBox_->SelectedIndex();
}

void CollectionEditorPane::SelectItem(int index) {
  // An index outside the list, such as -1 for no selection, gives an empty value, which clears the
  // grid.
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < list_->Count();
  DynamicValue item = inside ? list_->ItemAt(static_cast<std::size_t>(index)) : DynamicValue();
  // Skipping an equal item keeps the grid from being reset by the refresh that follows its own
  // edits.
  if (!(item == grid_->SelectedObject())) grid_->SetSelectedObject(std::move(item));
}

std::string CollectionEditorPane::DisplayText(const DynamicValue& item) const {
  for (const char* name : {"Text", "Header", "Id"}) {
    const InspectableProperty* property = InspectableTypes::Find(*itemType_, name);
    // A missing property, a value that is not a string and an empty string all pass on to the next
    // name: an empty Text with the Header "File" gives "File".
    if (property == nullptr) continue;
    const DynamicValue value = property->GetValue(item);
    if (const auto* text = value.TryGet<std::string>(); text != nullptr && !text->empty()) return *text;
  }
  return itemType_->Name();
}

void CollectionEditorPane::RefreshList(int index) {
  CheckDrawThread();
  auto& labels = listBox_->Items();
  labels.clear();
  for (std::size_t i = 0; i < list_->Count(); ++i) labels.push_back(DisplayText(list_->ItemAt(i)));
  // With 3 items an index of 5 becomes 2; with an empty list any index from 0 up becomes -1, no
  // selection.
  listBox_->SetSelectedIndex(std::min(static_cast<int>(list_->Count()) - 1, index));
  // The list box raises nothing when the index stays, yet the item there may be another one.
  SelectItem(listBox_->SelectedIndex());
}

void CollectionEditorPane::Add() {
  CheckDrawThread();
  if (list_->IsReadOnly()) return;
  DynamicValue item = InspectableTypes::Create(*itemType_);
  // A type for which no instance can be created leaves the list as it was.
  if (item.IsNone()) return;
  list_->Append(item);
  RefreshList(static_cast<int>(list_->Count()) - 1);
}

void CollectionEditorPane::Remove() {
  CheckDrawThread();
  const int s = Selection();
  if (list_->IsReadOnly() || s < 0 || static_cast<std::size_t>(s) >= list_->Count()) return;
  list_->RemoveAt(static_cast<std::size_t>(s));
  // The item that moves into the gap is selected, or the new last one: removing index 2 of 3
  // selects 1, and removing the only item gives -1.
  RefreshList(std::min(static_cast<int>(list_->Count()) - 1, s));
}

void CollectionEditorPane::Move(int delta) {
  CheckDrawThread();
  const int s = Selection();
  const int count = static_cast<int>(list_->Count());
  if (list_->IsReadOnly() || s < 0 || s >= count || s + delta < 0 || s + delta >= count) return;
  // Held here before the removal, so the item is still at hand to insert again.
  DynamicValue item = list_->ItemAt(static_cast<std::size_t>(s));
  list_->RemoveAt(static_cast<std::size_t>(s));
  // The target index needs no correction for the removal: moving b down in [a, b, c] leaves [a,
  // c], and inserting at 1 + 1 = 2 gives [a, c, b].
  list_->Insert(static_cast<std::size_t>(s + delta), item);
  RefreshList(s + delta);
}

void CollectionEditorPane::Layout() {
  const gfx::Rect& b = Bounds();
  Place(*listBox_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + 210, b.Bottom - 32));
  // Buttons 48 wide at steps of 54 leave gaps of 6, and the last ends at 162 + 48 = 210, level
  // with the list box. The list stops 32 above the bottom, which leaves 6 over the 26 high
  // buttons.
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    Place(*buttons_[i], gfx::Rect::FromXYWH(b.Left + 54 * static_cast<float>(i), b.Bottom - 26, 48, 26));
  Place(*grid_, gfx::Rect::FromLTRB(b.Left + 220, b.Top, b.Right, b.Bottom));
  UiElement::Layout();
}

}  // namespace tirsane
