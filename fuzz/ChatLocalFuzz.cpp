// Reads arbitrary bytes as every type a local chat file may hold, through the completing local read.
// Whatever reads must write, and the written text must read back through the same path and write the
// same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "modules/chat/formats/ChatJsonContext.h"
#include "modules/chat/formats/ChatJsonRead.h"

namespace {

using Value = std::unique_ptr<void, void (*)(void*)>;

// The written text of what `text` reads as; empty when it reads as nothing.
std::string Through(const base::wire::Kind& kind, std::string_view text) {
  Value value(kind.Make(), kind.Free);
  if (!modules::chat::ChatJsonRead::DeserializeInto(text, kind, value.get())) return {};
  return modules::chat::ChatJsonContext::Default().Serialize(kind, value.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& declared : modules::chat::ChatJsonContext::Default().Declared()) {
    std::string once;
    try {
      once = Through(*declared.Type, text);
    } catch (const base::JsonException&) {
      continue;
    } catch (const base::ArgumentException&) {
      continue;
    }
    if (once.empty()) continue;
    // A local time in a clock change's overlap may settle on the other offset once.
    const std::string twice = Through(*declared.Type, once);
    if (twice != Through(*declared.Type, twice)) std::abort();
  }
  return 0;
}
