#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirsane/text/code/CodeLexers.h"

namespace tirsane {
namespace {

using K = CodeKind;

struct LineCase {
  const char* language;
  std::string line;
  CodeLine spans;
};

std::string Show(const CodeLine& line) {
  std::string out;
  for (const auto& span : line) out += span.ToString() + "\n";
  return out;
}

// Every span example of the lexers, one line each: kinds and texts exactly.
const LineCase kLines[] = {
    {"sql",
     "SELECT x FROM t -- note",
     {{K::Keyword, "SELECT"},
      {K::Plain, " "},
      {K::Identifier, "x"},
      {K::Plain, " "},
      {K::Keyword, "FROM"},
      {K::Plain, " "},
      {K::Identifier, "t"},
      {K::Plain, " "},
      {K::Comment, "-- note"}}},
    {"sql", "a--b", {{K::Identifier, "a"}, {K::Plain, "--"}, {K::Identifier, "b"}}},
    {"sql", "select Select", {{K::Keyword, "select"}, {K::Plain, " "}, {K::Identifier, "Select"}}},
    {"sql", "\t-- tab", {{K::Plain, "\t-- "}, {K::Identifier, "tab"}}},
    {"python",
     "print('hi') # x",
     {{K::Method, "print"}, {K::Plain, "("}, {K::String, "'hi'"}, {K::Plain, ") "}, {K::Comment, "# x"}}},
    {"kotlin",
     "x = 's' // c",
     {{K::Plain, "x = "}, {K::String, "'s'"}, {K::Plain, " "}, {K::Comment, "// c"}}},
    {"", "count(3)", {{K::Plain, "count(3)"}}},
    {"javascript", "say('abc", {{K::Method, "say"}, {K::Plain, "("}, {K::Plain, "'abc"}}},
    {"go",
     "a /* b */ c /* d",
     {{K::Identifier, "a"},
      {K::Plain, " "},
      {K::Comment, "/* b */"},
      {K::Plain, " "},
      {K::Identifier, "c"},
      {K::Plain, " "},
      {K::Comment, "/* d"}}},
    {"rust",
     "let v = 0x1F_u8;",
     {{K::Keyword, "let"},
      {K::Plain, " "},
      {K::Identifier, "v"},
      {K::Plain, " = "},
      {K::Number, "0x1F_u8"},
      {K::Plain, ";"}}},
    {"typescript",
     "f(`a\\`b`)",
     {{K::Method, "f"}, {K::Plain, "("}, {K::String, "`a\\`b`"}, {K::Plain, ")"}}},
    {"python", "\u00e9t\u00e9 = 1", {{K::Identifier, "\u00e9t\u00e9"}, {K::Plain, " = "}, {K::Number, "1"}}},
    {"csharp",
     "var o = new Order(1);",
     {{K::Keyword, "var"},
      {K::Plain, " "},
      {K::Identifier, "o"},
      {K::Plain, " = "},
      {K::Keyword, "new"},
      {K::Plain, " "},
      {K::Type, "Order"},
      {K::Plain, "("},
      {K::Number, "1"},
      {K::Plain, ");"}}},
    {"cs", "Save (x)", {{K::Method, "Save"}, {K::Plain, " ("}, {K::Identifier, "x"}, {K::Plain, ")"}}},
    {"c#", "10.ToString()", {{K::Number, "10"}, {K::Plain, "."}, {K::Method, "ToString"}, {K::Plain, "()"}}},
    {"csharp", "10.5f", {{K::Number, "10.5f"}}},
    {"csharp", "@\"a\\b\"\"c\"", {{K::String, "@\"a\\b\"\"c\""}}},
    {"csharp",
     "$@\"x{y}\" + $$\"z\"",
     {{K::String, "$@\"x{y}\""}, {K::Plain, " + "}, {K::String, "$$\"z\""}}},
    {"csharp",
     "c = '\\n';",
     {{K::Identifier, "c"}, {K::Plain, " = "}, {K::String, "'\\n'"}, {K::Plain, ";"}}},
    {"csharp", "'\\u0041'", {{K::String, "'\\u0041'"}}},
    {"csharp", "'\\U00000041'", {{K::Plain, "'\\U00000041'"}}},
    {"csharp",
     "x is Foo y",
     {{K::Identifier, "x"},
      {K::Plain, " "},
      {K::Keyword, "is"},
      {K::Plain, " "},
      {K::Type, "Foo"},
      {K::Plain, " "},
      {K::Identifier, "y"}}},
    {"csharp", "s = \"open", {{K::Identifier, "s"}, {K::Plain, " = "}, {K::Plain, "\"open"}}},
    {"json",
     "  \"id\": 12,",
     {{K::Plain, "  "}, {K::Identifier, "\"id\""}, {K::Plain, ": "}, {K::Number, "12"}, {K::Plain, ","}}},
    {"json",
     "\"v\" , -0.5e-3 true nul",
     {{K::String, "\"v\""},
      {K::Plain, " , "},
      {K::Number, "-0.5e-3"},
      {K::Plain, " "},
      {K::Keyword, "true"},
      {K::Plain, " "},
      {K::Plain, "nul"}}},
    {"json", "\"a\" : \"b", {{K::Identifier, "\"a\""}, {K::Plain, " : "}, {K::Plain, "\"b"}}},
    {"xml",
     "<a href=\"x\"/>",
     {{K::Plain, "<"},
      {K::Keyword, "a"},
      {K::Plain, " "},
      {K::Identifier, "href"},
      {K::Plain, "="},
      {K::String, "\"x\""},
      {K::Plain, "/>"}}},
    {"xml", "</item>", {{K::Plain, "</"}, {K::Keyword, "item"}, {K::Plain, ">"}}},
    {"xml",
     "a <!-- c --> <b x='1'>",
     {{K::Plain, "a "},
      {K::Comment, "<!-- c -->"},
      {K::Plain, " <"},
      {K::Keyword, "b"},
      {K::Plain, " "},
      {K::Identifier, "x"},
      {K::Plain, "='1'>"}}},
    {"yaml",
     "  - name: web # main",
     {{K::Plain, "  - "},
      {K::Identifier, "name"},
      {K::Plain, ": "},
      {K::String, "web "},
      {K::Comment, "# main"}}},
    {"yml", "port: 8080", {{K::Identifier, "port"}, {K::Plain, ": "}, {K::Number, "8080"}}},
    {"yaml",
     "debug: true # x",
     {{K::Identifier, "debug"}, {K::Plain, ": "}, {K::String, "true "}, {K::Comment, "# x"}}},
    {"yaml", "on: true", {{K::Identifier, "on"}, {K::Plain, ": "}, {K::Keyword, "true"}}},
    {"yaml", "- item", {{K::Plain, "- "}, {K::String, "item"}}},
    {"yaml", "# note", {{K::Comment, "# note"}}},
    {"yaml", "key:", {{K::Identifier, "key"}, {K::Plain, ":"}}},
    {"yaml", "  -  ", {{K::Plain, "  -  "}}},
    {"yaml", "n: 1,234.5e1", {{K::Identifier, "n"}, {K::Plain, ": "}, {K::Number, "1,234.5e1"}}},
    {"shell",
     "git commit -m 'fix' > out/log.txt",
     {{K::Method, "git"},
      {K::Plain, " commit "},
      {K::Identifier, "-m"},
      {K::Plain, " "},
      {K::String, "'fix'"},
      {K::Plain, " > "},
      {K::String, "out/log.txt"}}},
    {"bash", "   # only", {{K::Comment, "   # only"}}},
    {"sh", "ls # list", {{K::Method, "ls"}, {K::Plain, " "}, {K::Comment, "# list"}}},
    {"console",
     "a && b X=1 'x # y",
     {{K::Method, "a"}, {K::Plain, " && b "}, {K::String, "X=1"}, {K::Plain, " "}, {K::Plain, "'x # y"}}},
};

TEST(CodeLexersTest, ColoursEachLineExactly) {
  for (const auto& c : kLines) {
    const auto lines = CodeLexers::Tokenize(c.language, c.line);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(Show(lines[0]), Show(c.spans)) << c.language << ": " << c.line;
  }
}

TEST(CodeLexersTest, NamesAndDisplayNames) {
  const std::pair<const char*, const char*> normalize[] = {
      {"  C# ", "csharp"}, {"JS", "javascript"}, {"pwsh", "powershell"}, {"Kotlin", "kotlin"}, {"", ""}};
  for (const auto& [in, out] : normalize) EXPECT_EQ(CodeLexers::Normalize(in), out) << in;
  const std::pair<const char*, const char*> display[] = {{"yml", "YAML"},      {"", "text"},
                                                         {"Kotlin", "kotlin"}, {"cs", "C#"},
                                                         {"console", "Shell"}, {"ts", "TypeScript"}};
  for (const auto& [in, out] : display) EXPECT_EQ(CodeLexers::DisplayName(in), out) << in;
}

TEST(CodeLexersTest, KeywordSetSizes) {
  const std::pair<const char*, std::size_t> sizes[] = {
      {"python", 36}, {"typescript", 55}, {"javascript", 41}, {"go", 28},
      {"java", 46},   {"sql", 61},        {"powershell", 25}, {"rust", 38}};
  for (const auto& [name, size] : sizes) {
    ASSERT_NE(CodeLexers::KeywordsOf(name), nullptr) << name;
    EXPECT_EQ(CodeLexers::KeywordsOf(name)->size(), size) << name;
  }
  const auto* sql = CodeLexers::KeywordsOf("sql");
  const auto upper =
      std::count_if(sql->begin(), sql->end(), [](std::string_view w) { return std::isupper(w[0]); });
  EXPECT_EQ(upper, 46);
  EXPECT_EQ(CodeLexers::CSharpKeywords().size(), 91u);
  EXPECT_EQ(CodeLexers::CSharpTypeIntroducers().size(), 8u);
  EXPECT_EQ(CodeLexers::KeywordsOf("csharp"), nullptr);
}

TEST(CodeLexersTest, SplitsLinesAndCarriesComments) {
  EXPECT_EQ(CodeLexers::Tokenize("", "a\r\nb\n\n"), (CodeLines{{{K::Plain, "a"}}, {{K::Plain, "b"}}}));
  EXPECT_EQ(CodeLexers::Tokenize("python", ""), (CodeLines{{}}));
  EXPECT_EQ(CodeLexers::Tokenize("", "a\rb").size(), 1u);

  // A block comment closed two lines later: the middle line is one comment, the last begins with one.
  EXPECT_EQ(CodeLexers::Tokenize("csharp", "x /* a\nmid\nb */ y"),
            (CodeLines{{{K::Identifier, "x"}, {K::Plain, " "}, {K::Comment, "/* a"}},
                       {{K::Comment, "mid"}},
                       {{K::Comment, "b */"}, {K::Plain, " "}, {K::Identifier, "y"}}}));
  // An empty line inside the comment is the one empty span.
  EXPECT_EQ(CodeLexers::Tokenize("csharp", "/* a\n\n*/")[1], (CodeLine{{K::Comment, ""}}));
  // Never closed: the opening line goes plain from its first "/*", later lines are plain whole.
  EXPECT_EQ(CodeLexers::Tokenize("csharp", "x /* a */ y /* b\nnext\n"),
            (CodeLines{{{K::Identifier, "x"}, {K::Plain, " "}, {K::Plain, "/* a */ y /* b"}},
                       {{K::Plain, "next"}}}));
  EXPECT_EQ(
      CodeLexers::Tokenize("csharp", "a\n/* open\n\nmore"),
      (CodeLines{{{K::Identifier, "a"}}, {{K::Plain, "/* open"}}, {{K::Plain, ""}}, {{K::Plain, "more"}}}));

  EXPECT_EQ(CodeLexers::Tokenize("xml", "<!-- a\nmid\nb --> <c>"),
            (CodeLines{{{K::Comment, "<!-- a"}},
                       {{K::Comment, "mid"}},
                       {{K::Comment, "b -->"}, {K::Plain, " <"}, {K::Keyword, "c"}, {K::Plain, ">"}}}));
}

TEST(CodeLexersTest, YamlScalarsAndScanners) {
  const std::pair<const char*, K> scalars[] = {
      {"true", K::Keyword}, {"~", K::Keyword},  {"null", K::Keyword}, {" 12 ", K::Number},
      {"-1e3", K::Number},  {"NaN", K::Number}, {"1,000", K::Number}, {"True", K::String},
      {"0x10", K::String},  {",5", K::String},  {"1.2.3", K::String}, {"", K::String}};
  for (const auto& [text, kind] : scalars) EXPECT_EQ(CodeLexers::YamlScalar(text), kind) << text;

  EXPECT_EQ(CodeLexers::IndexOfUnquoted("a '#' \"#\" #", '#'), 10);
  EXPECT_EQ(CodeLexers::IndexOfUnquoted("'#", '#'), -1);
  EXPECT_EQ(CodeLexers::ScanString("\"a\\\"b\" c", 0, false), 6);
  EXPECT_EQ(CodeLexers::ScanString("@\"a\"\"b\"", 1, true), 7);
  EXPECT_EQ(CodeLexers::ScanString("\"abc", 0, false), -1);
  EXPECT_EQ(CodeLexers::ScanChar("'abcdefgh'", 0), -1);
  EXPECT_EQ(CodeLexers::ScanChar("'abcdef'", 0), 8);
}

// Arbitrary text in every language: the spans give back each line and none is empty (save the one
// allowed case), so the fuzz target's invariant holds on a hand-picked mix too.
TEST(CodeLexersTest, SpansConcatenateToTheLine) {
  const char* languages[] = {"", "csharp", "sql", "python", "json", "xml", "yaml", "shell", "rust"};
  const std::string text =
      "/* a 'b\n\"c\\\" <!-- d --> -->\n@\"x\"\"\" '\\u12' \xF0\x9F\x98\x80 \xff\xfe #c\n- k: 'v: w' # "
      "z\n\t-- y\n<a b=\"c>";
  for (const char* language : languages) {
    const auto lines = CodeLexers::Tokenize(language, text);
    std::vector<std::string> expected;
    std::string joined;
    for (const auto& line : lines) {
      std::string whole;
      for (const auto& span : line) {
        whole += span.Text;
        if (line.size() > 1) {
          EXPECT_FALSE(span.Text.empty()) << language;
        }
      }
      joined += whole + "\n";
    }
    EXPECT_EQ(joined, text + "\n") << language;
  }
}

}  // namespace
}  // namespace tirsane
