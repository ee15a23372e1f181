#pragma once

#include <cstddef>
#include <string_view>

#include "base/JsonTypeInfo.h"
#include "markup/shell/ShellDocument.h"

namespace markup {

// Reads and writes shell documents: strict JSON, member names in any letter case, unknown members
// skipped, a member given replaces its default whole. JSON null where a document always holds a value
// (a text, a list, a section of a list) refuses the document, so a module keeps its built-in shell.
// Every refusal is a base::JsonException.
class ShellJson {
 public:
  static ShellDocument Deserialize(std::string_view json);
  // Gives every rail section without an id (sections, then the foot, then each context) a new one: a
  // random UUID as 32 lower-case hex digits. Ids given are kept, duplicates included.
  static void EnsureIds(ShellDocument& document);
  // Reads without filling ids; writes indented by two spaces, nulls left out, "version" always.
  static const base::JsonTypeInfo<ShellDocument>& Info();
  // True when a list or map member of the header, rail or footer holds nothing: it is not written.
  static bool OmitEmptyCollections(std::string_view owner, std::size_t count);
};

}  // namespace markup
