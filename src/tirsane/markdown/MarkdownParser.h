#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tirsane/markdown/MdDocument.h"

namespace tirsane::markdown {

// Turns Markdown text into blocks of styled runs. The grammar is a small line-oriented subset with its
// own tie-breaks: ATX headings, backtick fences, quotes, bullet and ordered lists, pipe tables, rules,
// paragraphs; no setext headings, indented code, HTML, entities or reference links.
//
// Never fails: every text gives a document. The text may come from a model and is parsed again at
// every streamed delta, so parsing stays linear and quotes, list items, emphasis and link labels nest
// at most 32 deep (deeper markers stay text). Pure: any thread may call it.
class MarkdownParser {
 public:
  static constexpr int kMaxBlockDepth = 32;

  static MdDocument Parse(std::string_view text);
  // Parse of the lines from `from` on, which must start a line of a text without carriage returns: the
  // blocks the whole text's parse would give from there, as no block looks back. `ends` receives, for
  // each top-level block, where the line after it starts (past the text's end for the last line), so
  // a caller holding this parse can keep the blocks a later change of the text does not reach.
  static MdDocument ParseFrom(std::string_view text, std::size_t from, std::vector<std::size_t>& ends);
};

}  // namespace tirsane::markdown
