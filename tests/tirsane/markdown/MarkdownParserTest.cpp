/*
 * Checks MarkdownParser mainly by parsing short texts and comparing the resulting block tree,
 * written as a compact string by Describe, with a table of expected strings. One table covers
 * block structure and a second covers inline runs. The remaining tests look at what the strings
 * leave out: the source text kept by a block, comparison by value, blocks that outlive their
 * document across threads, and very deep or unbalanced input. Those read the document's blocks
 * directly, so they depend on block order and on the concrete block types.
 */
#include "tirsane/markdown/MarkdownParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tirsane/markdown/MarkdownDescribe.h"
#include "tirsane/markdown/MdBlockquote.h"
#include "tirsane/markdown/MdCodeBlock.h"
#include "tirsane/markdown/MdHeading.h"
#include "tirsane/markdown/MdList.h"
#include "tirsane/markdown/MdParagraph.h"
#include "tirsane/markdown/MdTable.h"
#include "tirsane/markdown/MdThematicBreak.h"

namespace tirsane::markdown {
namespace {

// One row of a table test: text is parsed, its description must equal expected, and name is
// printed on failure to identify the row.
struct ParseCase {
  const char* name;
  const char* text;
  const char* expected;
};

// Blocks in the compact form of MarkdownDescribe.h: P(runs), H2(runs), C[lang](code), Q{..}, L-{..},
// L1.3{..}, T[LR](cells)(cells), HR; runs as text, or STYLE:text, with ->url for links.
const ParseCase kCases[] = {
    {"no hash space", "#Title", "P(#Title)"},
    {"seven marks", "####### x", "P(####### x)"},
    {"lone mark", "#", "H1()"},
    {"closing marks", "# Title ##", "H1(Title)"},
    {"closing mark glued", "## Issue#", "H2(Issue)"},
    {"indented heading", "   ## x", "H2(x)"},
    {"tab after marks", "#\tx", "P(#\tx)"},
    {"spaced dashes", "- - -", "HR"},
    {"stars", "***", "HR"},
    {"underscores", "___", "HR"},
    {"no setext", "Title\n---", "P(Title) | HR"},
    {"equals stay text", "Title\n===", "P(Title ===)"},
    {"open fence", "```py\na\n\nb", "C[py](a\n\nb)"},
    {"closed fence", "```json\n{}\n```\nafter", "C[json]({}) | P(after)"},
    {"four backticks", "````\nx\n````", "C[`](x\n````)"},
    {"tilde fence is text", "~~~\nx", "P(~~~ x)"},
    {"fence indent", "  ```\n    a\n b\n  c\n  ```", "C[](  a\n b\nc)"},
    {"lazy quote", "> a\nb", "Q{P(a b)}"},
    {"blank splits quotes", "> a\n\n> b", "Q{P(a)} | Q{P(b)}"},
    {"nested quote", "> > a", "Q{Q{P(a)}}"},
    {"two ordered lists", "1. a\n\n2. b", "L1.1{P(a)} | L1.2{P(b)}"},
    {"zero start", "0. a", "L1.1{P(a)}"},
    {"paren marker", "3) a", "L1.3{P(a)}"},
    {"no space bullet", "-a", "P(-a)"},
    {"no space number", "1.a", "P(1.a)"},
    {"tab before bullet", "\t- a", "P(- a)"},
    {"nested list", "- a\n  - b", "L-{P(a) | L-{P(b)}}"},
    {"unindented ends list", "- a\nb", "L-{P(a)} | P(b)"},
    {"two bullet lists", "- a\n\n- b", "L-{P(a)} | L-{P(b)}"},
    {"bullet then ordered", "- a\n1. x", "L-{P(a)} | L1.1{P(x)}"},
    {"mixed bullets one list", "- a\n* b\n+ c", "L-{P(a)}{P(b)}{P(c)}"},
    {"item continues", "- a\n  more\n\n  next", "L-{P(a more) | P(next)}"},
    {"number past 32 bits", "2147483648. x", "P(2147483648. x)"},
    {"largest number", "2147483647. x", "L1.2147483647{P(x)}"},
    {"table", "| a | b |\n|:-|-:|\n| 1 |", "T[LR](a;b)(1;)"},
    {"table extra cells", "a|b\n:-:|--\n1|2|3", "T[CL](a;b)(1;2)"},
    {"not a table", "a | b\n---", "P(a | b) | HR"},
    {"table ends at blank", "a|b\n-|-\n1|2\n\nx", "T[LL](a;b)(1;2) | P(x)"},
    {"paragraph ends at heading", "a\n# b", "P(a) | H1(b)"},
    {"paragraph keeps table header", "a\nb | c\n-|-", "P(a b | c -|-)"},
    {"crlf", "a\r\nb\r\rc", "P(a b) | P(c)"},
    {"only blanks", "\n  \n\t\n", ""},
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run shows all the
// rows that a parser change affects.
TEST(MarkdownParser, BlocksLikeTheTable) {
  for (const auto& c : kCases) {
    EXPECT_EQ(Describe(MarkdownParser::Parse(c.text)), c.expected) << c.name;
  }
}

// Runs are joined by + and prefixed with their style letters, so 2*3*4 reads 2+I:3+4: plain,
// italic, plain. In ***a*** the first two stars open bold and the third is text; the first two
// closing stars end the bold and the last one is left as a plain run. Neighbouring runs of equal
// style and address are expected as one run, which is why two adjacent code spans give a single
// C:ab.
const ParseCase kInlineCases[] = {
    {"bold", "**a**", "P(B:a)"},
    {"triple stars", "***a***", "P(B:*a+*)"},
    {"strike", "~~a~~", "P(S:a)"},
    {"lone star", "a * b", "P(a * b)"},
    {"single tilde", "~a~", "P(~a~)"},
    {"closer after space", "*a *", "P(*a *)"},
    {"inside a word", "2*3*4", "P(2+I:3+4)"},
    {"snake case", "snake_case_name", "P(snake+I:case+name)"},
    {"nested styles", "**a *b* c**", "P(B:a +BI:b+B: c)"},
    {"image", "![alt](p)", "P(L:alt->p)"},
    {"empty label", "[](u)", "P(L:u->u)"},
    {"no address", "[a]", "P([a])"},
    {"space before parens", "[a] (u)", "P([a] (u))"},
    {"title dropped", "[a b](u \"t\")", "P(L:a b->u)"},
    {"styled label", "[**a** b](u)", "P(BL:a->u+L: b->u)"},
    {"bare address", "see https://x.io/a.", "P(see +L:https://x.io/a->https://x.io/a+.)"},
    {"bare in parens", "(http://x)", "P((+L:http://x->http://x+))"},
    {"upper case scheme", "HTTP://x", "P(HTTP://x)"},
    {"escapes", "\\*x\\*", "P(*x*)"},
    {"backslash kept", "a\\b", "P(a\\b)"},
    {"code spans merge", "`a``b`", "P(C:ab)"},
    {"double ticks hold one", "`` a`b ``", "P(C:a`b)"},
    {"lone tick", "a ` b", "P(a ` b)"},
    {"code not interpreted", "`*a*`", "P(C:*a*)"},
    {"adjacent links merge by address", "[a](u)[b](u)", "P(L:ab->u)"},
    {"strike in bold", "**~~a~~**", "P(BS:a)"},
};

TEST(MarkdownParser, InlinesLikeTheTable) {
  for (const auto& c : kInlineCases) {
    EXPECT_EQ(Describe(MarkdownParser::Parse(c.text)), c.expected) << c.name;
  }
}

// A block's source leaves out the blank lines that separate it from the next block, and the
// carriage returns of its line ends. A closed fence includes both of its marker lines.
TEST(MarkdownParser, SourcesAreTheBlocksOwnLines) {
  const MdDocument doc = MarkdownParser::Parse("# T\r\n\r\n- a\n  b\n\n```\nx\n\npara\n");
  ASSERT_EQ(doc.Blocks.size(), 3u);
  EXPECT_EQ(doc.Blocks[0]->Source, "# T");
  EXPECT_EQ(doc.Blocks[1]->Source, "- a\n  b");
  EXPECT_EQ(doc.Blocks[2]->Source, "```\nx\n\npara\n");  // an open fence runs to the end
  const MdDocument code = MarkdownParser::Parse("x\n```\ny\n```\nz");
  ASSERT_EQ(code.Blocks.size(), 3u);
  EXPECT_EQ(code.Blocks[1]->Source, "```\ny\n```");
}

// A fence inside nested list items whose lines the items rebuilt elsewhere: the fence's source is the
// lines joined, never a stretch measured between two buffers.
TEST(MarkdownParser, AFenceOverLinesFromTwoBuffersJoinsThem) {
  // The length is passed explicitly because the text holds zero bytes; built from the bare
  // literal, the string would end at the first of them.
  const std::string text(
      "- a\n  - j- a\n @ - b-a\n - - a\n  - \246+\365\365\n  - a\n - - \001\000\000Ca\n  ```+\365\365- a\n  "
      "- j- a\n  - b-a\n - - a\n  - \246+\365\365\n\n  \n|\000\000",
      107);
  // The exact blocks do not matter here; the test is that the parse completes and yields
  // something.
  const MdDocument doc = MarkdownParser::Parse(text);
  EXPECT_FALSE(doc.Blocks.empty());
}

// The two equal texts are parsed separately, so equality cannot come from shared block pointers.
// The third text differs only in a bold run inside a paragraph, a list and a quote, so the
// comparison has to descend through all those levels to see it.
TEST(MarkdownParser, RecordsCompareByValue) {
  const MdDocument a = MarkdownParser::Parse("> - **x**\n\n| a |\n|-|\n| 1 |");
  const MdDocument b = MarkdownParser::Parse("> - **x**\n\n| a |\n|-|\n| 1 |");
  const MdDocument c = MarkdownParser::Parse("> - **y**\n\n| a |\n|-|\n| 1 |");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.ToString(), b.ToString());
  // Source keeps the raw markup while the run's text has lost its stars. An empty LinkUrl and an
  // unset Color print as nothing after the equals sign.
  EXPECT_EQ(
      MarkdownParser::Parse("# *a*").ToString(),
      "MdDocument { Blocks = [ MdHeading { Source = # *a*, Level = 1, Inlines = [ RichTextRun { Text = a, "
      "Style = Italic, LinkUrl = , Color =  } ] } ] }");
}

// Blocks share storage with the rest of their parse: one kept after its document, while later parses
// on this thread and another come and go and the other thread drops the last of its own, stays whole.
TEST(MarkdownParser, KeptBlocksOutliveTheirParse) {
  const std::string text = "# T\n\n- a\n  - *b*\n\n| x | y |\n|-|-|\n| 1 | [l](u) |\n";
  // The expectation is kept as a plain string, so it does not depend on the storage of any parse.
  const std::string expected = MarkdownParser::Parse(text).ToString();
  std::shared_ptr<const MdBlock> list;
  std::shared_ptr<const MdBlock> table;
  {
    // The document lives only in this scope; past the closing brace, list and table are what still
    // holds on to blocks from these parses.
    const MdDocument doc = MarkdownParser::Parse(text);
    ASSERT_EQ(doc.Blocks.size(), 3u);
    list = doc.Blocks[1];
    std::vector<std::size_t> ends;
    // The first pipe in the text starts the table, so parsing from that offset makes the table
    // block 0. The document returned here is a temporary that is gone at the end of the statement.
    table = MarkdownParser::ParseFrom(text, text.find('|'), ends).Blocks.at(0);
  }
  MdDocument elsewhere;
  std::thread worker([&] {
    elsewhere = MarkdownParser::Parse(text);
    // The growing suffix, 0 to 49 characters, gives the parses different sizes, so storage is
    // requested and released in varying amounts while the kept blocks are alive.
    for (int i = 0; i < 50; ++i) MarkdownParser::Parse(text + std::string(static_cast<std::size_t>(i), 'z'));
  });
  for (int i = 0; i < 50; ++i) MarkdownParser::Parse(std::string(static_cast<std::size_t>(i), '-') + text);
  // The worker writes elsewhere through a reference, so it must be joined before that document is
  // read below.
  worker.join();
  EXPECT_EQ(list->Source, "- a\n  - *b*");
  EXPECT_EQ(*list, *elsewhere.Blocks[1]);
  EXPECT_EQ(*table, *elsewhere.Blocks[2]);
  // Moving the document into a new thread makes that thread the one that releases it, not the
  // worker that parsed it. The lambda is mutable because it assigns to its own captured copy.
  std::thread([doc = std::move(elsewhere)]() mutable { doc = MdDocument(); }).join();
  EXPECT_EQ(MarkdownParser::Parse(text).ToString(), expected);
  EXPECT_EQ(list->ToString(), MarkdownParser::Parse(text).Blocks[1]->ToString());
}

// Hostile text yields a document: deep nesting stops at the cap and stays text.
TEST(MarkdownParser, HostileTextYieldsADocument) {
  const std::string quotes(100000, '>');
  const MdDocument deep = MarkdownParser::Parse(quotes + " x");
  ASSERT_EQ(deep.Blocks.size(), 1u);
  int depth = 0;
  const MdBlock* block = deep.Blocks[0].get();
  // Walks down one quote per step until a block of another kind turns up. The raw pointer stays
  // valid because deep owns the whole chain, and the size assertion guards the index that follows
  // it.
  while (auto quote = dynamic_cast<const MdBlockquote*>(block)) {
    ++depth;
    ASSERT_EQ(quote->Blocks.size(), 1u);
    block = quote->Blocks[0].get();
  }
  EXPECT_EQ(depth, MarkdownParser::kMaxBlockDepth);
  // The quote marks beyond the cap, together with the x, end up as text of one innermost
  // paragraph.
  EXPECT_NE(dynamic_cast<const MdParagraph*>(block), nullptr);

  std::string lists;
  // Item i is indented by 2 * i spaces, so each line nests under the one before, and 300 levels
  // still come out as one top-level list.
  for (int i = 0; i < 300; ++i) lists += std::string(static_cast<std::size_t>(i) * 2, ' ') + "- x\n";
  EXPECT_EQ(MarkdownParser::Parse(lists).Blocks.size(), 1u);

  // No bracket closes, so all 50000 openers must come back as one plain run.
  EXPECT_EQ(Describe(MarkdownParser::Parse(std::string(50000, '['))), "P(" + std::string(50000, '[') + ")");
  std::string nested;
  // Builds 20000 opening delimiters, an x and 20000 closing ones in mirrored order. Only the block
  // count is checked, so the styles given to the text at that depth are left open.
  for (int i = 0; i < 10000; ++i) nested += "*_";
  nested += "x";
  for (int i = 0; i < 10000; ++i) nested += "_*";
  EXPECT_EQ(MarkdownParser::Parse(nested).Blocks.size(), 1u);
  // The 5000 nested labels share a single address at the very end, so an inner closing bracket is
  // not followed by a parenthesis.
  std::string labels = std::string(5000, '[') + "x" + std::string(5000, ']') + "(u)";
  EXPECT_EQ(MarkdownParser::Parse(labels).Blocks.size(), 1u);
  EXPECT_TRUE(MarkdownParser::Parse("").Blocks.empty());
}

}  // namespace
}  // namespace tirsane::markdown
