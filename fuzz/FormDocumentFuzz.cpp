// Reads arbitrary bytes as a form document. Text that is not a form may fail only with the JSON
// layer's error; a document that reads writes its root back and reads it again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "markup/documents/FormJson.h"
#include "markup/documents/MarkupNodeConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  markup::FormDocument document;
  try {
    document = markup::FormJson::Deserialize(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  if (!document.Root || document.Root->Type.empty()) return 0;
  std::string written;
  base::JsonWriter writer(written);
  markup::MarkupNodeConverter::Write(writer, *document.Root);
  std::string again;
  base::JsonWriter second(again);
  markup::MarkupNodeConverter::Write(second,
                                     markup::MarkupNodeConverter::Read(base::JsonReader::Parse(written)));
  if (again != written) std::abort();
  return 0;
}
