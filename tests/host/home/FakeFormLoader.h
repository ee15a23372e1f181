#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonReader.h"
#include "base/Text.h"
#include "host/home/FormMarkupException.h"
#include "host/home/IFormLoader.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/StackPanel.h"

namespace host_tests {

// A stand-in for the markup loader over a tiny document shape:
//   {"Type": "Stack", "Source": "…", "Text": "…", "Children": [ … ]}
// "Stack" builds a stack panel, "Box" an empty one, "Label" a label showing its Text (with its "FontSize"
// and asking for its "Height" when given), "Image" a label showing its Source (so a test sees the rewritten
// path), "Broken" fails while loading.
class FakeFormNode : public host::IFormNode {
 public:
  explicit FakeFormNode(const base::JsonValue& json) {
    for (const auto& member : json.Members()) {
      if (member.Name == "Children") {
        for (const auto& child : member.Value.Items())
          children_.push_back(std::make_shared<FakeFormNode>(child));
      } else if (member.Name == "Type") {
        type_ = member.Value.GetString();
      } else if (member.Value.Kind() == base::JsonValueKind::String) {
        strings_[member.Name] = member.Value.GetString();
      }
    }
  }
  std::string Type() const override { return type_; }
  std::optional<std::string> StringProperty(const std::string& name) const override {
    auto it = strings_.find(name);
    return it == strings_.end() ? std::nullopt : std::optional(it->second);
  }
  void SetStringProperty(const std::string& name, std::string value) override {
    strings_[name] = std::move(value);
  }
  std::vector<std::shared_ptr<host::IFormNode>> Children() const override {
    return {children_.begin(), children_.end()};
  }

  std::shared_ptr<tirsane::UiElement> Build() const {
    if (base::EqualsOrdinalIgnoreCase(type_, "Broken"))
      throw host::FormMarkupException("The 'Broken' control could not be built.");
    if (base::EqualsOrdinalIgnoreCase(type_, "Stack")) {
      auto stack = std::make_shared<tirsane::StackPanel>();
      for (const auto& child : children_) stack->AddChild(child->Build());
      return stack;
    }
    if (base::EqualsOrdinalIgnoreCase(type_, "Box")) return std::make_shared<tirsane::StackPanel>();
    auto label = std::make_shared<tirsane::Label>();
    if (auto height = StringProperty("Height"))
      label->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 10, 0, std::stof(*height)));
    if (auto size = StringProperty("FontSize")) label->SetFontSize(std::stof(*size));
    label->SetText(base::EqualsOrdinalIgnoreCase(type_, "Image") ? "image " + strings_.at("Source")
                                                                 : StringProperty("Text").value_or(""));
    return label;
  }

 private:
  std::string type_;
  std::map<std::string, std::string> strings_;
  std::vector<std::shared_ptr<FakeFormNode>> children_;
};

class FakeFormDocument : public host::IFormDocument {
 public:
  explicit FakeFormDocument(std::shared_ptr<FakeFormNode> root) : root_(std::move(root)) {}
  std::shared_ptr<host::IFormNode> Root() const override { return root_; }
  const std::shared_ptr<FakeFormNode>& FakeRoot() const { return root_; }

 private:
  std::shared_ptr<FakeFormNode> root_;
};

class FakeFormLoader : public host::IFormLoader {
 public:
  std::shared_ptr<host::IFormDocument> Deserialize(const std::string& text) override {
    return std::make_shared<FakeFormDocument>(std::make_shared<FakeFormNode>(base::JsonReader::Parse(text)));
  }
  bool IsKnownType(const std::string& typeName) const override {
    for (const char* known : {"Stack", "Box", "Label", "Image", "Broken"})
      if (base::EqualsOrdinalIgnoreCase(typeName, known)) return true;
    return false;
  }
  std::shared_ptr<tirsane::UiElement> Load(const host::IFormDocument& document) override {
    ++Loads;
    return static_cast<const FakeFormDocument&>(document).FakeRoot()->Build();
  }

  int Loads = 0;
};

// The text of the label at the top of a page's form, or of the first label inside it.
inline std::string FirstLabelText(const std::shared_ptr<tirsane::UiElement>& element) {
  if (!element) return {};
  if (auto* label = dynamic_cast<tirsane::Label*>(element.get())) return label->Text();
  for (const auto& child : element->Children())
    if (auto text = FirstLabelText(child); !text.empty()) return text;
  return {};
}

}  // namespace host_tests
