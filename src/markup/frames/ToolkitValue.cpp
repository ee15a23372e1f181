/*
 * Turns values supplied by the host into the dynamic values that a component's typed inputs
 * accept. For picks a branch by the input type's exact name, checks that the host value holds the
 * matching alternative, and wraps the result as a list or a single reference. Lists travel in a
 * small read-only DynamicList that owns its items, and command glyphs are looked up from text on
 * the way.
 */
#include "markup/frames/ToolkitValue.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/Text.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/TypeDescriptor.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/StatusOption.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {

namespace {

using tirsane::DynamicValue;
using tirsane::IconGlyph;
using tirsane::IconGlyphNames;

// A read-only list handed to a component's list input, which copies the items into its own.
class ValueList final : public tirsane::DynamicList {
 public:
  ValueList(std::vector<DynamicValue> items, const tirsane::TypeDescriptor& element)
      : items_(std::move(items)), type_(&tirsane::TypeDescriptor::Collection("list", element)) {}
  const tirsane::TypeDescriptor& Type() const override { return *type_; }
  std::size_t Count() const override { return items_.size(); }
  DynamicValue ItemAt(std::size_t index) const override { return items_.at(index); }

 private:
  std::vector<DynamicValue> items_;
  // Held by address, so the descriptor must outlive the list.
  const tirsane::TypeDescriptor* type_;
};

// A member name (letter case ignored) or a number that is a member's value; None otherwise. Icon-font
// ligature names are not member names and do not count.
IconGlyph GlyphOf(const std::optional<std::string>& text) {
  if (!text) return IconGlyph::None;
  std::int32_t number = 0;
  const char* end = text->data() + text->size();
  // Counts as a number only if the whole text is consumed: "12" is looked up by value, while
  // "12px" or a number too large for 32 bits goes on to the name search.
  if (auto [ptr, ec] = std::from_chars(text->data(), end, number); ec == std::errc() && ptr == end)
    return IconGlyphNames::NameOf(static_cast<IconGlyph>(number)).empty() ? IconGlyph::None
                                                                          : static_cast<IconGlyph>(number);
  // Walks the values up from 0 and stops at the first one without a name, so the search relies on
  // the members being numbered without gaps. Empty text matches no name and ends as None.
  for (std::int32_t value = 0;; ++value) {
    const std::string_view name = IconGlyphNames::NameOf(static_cast<IconGlyph>(value));
    if (name.empty()) return IconGlyph::None;
    if (base::EqualsOrdinalIgnoreCase(name, *text)) return static_cast<IconGlyph>(value);
  }
}

DynamicValue ListOf(std::vector<DynamicValue> items, const tirsane::TypeDescriptor& element) {
  return DynamicValue::List(std::make_shared<ValueList>(std::move(items), element));
}

}  // namespace

bool ToolkitValue::IsTyped(std::string_view inputType) {
  static constexpr std::array<std::string_view, 7> typed{"CommandBar", "Status",   "Breadcrumb", "node[]",
                                                         "section[]",  "string[]", "id[]"};
  return std::find(typed.begin(), typed.end(), inputType) != typed.end();
}

// Being typed does not promise a value: "node[]", "section[]", "string[]" and "id[]" pass IsTyped
// but have no branch here and give none.
std::optional<DynamicValue> ToolkitValue::For(std::string_view inputType, const HostValue& value) {
  if (inputType == "CommandBar") {
    const auto* commands = std::get_if<std::vector<HostCommand>>(&value);
    // A value of another shape gives none, whereas an empty command vector gives an empty list.
    if (commands == nullptr) return std::nullopt;
    std::vector<DynamicValue> items;
    for (const HostCommand& command : *commands) {
      auto item =
          std::make_shared<tirsane::CommandBarItem>(command.Name, command.Label, GlyphOf(command.Glyph));
      item->IsEnabled = command.Enabled;
      items.push_back(DynamicValue::Reference(std::move(item)));
    }
    return ListOf(std::move(items), tirsane::TypeOf<tirsane::CommandBarItem>());
  }
  if (inputType == "Breadcrumb") {
    const auto* crumbs = std::get_if<std::vector<HostCrumb>>(&value);
    if (crumbs == nullptr) return std::nullopt;
    std::vector<DynamicValue> labels;
    for (const HostCrumb& crumb : *crumbs) labels.emplace_back(crumb.Label);
    return ListOf(std::move(labels), tirsane::TypeOf<std::string>());
  }
  if (inputType == "Status") {
    const auto* status = std::get_if<HostStatus>(&value);
    if (status == nullptr) return std::nullopt;
    auto option = std::make_shared<tirsane::StatusOption>();
    option->Value = status->Current;
    // Without a label the current value doubles as the text; a label that is present but empty is
    // kept as it is.
    option->Text = status->Label.value_or(status->Current);
    return DynamicValue::Reference(std::move(option));
  }
  return std::nullopt;
}

std::string_view ToolkitValue::FirstSegment(std::string_view path) {
  // Without a dot, find gives npos and substr takes the whole path. "header.title" gives "header",
  // and ".title" gives an empty segment, for which Target returns none. The result views the
  // caller's text and must not outlive it.
  return path.substr(0, path.find('.'));
}

}  // namespace markup
