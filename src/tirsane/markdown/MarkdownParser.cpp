/*
 * Turns Markdown text into a tree of blocks and leaves the text inside them to InlineParser. The
 * text is split into line views; ParseBlocks walks them, picks a block kind from the opening line
 * and calls the matching method, which returns the index of the first line it did not use. Quotes
 * and list items gather their inner lines and go back through ParseBlocks one depth deeper.
 * Buffers are kept per thread, and a Session must surround each parse, since it supplies the arena
 * the blocks are allocated from.
 */
#include "tirsane/markdown/MarkdownParser.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/markdown/MdBlockquote.h"
#include "tirsane/markdown/MdCodeBlock.h"
#include "tirsane/markdown/MdHeading.h"
#include "tirsane/markdown/MdList.h"
#include "tirsane/markdown/MdParagraph.h"
#include "tirsane/markdown/MdTable.h"
#include "tirsane/markdown/MdThematicBreak.h"
#include "tirsane/markdown/detail/BlockArena.h"
#include "tirsane/markdown/detail/InlineParser.h"
#include "tirsane/markdown/detail/MdText.h"

namespace tirsane::markdown {

namespace {

using detail::MdText;
using Lines = std::vector<std::string_view>;

constexpr std::string_view kFence = "```";

// A list marker at the head of a line: `Column` is its indent and `Content` the index where the
// item's text starts. "  12. text" gives Number 12, Column 2 and Content 6.
struct Marker {
  bool Ordered = false;
  int Number = 0;
  std::size_t Column = 0;
  std::size_t Content = 0;
};

std::string JoinLines(const Lines& lines, std::size_t start, std::size_t end) {
  if (start >= end) return {};
  // Lines are views into one text: from the first line's start to the last one's end, less the breaks.
  // Where each line follows the one before just past its break (no quote marks or indents taken off),
  // that is one stretch of the text, copied at once.
  // Lines a list item or a quote rebuilt live elsewhere, so the stretch is measured only once every
  // line is known to follow the one before.
  std::size_t k = start + 1;
  while (k < end && lines[k].data() == lines[k - 1].data() + lines[k - 1].size() + 1) ++k;
  if (k == end)
    return std::string(
        lines[start].data(),
        static_cast<std::size_t>(lines[end - 1].data() + lines[end - 1].size() - lines[start].data()));
  // Starts from the number of breaks: n lines are joined by n - 1 of them.
  std::size_t size = end - start - 1;
  for (std::size_t i = start; i < end; ++i) size += lines[i].size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = start; i < end; ++i) {
    if (i > start) text += '\n';
    text += lines[i];
  }
  return text;
}

bool IsFenceLine(std::string_view trimmed) {
  return trimmed.size() >= 3 && trimmed.starts_with(kFence);
}

// Gives 1 to 6 for a heading and 0 for anything else: "## A" is 2 and a bare "###" is 3, while
// "#tag" and a run of seven marks are 0.
int HeadingLevel(std::string_view t) {
  std::size_t n = 0;
  while (n < t.size() && t[n] == '#') ++n;
  if (n == 0 || n > 6) return 0;
  if (n == t.size()) return static_cast<int>(n);
  return t[n] == ' ' ? static_cast<int>(n) : 0;
}

// Takes three or more of one mark with spaces allowed between them: "- - -" passes, "--" and "-*-"
// do not.
bool IsThematicBreak(std::string_view t) {
  if (t.size() < 3 || (t[0] != '*' && t[0] != '-' && t[0] != '_')) return false;
  std::size_t marks = 0;
  for (char c : t) {
    if (c == ' ') continue;
    if (c != t[0]) return false;
    ++marks;
  }
  return marks >= 3;
}

// A number past the 32-bit range is no marker: the line stays paragraph text.
std::optional<Marker> ListMarker(std::string_view line) {
  const std::size_t i = MdText::LeadingSpaces(line);
  if (i >= line.size()) return std::nullopt;
  const char c = line[i];
  if (c == '*' || c == '+' || c == '-') {
    // The space after the mark is required, so neither "*bold*" nor a lone "-" at the end of a
    // line is a marker.
    if (i + 1 < line.size() && line[i + 1] == ' ') return Marker{false, 0, i, i + 2};
    return std::nullopt;
  }
  if (c < '0' || c > '9') return std::nullopt;
  std::size_t j = i;
  long long number = 0;
  while (j < line.size() && line[j] >= '0' && line[j] <= '9') {
    number = number * 10 + (line[j] - '0');
    // Tested at each digit, so `number` stays far from overflowing however long the run of digits
    // is.
    if (number > std::numeric_limits<int>::max()) return std::nullopt;
    ++j;
  }
  if (j + 1 >= line.size() || (line[j] != '.' && line[j] != ')') || line[j + 1] != ' ') return std::nullopt;
  return Marker{true, static_cast<int>(number), i, j + 2};
}

// Drops the border pipes so that they make no cells: "| a | b |" then splits into "a" and "b"
// instead of four pieces.
std::string_view TrimPipes(std::string_view text) {
  while (!text.empty() && text.front() == '|') text.remove_prefix(1);
  while (!text.empty() && text.back() == '|') text.remove_suffix(1);
  return text;
}

// Into `pieces`, which the caller keeps from line to line.
void SplitPipes(std::string_view text, std::vector<std::string_view>& pieces) {
  pieces.clear();
  std::size_t start = 0;
  // Runs one step past the end so that the last piece is closed too: "a|b" closes "a" at 1 and "b"
  // at 3. Empty text gives one empty piece.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '|') {
      pieces.push_back(MdText::Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
}

void Cells(std::string_view line, std::vector<std::string_view>& cells) {
  SplitPipes(TrimPipes(MdText::Trim(line)), cells);
}

bool IsTableDelimiter(std::string_view line, std::vector<std::string_view>& pieces) {
  const std::string_view t = MdText::Trim(line);
  if (t.find('-') == std::string_view::npos) return false;
  // Without a pipe the line must open with a colon, so a plain "---" is not taken for a delimiter
  // while ":--" is.
  if (t.find('|') == std::string_view::npos && !t.starts_with(':')) return false;
  SplitPipes(TrimPipes(t), pieces);
  for (std::string_view piece : pieces) {
    if (piece.empty() || piece.find('-') == std::string_view::npos) return false;
    while (!piece.empty() && piece.front() == ':') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ':') piece.remove_suffix(1);
    if (piece.find_first_not_of('-') != std::string_view::npos) return false;
  }
  return true;
}

// Parses ranges of lines with buffers it keeps between calls. Only one Session may be alive on a
// parser: a second would clear the blocks still being gathered and replace the arena.
class BlockParser {
 public:
  // `ends`, when given, receives the line index after each block.
  MdBlockList ParseBlocks(const Lines& lines, std::size_t start, std::size_t end, int depth,
                          std::vector<std::size_t>* ends = nullptr);

