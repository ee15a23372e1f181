/*
 * Splits JSON, XML, YAML and shell text into coloured spans by scanning each line from left to
 * right. The JSON, XML and shell scans gather uncoloured characters in a pending string, which
 * must be flushed before a coloured span goes in, because the spans have to stay in text order.
 * The YAML scan instead cuts a line at offsets into prefix, key, separator, value and comment. All
 * state lives in locals, and only the XML scan carries any of it to the next line.
 */
#include <string>

#include "base/FloatParse.h"
#include "base/Text.h"
#include "tirsane/text/code/CodeLexers.h"
#include "tirsane/text/code/CodeScan.h"

// The lexers for data and command lines: JSON, XML, YAML and shell.
namespace tirsane {

namespace {

using namespace code_scan;

// Accepts the colon so that a prefixed name such as xml:lang stays one span.
bool IsXmlNamePart(std::string_view line, std::size_t pos) {
  const char c = line[pos];
  return c == '-' || c == '.' || c == ':' || c == '_' || IsLetterOrDigitAt(line, pos);
}

// Tests characters, not their order: -12.5e+3 becomes one number, and so does 1-2.
bool IsJsonNumberPart(std::string_view line, std::size_t pos) {
  const char c = line[pos];
  return c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || IsDigitAt(line, pos);
}

}  // namespace

// Each branch moves i forward by at least one character, which is what ends the loop. An empty
// line gives an empty list.
CodeLine CodeLexers::JsonLine(std::string_view line) {
  CodeLine spans;
  std::string pending;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '"') {
      const int end = ScanString(line, i, false);
      if (end < 0) {
        // Add flushes the pending text first, so returning here loses nothing.
        Add(spans, pending, CodeKind::Plain, line.substr(i));
        return spans;
      }
      // A string is a key when a colon follows with only spaces between. In "a" : 1 the string
      // ends at offset 3 and the colon sits at 4, so the quoted text becomes an Identifier. The
      // space stays outside that span, since scanning resumes at end.
      std::size_t after = static_cast<std::size_t>(end);
      while (after < line.size() && line[after] == ' ') ++after;
      const bool key = after < line.size() && line[after] == ':';
      Add(spans, pending, key ? CodeKind::Identifier : CodeKind::String, line.substr(i, end - i));
      i = static_cast<std::size_t>(end);
      continue;
    }
    if (IsDigitAt(line, i) || (c == '-' && i + 1 < line.size() && IsDigitAt(line, i + 1))) {
      // The first character needs no test of its own: it is a digit, or a minus with a digit
      // behind it.
      const std::size_t end = RunWhile(line, i + SizeAt(line, i), IsJsonNumberPart);
      Add(spans, pending, CodeKind::Number, line.substr(i, end - i));
      i = end;
      continue;
    }
    if (IsLetterAt(line, i)) {
      const std::size_t end = RunWhile(line, i, IsLetterAt);
      const auto word = line.substr(i, end - i);
      const bool literal = word == "true" || word == "false" || word == "null";
      Add(spans, pending, literal ? CodeKind::Keyword : CodeKind::Plain, word);
      i = end;
      continue;
    }
    i = KeepPlain(line, i, pending);
  }
  Flush(spans, pending);
  return spans;
}

CodeLines CodeLexers::Xml(const std::vector<std::string_view>& lines) {
  CodeLines result;
  result.reserve(lines.size());
  bool commentOpen = false;
  for (const auto line : lines) {
    CodeLine spans;
    std::string pending;
    std::size_t i = 0;
    if (commentOpen) {
      const auto close = line.find("-->");
      if (close == std::string_view::npos) {
        result.push_back({CodeSpan{CodeKind::Comment, std::string(line)}});
        continue;
      }
      spans.push_back({CodeKind::Comment, std::string(line.substr(0, close + 3))});
      commentOpen = false;
      // Scanning goes on behind the close, so markup after the comment on the same line is still
      // coloured.
      i = close + 3;
    }
    bool inTag = false;
    while (i < line.size()) {
      const char c = line[i];
      // Must come before the test for '<', which would take the comment's opening for a tag.
      if (!inTag && line.substr(i).starts_with("<!--")) {
        // Starting at i + 4 keeps the dashes of the opening from counting as part of the close.
        const auto close = line.find("-->", i + 4);
        if (close == std::string_view::npos) {
          Add(spans, pending, CodeKind::Comment, line.substr(i));
          commentOpen = true;
          i = line.size();
          break;
        }
        Add(spans, pending, CodeKind::Comment, line.substr(i, close + 3 - i));
        i = close + 3;
        continue;
      }
      if (c == '<') {
        pending += '<';
        ++i;
        if (i < line.size() && line[i] == '/') {
          pending += '/';
          ++i;
        }
        const std::size_t end = RunWhile(line, i, IsXmlNamePart);
        // The run is empty when no name follows, as in <?xml, and an empty span must not be added.
        if (end > i) Add(spans, pending, CodeKind::Keyword, line.substr(i, end - i));
        i = end;
        inTag = true;
        continue;
      }
      if (c == '>') {
        inTag = false;
        pending += '>';
        ++i;
        continue;
      }
      // Taking the whole quoted value at once keeps a '>' inside it from ending the tag.
      if (inTag && c == '"') {
        const int end = ScanString(line, i, false);
        if (end < 0) {
          Add(spans, pending, CodeKind::Plain, line.substr(i));
          i = line.size();
          break;
        }
        Add(spans, pending, CodeKind::String, line.substr(i, end - i));
        i = static_cast<std::size_t>(end);
        continue;
      }
      if (inTag && IsLetterAt(line, i)) {
        const std::size_t end = RunWhile(line, i, IsXmlNamePart);
        Add(spans, pending, CodeKind::Identifier, line.substr(i, end - i));
        i = end;
        continue;
      }
      i = KeepPlain(line, i, pending);
    }
    Flush(spans, pending);
    result.push_back(std::move(spans));
  }
  return result;
}

