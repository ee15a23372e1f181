// Reads arbitrary bytes as a page pattern. Text that is not a pattern may fail only with the JSON
// layer's error; a pattern that reads is written, read again and written again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "markup/patterns/PatternJson.h"

namespace {

std::string Write(const markup::PatternDocument& document) {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  markup::PatternJson::Info().Write(writer, document);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  markup::PatternDocument document;
  try {
    document = markup::PatternJson::Deserialize(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  const std::string written = Write(document);
  if (Write(markup::PatternJson::Deserialize(written)) != written) std::abort();
  return 0;
}
