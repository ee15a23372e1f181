/*
 * Splits source text into lines of classified spans for a given language name. Tokenize normalises
 * line ends and the name, then hands all lines to CSharp or Xml, or each line alone to a lexer for
 * its format or to GenericLine. Plain text gathers in a pending string that must be flushed before
 * the next span is appended, so spans stay in text order. In the C# and generic lexers an unclosed
 * literal turns the rest of its line plain. CSharp carries block comments over lines and repaints
 * one that the text never closes.
 */
#include "tirsane/text/code/CodeLexers.h"

#include <array>
#include <optional>
#include <utility>

#include "tirsane/text/code/CodeScan.h"

namespace tirsane {

namespace {

using namespace code_scan;
using KeywordSet = CodeLexers::KeywordSet;

KeywordSet Words(std::initializer_list<std::string_view> words) {
  return KeywordSet(words.begin(), words.end());
}

bool IsWordStart(std::string_view line, std::size_t pos) {
  return line[pos] == '_' || IsLetterAt(line, pos);
}

bool IsWordPart(std::string_view line, std::size_t pos) {
  return line[pos] == '_' || IsLetterOrDigitAt(line, pos);
}

// Letters count as well, so suffixes and hexadecimal digits stay in the number: "10UL" and "0xFF"
// are one piece each.
bool IsNumberPart(std::string_view line, std::size_t pos) {
  return line[pos] == '.' || IsWordPart(line, pos);
}

// The views point into normalised, so the caller has to keep that string alive and unchanged while
// it uses the lines. Trailing line feeds go, a carriage return goes only before a line feed, and
// even an empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text, std::string& normalised) {
  normalised.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    normalised += text[i];
  }
  while (!normalised.empty() && normalised.back() == '\n') normalised.pop_back();
  std::vector<std::string_view> lines;
  std::string_view rest = normalised;
  for (;;) {
    const auto lf = rest.find('\n');
    if (lf == std::string_view::npos) break;
    lines.push_back(rest.substr(0, lf));
    rest.remove_prefix(lf + 1);
  }
  lines.push_back(rest);
  return lines;
}

// The C# classification of a word, given the spans of its line so far and the offset after it.
CodeKind ClassifyCSharpWord(std::string_view word, const CodeLine& spans, std::string_view line,
                            std::size_t after) {
  // Keywords win over everything else, so "if (" is never taken for a method call.
  if (CodeLexers::CSharpKeywords().contains(word)) return CodeKind::Keyword;
  // Looks back for the nearest word-like span and stops there, stepping over other kinds such as
  // plain text. In "new Foo(" that is the keyword "new", so Foo is a type although a parenthesis
  // follows; in "class A : B" the nearest one for B is the type A, so B stays an identifier.
  for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
    if (it->Kind != CodeKind::Keyword && it->Kind != CodeKind::Type && it->Kind != CodeKind::Identifier)
      continue;
    if (it->Kind == CodeKind::Keyword && CodeLexers::CSharpTypeIntroducers().contains(it->Text)) {
      return CodeKind::Type;
    }
    break;
  }
  while (after < line.size() && line[after] == ' ') ++after;
  if (after < line.size() && line[after] == '(') return CodeKind::Method;
  return CodeKind::Identifier;
}

// Where a C# string literal starts at `pos`: the offset of its double quote, or npos.
std::size_t CSharpStringQuote(std::string_view line, std::size_t pos) {
  auto isPrefix = [](char c) { return c == '$' || c == '@'; };
  if (line[pos] == '"') return pos;
  // A second prefix character may be either one, so $"…", @"…", $@"…" and @$"…" are all found.
  if (!isPrefix(line[pos])) return std::string_view::npos;
  if (pos + 1 < line.size() && line[pos + 1] == '"') return pos + 1;
  if (pos + 2 < line.size() && isPrefix(line[pos + 1]) && line[pos + 2] == '"') return pos + 2;
  return std::string_view::npos;
}

