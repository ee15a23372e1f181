// Colours arbitrary bytes in every language: each line's spans must give the line back, and no span
// may be empty except the one span of an empty line inside a carried comment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tirsane/text/code/CodeLexers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* kLanguages[] = {"",     "csharp", "python", "typescript", "javascript",
                                     "go",   "java",   "sql",    "powershell", "rust",
                                     "json", "xml",    "yaml",   "shell"};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The lines as the lexers split them.
  std::string normalised;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    normalised += text[i];
  }
  while (!normalised.empty() && normalised.back() == '\n') normalised.pop_back();
  for (const char* language : kLanguages) {
    const auto lines = tirsane::CodeLexers::Tokenize(language, text);
    std::string joined;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (n > 0) joined += '\n';
      const auto& line = lines[n];
      for (const auto& span : line) {
        if (span.Text.empty() && line.size() > 1) std::abort();
        joined += span.Text;
      }
      if (line.size() == 1 && line[0].Text.empty() && line[0].Kind == tirsane::CodeKind::Plain &&
          std::string_view(language) != "csharp") {
        std::abort();  // only a carried comment makes an empty span
      }
    }
    if (joined != normalised) std::abort();
  }
  return 0;
}
