#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "markup/documents/ComponentContract.h"
#include "markup/documents/FormLayout.h"
#include "markup/documents/FormLogic.h"
#include "markup/documents/MarkupNode.h"

namespace markup {

// A form or component document: a tree of markup nodes and, for components, the contract a host
// drives it through. Absent lists and sections differ from empty ones.
struct FormDocument {
  std::int32_t Version = 1;
  std::optional<std::string> Entity;
  // Absent only when the document gave "root" as null; the loader refuses such a document.
  std::optional<MarkupNode> Root = MarkupNode{};
  std::optional<std::vector<ComponentInput>> Inputs;
  std::optional<std::vector<ComponentOutput>> Outputs;
  std::optional<std::vector<ComponentEvent>> Events;
  std::optional<FormLayout> Layout;
  std::optional<FormLogic> Logic;
};

}  // namespace markup
