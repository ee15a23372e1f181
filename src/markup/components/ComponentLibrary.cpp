#include "markup/components/ComponentLibrary.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/components/ComponentNames.h"
#include "markup/documents/FormJson.h"
#include "markup/resources/ResourceIndex.h"

namespace markup {

struct ComponentLibrary::Source {
  std::shared_ptr<const ResourceIndex> index;
  std::vector<std::string> shipped;
};

namespace {

std::mutex sourceMutex;

}  // namespace

std::shared_ptr<const ComponentLibrary::Source>& ComponentLibrary::Slot() {
  static std::shared_ptr<const Source> current;
  return current;
}

std::shared_ptr<const ComponentLibrary::Source> ComponentLibrary::Current() {
  std::lock_guard lock(sourceMutex);
  auto& current = Slot();
  if (!current) {
    // The embedded index lives for the process; the shared pointer only borrows it.
    std::shared_ptr<const ResourceIndex> embedded(&ResourceIndex::Embedded(), [](const ResourceIndex*) {});
    auto source = std::make_shared<Source>();
    source->shipped = embedded->Stems(ResourcePrefix, ResourceSuffix);
    source->index = std::move(embedded);
    current = std::move(source);
  }
  return current;
}

void ComponentLibrary::Use(std::shared_ptr<const ResourceIndex> index) {
  std::lock_guard lock(sourceMutex);
  if (!index) {
    Slot().reset();
    return;
  }
  auto source = std::make_shared<Source>();
  source->shipped = index->Stems(ResourcePrefix, ResourceSuffix);
  source->index = std::move(index);
  Slot() = std::move(source);
}

std::vector<std::string> ComponentLibrary::Shipped() {
  return Current()->shipped;
}

std::optional<std::string> ComponentLibrary::ComponentIdOf(std::string_view name) {
  const std::string wanted = ComponentNames::For(name);
  for (const auto& id : Current()->shipped)
    if (base::EqualsOrdinalIgnoreCase(id, name) ||
        base::EqualsOrdinalIgnoreCase(ComponentNames::For(id), wanted))
      return id;
  return std::nullopt;
}

std::optional<std::string> ComponentLibrary::Json(std::string_view name) {
  if (name.empty()) throw base::ArgumentException("The value cannot be an empty string.", "component");
  auto id = ComponentIdOf(name);
  if (!id) return std::nullopt;
  auto bytes = Current()->index->Open(std::string(ResourcePrefix) + *id + std::string(ResourceSuffix));
  if (!bytes) return std::nullopt;
  return ResourceIndex::Text(*bytes);
}

FormDocument ComponentLibrary::Load(std::string_view name) {
  auto json = Json(name);
  if (!json)
    throw base::InvalidOperationException("No system component named '" + std::string(name) +
                                          "' \u2014 shipped: " + base::Join(", ", Shipped()));
  return FormJson::Deserialize(*json);
}

}  // namespace markup
