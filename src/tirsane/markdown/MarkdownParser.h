#pragma once

#include <string_view>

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
};

}  // namespace tirsane::markdown
