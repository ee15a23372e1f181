// Reads arbitrary bytes as JSON; whatever reads must write, read back and write again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace {

void CheckStable(const base::JsonValue& value, const base::JsonWriterOptions& options) {
  const std::string first = base::JsonWriter::Serialize(value, options);
  const std::string second = base::JsonWriter::Serialize(base::JsonReader::Parse(first), options);
  if (first != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first byte picks the reader's options so the fuzzer reaches the relaxed paths too.
  base::JsonReaderOptions options;
  if (size > 0 && data[0] == '#') {
    options.AllowTrailingCommas = true;
    options.CommentHandling = base::JsonCommentHandling::Skip;
  }
  base::JsonValue value;
  try {
    value = base::JsonReader::Parse(size > 0 && data[0] == '#' ? text.substr(1) : text, options);
  } catch (const base::JsonException&) {
    return 0;
  }
  CheckStable(value, {});
  CheckStable(value, {.Indented = true, .Escaping = base::JsonEscaping::Relaxed});
  return 0;
}
