#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "markup/components/ComponentLibrary.h"
#include "markup/resources/ResourceIndex.h"

namespace markup {

// Lets a test read components from documents of its own; the embedded ones come back when the scope
// ends.
class ComponentLibraryTestApi {
 public:
  // Component documents by id, as a test writes them.
  explicit ComponentLibraryTestApi(std::vector<std::pair<std::string, std::string>> documents)
      : texts_(std::move(documents)) {
    std::vector<ResourceIndex::Entry> entries;
    for (const auto& [id, text] : texts_)
      entries.emplace_back(
          std::string(ComponentLibrary::ResourcePrefix) + id + std::string(ComponentLibrary::ResourceSuffix),
          std::string_view(text));
    ComponentLibrary::Use(std::make_shared<const ResourceIndex>(std::move(entries)));
  }
  ~ComponentLibraryTestApi() { ComponentLibrary::Use(nullptr); }
  ComponentLibraryTestApi(const ComponentLibraryTestApi&) = delete;
  ComponentLibraryTestApi& operator=(const ComponentLibraryTestApi&) = delete;

 private:
  std::vector<std::pair<std::string, std::string>> texts_;
};

}  // namespace markup
