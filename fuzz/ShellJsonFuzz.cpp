// Reads arbitrary bytes as a shell document. Text that is not a shell may fail only with the JSON
// layer's error; a shell that reads has an id on every section, and writing it, reading it back and
// writing it again gives the same text (the ids travel with it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "markup/shell/ShellJson.h"

namespace {

std::string Write(const markup::ShellDocument& document) {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  markup::ShellJson::Info().Write(writer, document);
  return text;
}

void CheckIds(const std::vector<markup::ShellSection>& sections) {
  for (const auto& section : sections)
    if (section.Id.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  markup::ShellDocument document;
  try {
    document = markup::ShellJson::Deserialize(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  CheckIds(document.Rail.Sections);
  CheckIds(document.Rail.Bottom);
  for (const auto& [name, sections] : document.Rail.Contexts) CheckIds(sections);
  const std::string written = Write(document);
  if (Write(markup::ShellJson::Deserialize(written)) != written) std::abort();
  return 0;
}
