#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/HostValue.h"
#include "tirsane/catalog/DynamicValue.h"

namespace markup {

// Host values as the toolkit values of a component's typed inputs.
class ToolkitValue {
 public:
  // "CommandBar", "Status", "Breadcrumb", "node[]", "section[]", "string[]" and "id[]" (exact text).
  static bool IsTyped(std::string_view inputType);
  // Command items, crumb labels or a status option; none for another type or shape of value.
  static std::optional<tirsane::DynamicValue> For(std::string_view inputType, const HostValue& value);
  // The component's element named by the path's first segment, as T; none for an empty path or an
  // instance without content. A missing or mistyped element fails with the form's own error.
  template <class T>
  static std::shared_ptr<T> Target(const ComponentInstance& instance, std::string_view path) {
    const std::string_view first = FirstSegment(path);
    if (first.empty() || !instance.Content()) return nullptr;
    return instance.Component().Find<T>(first);
  }

 private:
  static std::string_view FirstSegment(std::string_view path);
};

}  // namespace markup