  // One parse: its blocks share an arena, and nothing a parse cut short by an allocation failure left
  // gathered is seen.
  class Session {
   public:
    explicit Session(BlockParser& parser) : parser_(parser) {
      for (MdBlockList& blocks : parser_.blocksAt_) blocks.clear();
      parser_.arena_ = new detail::BlockArena;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
      // Released rather than deleted, because the control blocks of the returned blocks still hold
      // allocators made from this arena.
      parser_.arena_->Release();
      parser_.arena_ = nullptr;
    }

   private:
    BlockParser& parser_;
  };

 private:
  std::size_t ParseFence(const Lines& lines, std::size_t start, std::size_t end, MdBlockList& blocks);
  std::size_t ParseBlockquote(const Lines& lines, std::size_t start, std::size_t end, int depth,
                              MdBlockList& blocks);
  std::size_t ParseList(const Lines& lines, std::size_t start, std::size_t end, const Marker& first,
                        int depth, MdBlockList& blocks);
  std::size_t ParseTable(const Lines& lines, std::size_t start, std::size_t end, MdBlockList& blocks);
  std::size_t ParseParagraph(const Lines& lines, std::size_t start, std::size_t end, int depth,
                             MdBlockList& blocks);
  // The blocks gathered at `depth`, copied out at their exact count.
  MdBlockList Take(int depth);
  // Puts the object and its reference counts in one allocation from the session's arena, so it may
  // be called only while a Session is alive.
  template <typename T, typename... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    return std::allocate_shared<T>(detail::BlockAllocator<T>(arena_), std::forward<Args>(args)...);
  }

