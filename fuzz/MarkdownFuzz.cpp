// Parses arbitrary bytes as Markdown: the parser must never fail, and every run it makes must have text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tirsane/markdown/MarkdownParser.h"
#include "tirsane/markdown/MdParagraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto document = tirsane::markdown::MarkdownParser::Parse(text);
  for (const auto& block : document.Blocks) {
    if (!block) std::abort();
    if (auto* paragraph = dynamic_cast<const tirsane::markdown::MdParagraph*>(block.get())) {
      for (const auto& run : paragraph->Inlines) {
        if (run.Text.empty()) std::abort();
      }
    }
  }
  return 0;
}
