#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "tirsane/text/code/CodeSpan.h"

namespace tirsane {

// Shallow syntax colouring, one line at a time: comments, strings, numbers, keywords, type names,
// calls and other identifiers. No grammar; only the C# and XML lexers remember an open comment
// from one line to the next. Pure functions over read-only tables: any thread may call them.
//
// Every lexer keeps two promises: a line's span texts concatenated give back the line, and no span
// is empty except the single span of an empty line inside a carried comment.
class CodeLexers {
 public:
  using KeywordSet = std::unordered_set<std::string_view>;

  // The lines of `text` coloured for `language` (any name; unknown and empty names colour only
  // comments and strings).
  static CodeLines Tokenize(std::string_view language, std::string_view text);
  // The label shown for a language name ("yml" → "YAML", "" → "text").
  static std::string DisplayName(std::string_view language);
  // Trimmed, lower-cased, aliases mapped ("  C# " → "csharp").
  static std::string Normalize(std::string_view language);

  // The data and command-line lexers.
  static CodeLine JsonLine(std::string_view line);
  static CodeLines Xml(const std::vector<std::string_view>& lines);
  static CodeLine YamlLine(std::string_view line);
  static CodeKind YamlScalar(std::string_view text);
  static CodeLine ShellLine(std::string_view line);

  // The keyword-table lexer; without a set only comments and strings are coloured.
  static CodeLine GenericLine(std::string_view line, const KeywordSet* keywords);
  static CodeLines CSharp(const std::vector<std::string_view>& lines);

  // The keyword set of a canonical language name, or null (C# has its own lexer).
  static const KeywordSet* KeywordsOf(std::string_view language);
  static const KeywordSet& CSharpKeywords();
  static const KeywordSet& CSharpTypeIntroducers();

  // Shared scanners. Positions are byte offsets into the UTF-8 line; -1 means not found.
  // The end of a double-quoted string opened at `quote` (the offset after its closing quote).
  static int ScanString(std::string_view line, std::size_t quote, bool verbatim);
  // The end of a character literal opened at `apostrophe`; gives up after seven characters.
  static int ScanChar(std::string_view line, std::size_t apostrophe);
  // The first `c` outside a quoted stretch ('…' or "…", no escapes).
  static int IndexOfUnquoted(std::string_view line, char c);
  // Moves pending plain text, if any, into a span of its own.
  static void Flush(CodeLine& spans, std::string& pending);
};

}  // namespace tirsane