  detail::BlockArena* arena_ = nullptr;  // Scratch kept across blocks and parses, so that gathered blocks,
                                         // cells and joined paragraph text
  // reuse their buffers. A nested parse at depth d uses only the slots of d and deeper, and each
  // depth parses one block at a time.
  std::vector<MdBlockList> blocksAt_ = std::vector<MdBlockList>(MarkdownParser::kMaxBlockDepth + 1);
  // One slot more than kMaxBlockDepth, since that depth is itself used as an index.
  std::vector<Lines> linesAt_ = std::vector<Lines>(MarkdownParser::kMaxBlockDepth + 1);
  std::vector<std::string_view> cells_;
  std::vector<std::string_view> pieces_;
  std::string paragraph_;
};

MdBlockList BlockParser::Take(int depth) {
  MdBlockList& gathered = blocksAt_[static_cast<std::size_t>(depth)];
  // Moves the pointers and not the vector, which would give its buffer away and leave the next
  // parse at this depth to grow a new one.
  MdBlockList blocks(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
  gathered.clear();
  return blocks;
}

MdBlockList BlockParser::ParseBlocks(const Lines& lines, std::size_t start, std::size_t end, int depth,
                                     std::vector<std::size_t>* ends) {
  // The reference holds through nested parses: blocksAt_ is not resized, and they gather in deeper
  // slots.
  MdBlockList& blocks = blocksAt_[static_cast<std::size_t>(depth)];
  // At the deepest level ">" and list markers no longer open a block, which bounds the recursion.
  const bool nests = depth < MarkdownParser::kMaxBlockDepth;
  std::size_t i = start;
  while (i < end) {
    const std::string_view line = lines[i];
    const std::string_view t = MdText::TrimStart(line);
    if (t.empty()) {
      // A blank line adds neither a block nor an entry to `ends`, so the two stay in step.
      ++i;
      continue;
    }
    // The order of the tests decides between kinds: "- - -" would also pass as a list item, so the
    // thematic break is tried before the list. A paragraph is what remains when nothing else fits.
    if (IsFenceLine(t)) {
      i = ParseFence(lines, i, end, blocks);
    } else if (IsThematicBreak(t)) {
      blocks.push_back(Make<MdThematicBreak>(std::string(line)));
      ++i;
    } else if (int level = HeadingLevel(t); level > 0) {
      // Together with the loop below, this reduces "## Title ##" to "Title".
      std::string_view text = MdText::TrimStart(t.substr(static_cast<std::size_t>(level)));
      while (!text.empty() && (text.back() == '#' || text.back() == ' ')) text.remove_suffix(1);
      blocks.push_back(Make<MdHeading>(std::string(line), level, detail::InlineParser::Parse(text)));
      ++i;
    } else if (nests && t.front() == '>') {
      i = ParseBlockquote(lines, i, end, depth, blocks);
    } else if (auto marker = nests ? ListMarker(line) : std::nullopt) {
      i = ParseList(lines, i, end, *marker, depth, blocks);
    } else if (i + 1 < end && t.find('|') != std::string_view::npos &&
               IsTableDelimiter(lines[i + 1], pieces_)) {
      // The delimiter line was found just above, so ParseTable may read `start + 1` without a
      // check.
      i = ParseTable(lines, i, end, blocks);
    } else {
      i = ParseParagraph(lines, i, end, depth, blocks);
    }
    if (ends) ends->push_back(i);
  }
  return Take(depth);
}

std::size_t BlockParser::ParseFence(const Lines& lines, std::size_t start, std::size_t end,
                                    MdBlockList& blocks) {
  const std::string_view open = lines[start];
  const std::string_view t = MdText::TrimStart(open);
  const auto indent = static_cast<std::size_t>(MdText::LeadingWhiteChars(open));
  std::string language(MdText::Trim(t.substr(3)));
  // Where the code ends first, so that the literal is sized once. (A list item's blank lines are empty
  // views of no text, so the size is summed rather than measured between pointers.)
  std::size_t close = start + 1;
  std::size_t size = 0;
  for (; close < end; ++close) {
    const std::string_view lt = MdText::TrimStart(lines[close]);
    // Only three bare backticks close the block; a line such as "```cpp" inside it is code.
    if (IsFenceLine(lt) && MdText::TrimEnd(lt) == kFence) break;
    size += lines[close].size() + 1;
  }
  std::string literal;
  literal.reserve(size);
  // A flag is needed because an empty first code line leaves `literal` empty, and the break after
  // it must still be written.
  bool first = true;
  for (std::size_t k = start + 1; k < close; ++k) {
    const std::string_view line = lines[k];
    std::string_view code = line;
    // Takes the fence's own indent off the code. With an indent of 2, "    x" becomes "  x", while
    // " y" has too few spaces and stays whole.
    if (indent > 0 && MdText::LeadingSpaces(line) >= indent) code.remove_prefix(indent);
    if (!first) literal += '\n';
    literal += code;
    first = false;
  }
  // A fence that is not closed takes all lines up to `end`.
  const std::size_t i = close < end ? close + 1 : end;
  blocks.push_back(Make<MdCodeBlock>(JoinLines(lines, start, i), std::move(language), std::move(literal)));
  return i;
}

std::size_t BlockParser::ParseBlockquote(const Lines& lines, std::size_t start, std::size_t end, int depth,
                                         MdBlockList& blocks) {
  // The nested parse reads these lines while it fills the slots from depth + 1 on, so it does not
  // overwrite them.
  Lines& inner = linesAt_[static_cast<std::size_t>(depth)];
  inner.clear();
  std::size_t i = start;
  for (; i < end; ++i) {
    const std::string_view t = MdText::TrimStart(lines[i]);
    if (t.empty()) break;
    if (t.front() == '>') {
      std::string_view rest = t.substr(1);
      // Only one space belongs to the quote sign; further ones stay as the indent of the inner
      // line.
      if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      inner.push_back(rest);
    } else {
      // A line without the sign still belongs to the quote until a blank one ends it: "> a"
      // followed by "b" is one quote of two lines.
      inner.push_back(lines[i]);
    }
  }
  blocks.push_back(
      Make<MdBlockquote>(JoinLines(lines, start, i), ParseBlocks(inner, 0, inner.size(), depth + 1)));
  return i;
}

std::size_t BlockParser::ParseList(const Lines& lines, std::size_t start, std::size_t end,
                                   const Marker& first, int depth, MdBlockList& blocks) {
  const std::size_t column = first.Column;
  std::vector<std::shared_ptr<const MdListItem>> items;
  std::size_t i = start;
  while (i < end) {
    const auto marker = ListMarker(lines[i]);
    // A switch between bullets and numbers, or another indent, ends the list. The numbers
    // themselves are not compared, so "1." followed by "7." stays one list.
    if (!marker || marker->Ordered != first.Ordered || marker->Column != column) break;
    const std::size_t k = marker->Content;
    Lines& content = linesAt_[static_cast<std::size_t>(depth)];
    // `k` is at most the line's length, as ListMarker requires the space before it, so substr
    // cannot throw. "- " gives an empty first line.
    content.assign(1, lines[i].substr(k));
    ++i;
    while (i < end) {
      const std::string_view line = lines[i];
      if (MdText::IsBlank(line)) {
        // A blank line stays in the item only if the next line is indented as far as the item's
        // text, two spaces for "- a". Otherwise it ends the item and the list too, since a blank
        // line is no marker.
        if (i + 1 >= end || MdText::LeadingSpaces(lines[i + 1]) < k) break;
        content.emplace_back();
        ++i;
        continue;
      }
      const auto inner = ListMarker(line);
      // With the list at column 0, "  - b" stays in the item and becomes a nested list, while "-
      // b" and unindented text end the item.
      if (inner ? inner->Column <= column : MdText::LeadingSpaces(line) <= column) break;
      // At most `k` spaces come off a longer line, so deeper indents survive for the nested parse:
      // with k at 2, "    - c" becomes "  - c".
      if (MdText::Length(line) < static_cast<int>(k))
        content.push_back(MdText::TrimStart(line));
      else
        content.push_back(line.substr(std::min(k, MdText::LeadingSpaces(line))));
      ++i;
    }
    auto item = Make<MdListItem>();
    item->Blocks = ParseBlocks(content, 0, content.size(), depth + 1);
    items.push_back(std::move(item));
  }
  const int startNumber = first.Ordered && first.Number > 0 ? first.Number : 1;
  blocks.push_back(Make<MdList>(JoinLines(lines, start, i), first.Ordered, startNumber, std::move(items)));
  return i;
}

std::size_t BlockParser::ParseTable(const Lines& lines, std::size_t start, std::size_t end,
                                    MdBlockList& blocks) {
  Cells(lines[start], cells_);
  // The header fixes the number of columns. Alignments and rows are cut or padded to it below.
  const std::size_t columns = cells_.size();
  std::vector<RichTextRuns> headerCells;
  headerCells.reserve(columns);
  for (std::string_view cell : cells_) headerCells.push_back(detail::InlineParser::Parse(cell));
  std::vector<MdAlign> alignments;
  SplitPipes(TrimPipes(MdText::Trim(lines[start + 1])), pieces_);
  alignments.reserve(std::max(columns, pieces_.size()));
  for (std::string_view piece : pieces_) {
    const bool left = piece.starts_with(':');
    const bool right = piece.ends_with(':');
    // ":-:" centres and "--:" aligns right; ":--" and "---" both align left.
    alignments.push_back(left && right ? MdAlign::Center : right ? MdAlign::Right : MdAlign::Left);
  }
  alignments.resize(columns, MdAlign::Left);
  std::size_t last = start + 2;
  while (last < end && !MdText::IsBlank(lines[last]) && lines[last].find('|') != std::string_view::npos)
    ++last;
  std::vector<std::vector<RichTextRuns>> rows;
  // `last` starts at start + 2, so the difference cannot wrap below zero.
  rows.reserve(last - start - 2);
  const std::size_t i = last;
  for (std::size_t r = start + 2; r < last; ++r) {
    Cells(lines[r], cells_);
    // With two columns, "a|b|c" loses its third cell and "a|" gains an empty second one.
    cells_.resize(columns);
    std::vector<RichTextRuns> row;
    row.reserve(columns);
    for (std::string_view cell : cells_) row.push_back(detail::InlineParser::Parse(cell));
    rows.push_back(std::move(row));
  }
  blocks.push_back(Make<MdTable>(JoinLines(lines, start, i), std::move(alignments), std::move(headerCells),
                                 std::move(rows)));
  return i;
}

std::size_t BlockParser::ParseParagraph(const Lines& lines, std::size_t start, std::size_t end, int depth,
                                        MdBlockList& blocks) {
  const bool nests = depth < MarkdownParser::kMaxBlockDepth;
  std::string& text = paragraph_;
  text.clear();
  std::size_t i = start;
  for (; i < end; ++i) {
    const std::string_view line = lines[i];
    const std::string_view t = MdText::TrimStart(line);
    if (t.empty()) break;
    // Skipped for the first line, which ParseBlocks has already found to open no other block; this
    // way at least one line is used and its loop moves on. Later lines need no blank before them:
    // "# A" right under a text line ends the paragraph.
    if (i > start && (IsFenceLine(t) || HeadingLevel(t) > 0 || IsThematicBreak(t) ||
                      (nests && (t.front() == '>' || ListMarker(line)))))
      break;
    // A line break inside a paragraph reads as one space: "a" and "  b  " become "a b".
    if (i > start) text += ' ';
    text += MdText::TrimEnd(t);
  }
  // A one-line paragraph is parsed where it stands.
  const std::string_view inlines =
      i == start + 1 ? MdText::TrimEnd(MdText::TrimStart(lines[start])) : std::string_view(text);
  blocks.push_back(Make<MdParagraph>(JoinLines(lines, start, i), detail::InlineParser::Parse(inlines)));
  return i;
}

}  // namespace

