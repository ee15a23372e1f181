// Reads arbitrary bytes as JSON; whatever reads must write, read back and write again to the same text.
// Read value by value (JsonPull), the strict text must give the same value or fail with the same
// sentence as the parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/JsonException.h"
#include "base/JsonPull.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace {

void CheckStable(const base::JsonValue& value, const base::JsonWriterOptions& options) {
  const std::string first = base::JsonWriter::Serialize(value, options);
  const std::string second = base::JsonWriter::Serialize(base::JsonReader::Parse(first), options);
  if (first != second) std::abort();
}

base::JsonValue Own(const base::JsonValue& value) {
  return value;
}

// Every other object or array is kept whole rather than walked, so both ways of taking one are tried.
base::JsonValue PullAll(base::JsonPull& reader, int& turn) {
  const base::JsonValueKind kind = reader.Peek();
  if (kind != base::JsonValueKind::Object && kind != base::JsonValueKind::Array) return Own(reader.Scalar());
  if (++turn % 2 == 0) return reader.Capture();
  if (kind == base::JsonValueKind::Array) {
    std::vector<base::JsonValue> items;
    reader.EnterArray();
    while (reader.NextItem()) items.push_back(PullAll(reader, turn));
    return base::JsonValue::Array(std::move(items));
  }
  std::vector<base::JsonMember> members;
  reader.EnterObject();
  std::string_view name;
  while (reader.NextMember(name)) {
    base::JsonName kept(name);
    members.push_back({std::move(kept), PullAll(reader, turn)});
  }
  return base::JsonValue::Object(std::move(members));
}

std::string Outcome(std::string_view text, bool pulled) {
  try {
    if (!pulled) return base::JsonWriter::Serialize(base::JsonReader::Parse(text));
    base::JsonPull reader(text, base::JsonReader::DefaultMaxDepth);
    int turn = 0;
    const base::JsonValue value = PullAll(reader, turn);
    reader.End();
    return base::JsonWriter::Serialize(value);
  } catch (const base::JsonException& e) {
    return "failed: " + e.Message();
  }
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
  if (size == 0 || data[0] != '#')
    if (Outcome(text, true) != Outcome(text, false)) std::abort();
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