// Lexes one C# line from `start`, appending to `spans`; true when a block comment is left open.
bool LexCSharpLine(std::string_view line, std::size_t start, CodeLine& spans) {
  std::string pending;
  std::size_t i = start;
  while (i < line.size()) {
    const char c = line[i];
    // Comments are tried before strings, and a closed string is consumed whole, so "//" inside
    // quotes starts no comment.
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      Add(spans, pending, CodeKind::Comment, line.substr(i));
      return false;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
      const auto close = line.find("*/", i + 2);
      if (close == std::string_view::npos) {
        Add(spans, pending, CodeKind::Comment, line.substr(i));
        return true;
      }
      Add(spans, pending, CodeKind::Comment, line.substr(i, close + 2 - i));
      i = close + 2;
      continue;
    }
    if (const auto quote = CSharpStringQuote(line, i); quote != std::string_view::npos) {
      // Only the prefix is searched, because an "@" inside the string itself does not make it
      // verbatim.
      const bool verbatim = line.substr(i, quote - i).find('@') != std::string_view::npos;
      const int end = CodeLexers::ScanString(line, quote, verbatim);
      if (end < 0) {
        Add(spans, pending, CodeKind::Plain, line.substr(i));
        // False even though the literal is open: only block comments continue on the next line.
        return false;
      }
      Add(spans, pending, CodeKind::String, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == '\'') {
      const int end = CodeLexers::ScanChar(line, i);
      if (end < 0) {
        Add(spans, pending, CodeKind::Plain, line.substr(i));
        return false;
      }
      Add(spans, pending, CodeKind::String, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (IsDigitAt(line, i)) {
      std::size_t end = i;
      while (end < line.size() && IsNumberPart(line, end)) {
        // A dot belongs to the number only before a digit: "1.5" is one number, while "0..5" and
        // "1.ToString()" stop at the first dot.
        if (line[end] == '.' && !(end + 1 < line.size() && IsDigitAt(line, end + 1))) break;
        end += SizeAt(line, end);
      }
      Add(spans, pending, CodeKind::Number, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (IsWordStart(line, i)) {
      const std::size_t end = RunWhile(line, i, IsWordPart);
      const auto word = line.substr(i, end - i);
      CodeLexers::Flush(spans, pending);
      spans.push_back({ClassifyCSharpWord(word, spans, line, end), std::string(word)});
      i = end;
      continue;
    }
    i = KeepPlain(line, i, pending);
  }
  CodeLexers::Flush(spans, pending);
  return false;
}

// An unclosed block comment at the end of the text was no comment: the line that opened it goes
// plain from its first "/*" on.
CodeLine RepaintOpenComment(const CodeLine& spans, std::string_view line) {
  CodeLine result;
  std::size_t copied = 0;
  for (const auto& span : spans) {
    if (span.Kind == CodeKind::Comment && span.Text.size() >= 2 && span.Text.starts_with("/*")) break;
    result.push_back(span);
    copied += span.Text.size();
  }
  if (copied < line.size()) result.push_back({CodeKind::Plain, std::string(line.substr(copied))});
  return result;
}

}  // namespace

// Gives a pointer into tables that are built on the first call and stay until the program ends, or
// null for a name without a table. The name must be normalised first: "js" finds nothing,
// "javascript" does.
const CodeLexers::KeywordSet* CodeLexers::KeywordsOf(std::string_view language) {
  static const auto tables = [] {
    std::array<std::pair<std::string_view, KeywordSet>, 8> t{{
        {"python",
         Words({"and",  "as",     "assert", "async",  "await",  "break",   "class",    "continue", "def",
                "del",  "elif",   "else",   "except", "False",  "finally", "for",      "from",     "global",
                "if",   "import", "in",     "is",     "lambda", "None",    "nonlocal", "not",      "or",
                "pass", "raise",  "return", "True",   "try",    "while",   "with",     "yield",    "self"})},
        {"typescript",
         Words({"abstract",   "any",       "as",       "async",    "await",      "boolean", "break",
                "case",       "catch",     "class",    "const",    "continue",   "default", "delete",
                "do",         "else",      "enum",     "export",   "extends",    "false",   "finally",
                "for",        "from",      "function", "if",       "implements", "import",  "in",
                "instanceof", "interface", "let",      "new",      "null",       "number",  "of",
                "private",    "protected", "public",   "readonly", "return",     "static",  "string",
                "super",      "switch",    "this",     "throw",    "true",       "try",     "type",
                "typeof",     "undefined", "var",      "void",     "while",      "yield"})},
        {"javascript", Words({"async",    "await",      "break",  "case", "catch",    "class",  "const",
                              "continue", "default",    "delete", "do",   "else",     "export", "extends",
                              "false",    "finally",    "for",    "from", "function", "if",     "import",
                              "in",       "instanceof", "let",    "new",  "null",     "of",     "return",
                              "static",   "super",      "switch", "this", "throw",    "true",   "try",
                              "typeof",   "undefined",  "var",    "void", "while",    "yield"})},
        {"go", Words({"break",  "case",        "chan",      "const",  "continue", "default", "defer",
                      "else",   "fallthrough", "false",     "for",    "func",     "go",      "goto",
                      "if",     "import",      "interface", "map",    "nil",      "package", "range",
                      "return", "select",      "struct",    "switch", "true",     "type",    "var"})},
        {"java",
         Words({"abstract",  "boolean", "break", "byte",   "case",    "catch",      "char",      "class",
                "continue",  "default", "do",    "double", "else",    "enum",       "extends",   "false",
                "final",     "finally", "float", "for",    "if",      "implements", "import",    "int",
                "interface", "long",    "new",   "null",   "package", "private",    "protected", "public",
                "record",    "return",  "short", "static", "super",   "switch",     "this",      "throw",
                "throws",    "true",    "try",   "var",    "void",    "while"})},
        {"sql",
         Words({"ALTER",  "AND",    "AS",       "ASC",   "BEGIN",  "BETWEEN", "BY",     "CASE",   "CREATE",
                "DELETE", "DESC",   "DISTINCT", "DROP",  "ELSE",   "END",     "EXISTS", "FROM",   "GROUP",
                "HAVING", "IN",     "INDEX",    "INNER", "INSERT", "INTO",    "IS",     "JOIN",   "LEFT",
                "LIKE",   "LIMIT",  "NOT",      "NULL",  "ON",     "OR",      "ORDER",  "OUTER",  "PRIMARY",
                "RIGHT",  "SELECT", "SET",      "TABLE", "THEN",   "UNION",   "UPDATE", "VALUES", "WHEN",
                "WHERE",  "select", "from",     "where", "insert", "update",  "delete", "join",   "on",
                "and",    "or",     "not",      "null",  "as",     "order",   "by"})},
        {"powershell",
         Words({"begin",  "break",   "catch", "class",   "continue", "do",    "else", "elseif", "end",
                "enum",   "finally", "for",   "foreach", "function", "if",    "in",   "param",  "process",
                "return", "switch",  "throw", "try",     "until",    "using", "while"})},
        {"rust", Words({"as",   "async",  "await",  "break", "const",  "continue", "crate", "dyn",
                        "else", "enum",   "extern", "false", "fn",     "for",      "if",    "impl",
                        "in",   "let",    "loop",   "match", "mod",    "move",     "mut",   "pub",
                        "ref",  "return", "self",   "Self",  "static", "struct",   "super", "trait",
                        "true", "type",   "unsafe", "use",   "where",  "while"})},
    }};
    return t;
  }();
  for (const auto& [name, set] : tables) {
    if (name == language) return &set;
  }
  return nullptr;
}

// Words that C# treats as keywords only in some places, such as "value", "get" and "record", are
// listed too and are marked as keywords wherever they stand.
const CodeLexers::KeywordSet& CodeLexers::CSharpKeywords() {
  static const KeywordSet set = Words(
      {"abstract", "as",       "async",      "await",    "base",      "bool",    "break",     "byte",
       "case",     "catch",    "char",       "checked",  "class",     "const",   "continue",  "decimal",
       "default",  "delegate", "do",         "double",   "else",      "enum",    "event",     "explicit",
       "extern",   "false",    "finally",    "fixed",    "float",     "for",     "foreach",   "get",
       "goto",     "if",       "implicit",   "in",       "init",      "int",     "interface", "internal",
       "is",       "lock",     "long",       "nameof",   "namespace", "new",     "null",      "object",
       "operator", "out",      "override",   "params",   "partial",   "private", "protected", "public",
       "readonly", "record",   "ref",        "required", "return",    "sbyte",   "sealed",    "set",
       "short",    "sizeof",   "stackalloc", "static",   "string",    "struct",  "switch",    "this",
       "throw",    "true",     "try",        "typeof",   "uint",      "ulong",   "unchecked", "unsafe",
       "ushort",   "using",    "value",      "var",      "virtual",   "void",    "volatile",  "when",
       "where",    "while",    "yield"});
  return set;
}

const CodeLexers::KeywordSet& CodeLexers::CSharpTypeIntroducers() {
  // Each of these must also be in CSharpKeywords, because a word is compared with this set only
  // after it was marked as a keyword.
  static const KeywordSet set = Words({"new", "class", "struct", "interface", "enum", "record", "is", "as"});
  return set;
}

// Trimming and lower-casing come before the alias lookup, so the aliases are listed in lower case
// only: " PS1 " becomes "ps1" and then "powershell". A name without an alias comes back in its
// trimmed lower-case form, even if no lexer knows it.
std::string CodeLexers::Normalize(std::string_view language) {
  std::string name = base::ToLowerInvariant(base::Trim(language));
  static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
      {"cs", "csharp"},     {"c#", "csharp"},     {"js", "javascript"},  {"ts", "typescript"},
      {"py", "python"},     {"ps", "powershell"}, {"ps1", "powershell"}, {"pwsh", "powershell"},
      {"rs", "rust"},       {"sh", "shell"},      {"bash", "shell"},     {"zsh", "shell"},
      {"console", "shell"}, {"yml", "yaml"},
  };
  for (const auto& [alias, canonical] : kAliases) {
    if (name == alias) return std::string(canonical);
  }
  return name;
}

std::string CodeLexers::DisplayName(std::string_view language) {
  std::string name = Normalize(language);
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"csharp", "C#"},
      {"javascript", "JavaScript"},
      {"typescript", "TypeScript"},
      {"python", "Python"},
      {"powershell", "PowerShell"},
      {"rust", "Rust"},
      {"shell", "Shell"},
      {"java", "Java"},
      {"go", "Go"},
      {"json", "JSON"},
      {"yaml", "YAML"},
      {"sql", "SQL"},
      {"xml", "XML"},
      {"", "text"},
  };
  for (const auto& [canonical, display] : kNames) {
    if (name == canonical) return std::string(display);
  }
  // A name missing from the table is shown in its normalised form, so "Kotlin" comes out as
  // "kotlin".
  return name;
}

