#include "tirsane/catalog/detail/ChildrenList.h"

#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::catalog_detail {

namespace {

class ChildrenList final : public DynamicList {
 public:
  ChildrenList(std::shared_ptr<void> owner, UiElement& element, const TypeDescriptor& type)
      : owner_(std::move(owner)), element_(&element), type_(&type) {}

  const TypeDescriptor& Type() const override { return *type_; }
  std::size_t Count() const override { return element_->Children().size(); }
  DynamicValue ItemAt(std::size_t index) const override {
    CheckListIndex(index, Count());
    return DynamicValue::Reference(element_->Children()[index]);
  }
  bool IsReadOnly() const override { return false; }
  void Clear() override { element_->ClearChildren(); }
  void Append(const DynamicValue& item) override { Insert(Count(), item); }
  void Insert(std::size_t index, const DynamicValue& item) override {
    if (index > Count()) CheckListIndex(index, Count());
    if (item.IsNone()) NullFailure(ElementType());
    auto child = FromDynamic<std::shared_ptr<UiElement>>(item, ElementType());
    element_->InsertChild(index, std::move(child));
  }
  void RemoveAt(std::size_t index) override {
    CheckListIndex(index, Count());
    element_->RemoveChild(element_->Children()[index].get());
  }

 private:
  std::shared_ptr<void> owner_;
  UiElement* element_;
  const TypeDescriptor* type_;
};

}  // namespace

DynamicValue Children(const AccessTarget& target, UiElement& element, const TypeDescriptor& type) {
  return DynamicValue::List(std::make_shared<ChildrenList>(target.KeepAlive(), element, type));
}

}  // namespace tirsane::catalog_detail