namespace {

void SplitLines(std::string_view all, Lines& lines) {
  // No count pass first: the thread's list keeps its capacity from text to text.
  lines.clear();
  std::size_t from = 0;
  for (std::size_t at = all.find('\n'); at != std::string_view::npos; at = all.find('\n', from)) {
    lines.push_back(all.substr(from, at - from));
    from = at + 1;
  }
  // What follows the last break is a line even when empty: "a\n" gives "a" and "", and an empty
  // text gives one empty line.
  lines.push_back(all.substr(from));
}

// Each thread keeps its parser and the lines of its last text: a text parsed again at every streamed
// delta then reuses the same buffers, and a long one does not grow and free large lists every time.
struct ThreadParser {
  // Views into the last text, which may be gone by now; SplitLines clears them before the next
  // parse reads any.
  Lines lines;
  BlockParser parser;
};

ThreadParser& Local() {
  thread_local ThreadParser local;
  return local;
}

}  // namespace

MdDocument MarkdownParser::Parse(std::string_view text) {
  // Most texts hold no carriage return: they are parsed where they stand.
  std::string normalised;
  std::string_view all = text;
  if (std::size_t cr = text.find('\r'); cr != std::string_view::npos) {
    normalised.reserve(text.size());
    normalised.append(text.substr(0, cr));
    for (std::size_t i = cr; i < text.size(); ++i) {
      if (text[i] != '\r') {
        normalised += text[i];
      } else {
        normalised += '\n';
        // Skips the newline of a "\r\n" pair so that it counts once: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      }
    }
    all = normalised;
  }
  ThreadParser& local = Local();
  const BlockParser::Session session(local.parser);
  SplitLines(all, local.lines);
  MdDocument document;
  document.Blocks = local.parser.ParseBlocks(local.lines, 0, local.lines.size(), 0);
  return document;
}

MdDocument MarkdownParser::ParseFrom(std::string_view text, std::size_t from,
                                     std::vector<std::size_t>& ends) {
  // Past the end, substr would throw; clamped, the tail is just one empty line.
  from = std::min(from, text.size());
  ThreadParser& local = Local();
  const BlockParser::Session session(local.parser);
  const Lines& lines = local.lines;
  // Carriage returns are not replaced here: the offsets below need the lines to be views into
  // `text` itself.
  SplitLines(text.substr(from), local.lines);
  std::vector<std::size_t> lineEnds;
  MdDocument document;
  document.Blocks = local.parser.ParseBlocks(lines, 0, lines.size(), 0, &lineEnds);
  for (std::size_t line : lineEnds) {
    // A block's end is the offset in `text` of the line after it, or size + 1 when there is none,
    // as if a final break followed. "a\n\nb" parsed from 0 adds 2 and 5. Earlier entries in `ends`
    // are kept.
    ends.push_back(line < lines.size() ? static_cast<std::size_t>(lines[line].data() - text.data())
                                       : text.size() + 1);
  }
  return document;
}

}  // namespace tirsane::markdown