// The literals are compared exactly, so true is a Keyword but True is a String.
CodeKind CodeLexers::YamlScalar(std::string_view text) {
  if (text == "true" || text == "false" || text == "null" || text == "~") return CodeKind::Keyword;
  if (base::ParseInvariantDouble(text)) return CodeKind::Number;
  return CodeKind::String;
}

// For "- port: 80" prefixEnd is 2, colon 6 and valueStart 8, which gives Plain "- ", Identifier
// "port", Plain ": " and Number "80".
CodeLine CodeLexers::YamlLine(std::string_view line) {
  const int hash = IndexOfUnquoted(line, '#');
  if (hash == 0) return {CodeSpan{CodeKind::Comment, std::string(line)}};
  const auto code = hash < 0 ? line : line.substr(0, hash);
  CodeLine spans;
  std::size_t prefixEnd = 0;
  while (prefixEnd < code.size() && (code[prefixEnd] == ' ' || code[prefixEnd] == '-')) ++prefixEnd;
  const auto prefix = code.substr(0, prefixEnd);
  const auto colon = code.find(':', prefixEnd);
  // Without a colon, or without key text before it, everything after the prefix is one scalar.
  if (colon == std::string_view::npos || colon == prefixEnd) {
    if (code.size() > prefixEnd) {
      if (!prefix.empty()) spans.push_back({CodeKind::Plain, std::string(prefix)});
      const auto rest = code.substr(prefixEnd);
      spans.push_back({YamlScalar(rest), std::string(rest)});
    } else if (!code.empty()) {
      // Only spaces and dashes here, such as the indentation before a comment.
      spans.push_back({CodeKind::Plain, std::string(code)});
    }
  } else {
    if (!prefix.empty()) spans.push_back({CodeKind::Plain, std::string(prefix)});
    spans.push_back({CodeKind::Identifier, std::string(code.substr(prefixEnd, colon - prefixEnd))});
    std::size_t valueStart = colon + 1;
    while (valueStart < code.size() && code[valueStart] == ' ') ++valueStart;
    spans.push_back({CodeKind::Plain, std::string(code.substr(colon, valueStart - colon))});
    if (valueStart < code.size()) {
      const auto value = code.substr(valueStart);
      spans.push_back({YamlScalar(value), std::string(value)});
    }
  }
  if (hash > 0) spans.push_back({CodeKind::Comment, std::string(line.substr(hash))});
  return spans;
}

// In git commit -m "a b" src/x.c the spans are Method for git, Identifier for -m and String for
// both the quoted text and the path; commit stays in the plain text.
CodeLine CodeLexers::ShellLine(std::string_view line) {
  const int hash = IndexOfUnquoted(line, '#');
  // An indented comment keeps its leading blanks inside the one Comment span.
  if (hash == 0 || (hash > 0 && base::IsBlank(line.substr(0, hash)))) {
    return {CodeSpan{CodeKind::Comment, std::string(line)}};
  }
  const auto code = hash < 0 ? line : line.substr(0, hash);
  CodeLine spans;
  std::string pending;
  bool commandSeen = false;
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    if (c == ' ') {
      pending += ' ';
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      const auto close = code.find(c, i + 1);
      if (close == std::string_view::npos) {
        Add(spans, pending, CodeKind::Plain, code.substr(i));
        i = code.size();
        break;
      }
      Add(spans, pending, CodeKind::String, code.substr(i, close + 1 - i));
      i = close + 1;
      continue;
    }
    auto end = code.find(' ', i);
    if (end == std::string_view::npos) end = code.size();
    const auto word = code.substr(i, end - i);
    // The order of these tests decides the colour: --out=/tmp is an Identifier because the dash is
    // tested before the slash and the equals sign.
    if (!commandSeen) {
      Add(spans, pending, CodeKind::Method, word);
      commandSeen = true;
    } else if (word.starts_with('-')) {
      Add(spans, pending, CodeKind::Identifier, word);
    } else if (word.find_first_of("/=") != std::string_view::npos) {
      Add(spans, pending, CodeKind::String, word);
    } else {
      pending.append(word);
    }
    i = end;
  }
  // Has to run before the comment is appended, or the last plain words would land behind it.
  Flush(spans, pending);
  if (hash > 0) spans.push_back({CodeKind::Comment, std::string(line.substr(hash))});
  return spans;
}

}  // namespace tirsane