CodeLines CodeLexers::Tokenize(std::string_view language, std::string_view text) {
  std::string normalised;
  const auto lines = SplitLines(text, normalised);
  const std::string name = Normalize(language);
  // C# needs the whole list of lines, as a block comment may run over several of them.
  if (name == "csharp") return CSharp(lines);
  if (name == "xml") return Xml(lines);
  CodeLines result;
  result.reserve(lines.size());
  CodeLine (*perLine)(std::string_view) = nullptr;
  if (name == "json") perLine = JsonLine;
  if (name == "yaml") perLine = YamlLine;
  if (name == "shell") perLine = ShellLine;
  // A language that has neither its own lexer nor a table gives null here, which GenericLine takes
  // as a sign to mark only comments and strings.
  const KeywordSet* keywords = perLine ? nullptr : KeywordsOf(name);
  for (const auto line : lines) result.push_back(perLine ? perLine(line) : GenericLine(line, keywords));
  return result;
}

CodeLine CodeLexers::GenericLine(std::string_view line, const KeywordSet* keywords) {
  CodeLine spans;
  std::string pending;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    // Two dashes count only at the line's start or after a space, so "i--" stays code while "x --
    // note" ends in a comment.
    const bool dashComment = c == '-' && next == '-' && (i == 0 || line[i - 1] == ' ');
    if ((c == '/' && next == '/') || c == '#' || dashComment) {
      Add(spans, pending, CodeKind::Comment, line.substr(i));
      return spans;
    }
    if (c == '/' && next == '*') {
      const auto close = line.find("*/", i + 2);
      // An unclosed block comment runs to the end of this line only; the next line is lexed
      // afresh.
      const std::size_t end = close == std::string_view::npos ? line.size() : close + 2;
      Add(spans, pending, CodeKind::Comment, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == '"' || c == '\'' || c == '`') {
      std::size_t j = i + 1;
      bool closed = false;
      while (j < line.size()) {
        // The character after a backslash is skipped, so an escaped quote does not end the string;
        // a backslash at the very end leaves it unclosed.
        if (line[j] == '\\') {
          j += 1;
          if (j < line.size()) j += SizeAt(line, j);
          continue;
        }
        if (line[j] == c) {
          closed = true;
          break;
        }
        j += SizeAt(line, j);
      }
      // A lone mark, such as the apostrophe in "don't stop", leaves the rest of the line plain.
      if (!closed) {
        Add(spans, pending, CodeKind::Plain, line.substr(i));
        return spans;
      }
      Add(spans, pending, CodeKind::String, line.substr(i, j + 1 - i));
      i = j + 1;
      continue;
    }
    // Without a keyword set digits stay plain, as words do below.
    if (keywords && IsDigitAt(line, i)) {
      const std::size_t end = RunWhile(line, i, IsNumberPart);
      Add(spans, pending, CodeKind::Number, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (IsWordStart(line, i)) {
      const std::size_t end = RunWhile(line, i, IsWordPart);
      const auto word = line.substr(i, end - i);
      if (!keywords) {
        pending.append(word);
      } else if (keywords->contains(word)) {
        Add(spans, pending, CodeKind::Keyword, word);
      } else {
        // The parenthesis must follow at once: "f(x)" is a method, "f (x)" an identifier, unlike
        // in the C# lexer, which skips spaces.
        const bool call = end < line.size() && line[end] == '(';
        Add(spans, pending, call ? CodeKind::Method : CodeKind::Identifier, word);
      }
      i = end;
      continue;
    }
    i = KeepPlain(line, i, pending);
  }
  Flush(spans, pending);
  return spans;
}

CodeLines CodeLexers::CSharp(const std::vector<std::string_view>& lines) {
  CodeLines result(lines.size());
  // The line that opened the comment still open at this point, or nothing outside a comment.
  std::optional<std::size_t> openLine;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto line = lines[n];
    auto& spans = result[n];
    if (!openLine) {
      if (LexCSharpLine(line, 0, spans)) openLine = n;
      continue;
    }
    const auto close = line.find("*/");
    if (close == std::string_view::npos) {
      spans.push_back({CodeKind::Comment, std::string(line)});
      continue;
    }
    spans.push_back({CodeKind::Comment, std::string(line.substr(0, close + 2))});
    // The rest of the line is ordinary code again and may open another comment, which then makes
    // this line the one to repaint.
    openLine = LexCSharpLine(line, close + 2, spans) ? std::optional(n) : std::nullopt;
  }
  if (openLine) {
    result[*openLine] = RepaintOpenComment(result[*openLine], lines[*openLine]);
    for (std::size_t n = *openLine + 1; n < lines.size(); ++n) {
      result[n] = {CodeSpan{CodeKind::Plain, std::string(lines[n])}};
    }
  }
  return result;
}

// Gives the offset just after the closing quote, or -1 when the line ends first. In a verbatim
// string a doubled quote is text and a backslash is ordinary: @"a""b" has its opening quote at 1,
// skips the pair at 3 and 4, and returns 7.
int CodeLexers::ScanString(std::string_view line, std::size_t quote, bool verbatim) {
  std::size_t i = quote + 1;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '"') {
      if (verbatim && i + 1 < line.size() && line[i + 1] == '"') {
        i += 2;
        continue;
      }
      return static_cast<int>(i + 1);
    }
    if (c == '\\' && !verbatim) {
      i += 1;
      if (i < line.size()) i += SizeAt(line, i);
      continue;
    }
    i += SizeAt(line, i);
  }
  return -1;
}

