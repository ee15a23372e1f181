#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/documents/FormDocument.h"

namespace markup {

class ResourceIndex;

// The system components carried inside the program, found by id ("record-header") or by markup name
// ("RecordHeader"). Every load reads the document again, so callers own what they get.
class ComponentLibrary {
 public:
  static constexpr std::string_view ResourcePrefix = "Tirsane.Markup.Components.";
  static constexpr std::string_view ResourceSuffix = ".component.json";

  // The ids of every carried component, in ordinal order.
  static std::vector<std::string> Shipped();
  // The document's text, or none when no component has that name. An empty name is an argument error
  // naming "component".
  static std::optional<std::string> Json(std::string_view name);
  // The document read; an unknown name is an invalid-operation error listing what ships.
  static FormDocument Load(std::string_view name);
  // The first shipped id equal to the name or with the same markup name, letter case ignored.
  static std::optional<std::string> ComponentIdOf(std::string_view name);

 private:
  friend class ComponentLibraryTestApi;
  struct Source;
  static std::shared_ptr<const Source> Current();
  static std::shared_ptr<const Source>& Slot();
  // Null goes back to the embedded documents.
  static void Use(std::shared_ptr<const ResourceIndex> index);
};

}  // namespace markup
