#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/EnumText.h"

namespace tirsane {

// What a coloured run of a code line is; the code view maps each kind to one fixed colour.
QX_ENUM(CodeKind, int, Plain = 0, Comment = 1, Keyword = 2, Type = 3, Method = 4, String = 5, Number = 6,
        Identifier = 7)

std::string_view ToString(CodeKind kind);

// One coloured run of a line: its kind and its UTF-8 text.
struct CodeSpan {
  CodeKind Kind = CodeKind::Plain;
  std::string Text;

  bool operator==(const CodeSpan&) const = default;
  std::string ToString() const;
};

// The lexers' result: one span list per line, in line order.
using CodeLine = std::vector<CodeSpan>;
using CodeLines = std::vector<CodeLine>;

}  // namespace tirsane