int CodeLexers::ScanChar(std::string_view line, std::size_t apostrophe) {
  // Counted in UTF-16 units, so a character outside the basic plane takes two of the seven.
  std::size_t i = apostrophe + 1;
  int looked = 1;
  while (i < line.size() && looked <= 7) {
    const auto ch = At(line, i);
    // Skips the escaped character together with its backslash, so that '\'' ends at the last
    // apostrophe.
    if (ch.Value == '\\') {
      i += 1;
      looked += 1;
      if (i < line.size()) {
        const auto escaped = At(line, i);
        i += escaped.Size;
        looked += escaped.Value >= 0x10000 ? 2 : 1;
      }
      continue;
    }
    if (ch.Value == '\'') return static_cast<int>(i + 1);
    i += ch.Size;
    looked += ch.Value >= 0x10000 ? 2 : 1;
  }
  return -1;
}

// Gives the offset of the first c outside quotes, or -1. Looking for a colon in "a:b": 1, the one
// at 2 is inside the quotes and the result is 5. A quote of the other kind inside a quoted part is
// ordinary text, a backslash has no special meaning, and an unclosed quote hides the rest of the
// line.
int CodeLexers::IndexOfUnquoted(std::string_view line, char c) {
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '"' || ch == '\'') {
      quote = ch;
    } else if (ch == c) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void CodeLexers::Flush(CodeLine& spans, std::string& pending) {
  if (pending.empty()) return;
  spans.push_back({CodeKind::Plain, std::move(pending)});
  // A moved-from string has no guaranteed content, so it is emptied before it is used again.
  pending.clear();
}

}  // namespace tirsane
