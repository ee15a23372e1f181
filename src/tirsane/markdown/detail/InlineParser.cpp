#include "tirsane/markdown/detail/InlineParser.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tirsane/markdown/detail/MdText.h"

namespace tirsane::markdown::detail {

namespace {

constexpr std::string_view kEscapable = "\\`*_~[]()#+-.!|";

// Bytes where a rule of the scan may start; every other byte is plain text, copied a stretch at a time.
constexpr std::array<bool, 256> Table(std::string_view bytes) {
  std::array<bool, 256> table{};
  for (char c : bytes) table[static_cast<unsigned char>(c)] = true;
  return table;
}
// "h" starts a rule only as the start of "http", found by a search of its own: it is too common a letter.
constexpr std::string_view kRuleBytes = "`*_~[!\\";
constexpr std::array<bool, 256> kRuleStart = Table("`*_~[!h\\");
constexpr std::array<bool, 256> kRuleStartButH = Table(kRuleBytes);
// Bytes whose runs the delimiter searches measure, and the brackets the links match.
constexpr std::string_view kIndexedBytes = "`*_~[]";
constexpr std::array<bool, 256> kIndexed = Table(kIndexedBytes);

// The first position from `at` on, below `end`, holding one of the bytes: sixteen or eight bytes at
// a time, since most of a text is plain words.
template <std::size_t N>
int FindAny(std::string_view text, int at, int end, std::string_view bytes,
            const std::array<bool, 256>& table) {
#if defined(__SSE2__)
  __m128i wide[N];
  for (std::size_t i = 0; i < N; ++i) wide[i] = _mm_set1_epi8(bytes[i]);
  while (at + 16 <= end) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    __m128i hit = _mm_cmpeq_epi8(chunk, wide[0]);
    for (std::size_t i = 1; i < N; ++i) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, wide[i]));
    if (const int mask = _mm_movemask_epi8(hit)) return at + __builtin_ctz(static_cast<unsigned>(mask));
    at += 16;
  }
#endif
  constexpr std::uint64_t Ones = 0x0101010101010101ULL;
  constexpr std::uint64_t Highs = 0x8080808080808080ULL;
  std::array<std::uint64_t, N> patterns{};
  for (std::size_t i = 0; i < N; ++i) patterns[i] = Ones * static_cast<unsigned char>(bytes[i]);
  while (at + 8 <= end) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    std::uint64_t hit = 0;
    for (std::uint64_t pattern : patterns) {
      const std::uint64_t x = word ^ pattern;
      hit |= (x - Ones) & ~x & Highs;
    }
    if (hit) break;
    at += 8;
  }
  while (at < end && !table[static_cast<unsigned char>(text[static_cast<std::size_t>(at)])]) ++at;
  return at;
}

// Index tables and scratch buffers over one text. Each thread keeps one set and refills it for every
// text, so that the many short texts of a document cost no allocations beyond their runs.
struct Tables {
  std::vector<int> RunEnd;     // the end of the run of equal bytes holding each position
  std::vector<int> Match;      // the "]" closing each "[", or -1
  std::vector<int> NextClose;  // the first ")" at or after each position, or the length
  std::vector<int> Ticks;      // the start of every backtick run
  std::vector<int> Open;
  // Each scan's backtick lengths and longest-from table, stacked by nesting depth.
  std::vector<int> TickStack;
  // Plain text gathered before it becomes a run; a nested scan starts only once it is flushed.
  std::string Plain;
  // The runs as the scan emits them, before merging and copying out at their exact count.
  RichTextRuns Runs;
};

// The tables one text needs, built once; every nested scan reads them within its own range.
class Scanner {
 public:
  // `firstRule`: where the first rule byte other than "h" stands (or the length).
  Scanner(std::string_view text, Tables& tables, int firstRule)
      : t_(text),
        firstRule_(firstRule),
        n_(static_cast<int>(text.size())),
        runEnd_(tables.RunEnd),
        match_(tables.Match),
        nextClose_(tables.NextClose),
        ticks_(tables.Ticks),
        tickStack_(tables.TickStack),
        plain_(tables.Plain),
        runs_(tables.Runs) {
    tickStack_.clear();
    plain_.clear();
    runs_.clear();
    // One pass fills only what the rules read: run ends at delimiter bytes, the "]" of each "[" and
    // the backtick runs; plain bytes are passed over.
    runEnd_.resize(t_.size());
    std::vector<int>& open = tables.Open;
    open.clear();
    match_.resize(t_.size());
    ticks_.clear();
    for (int i = FindAny<6>(t_, 0, n_, kIndexedBytes, kIndexed); i < n_;
         i = FindAny<6>(t_, i, n_, kIndexedBytes, kIndexed)) {
      const char c = t_[At(i)];
      if (c == '[') {
        match_[At(i)] = -1;
        open.push_back(i);
        ++i;
        continue;
      }
      if (c == ']') {
        if (!open.empty()) {
          match_[At(open.back())] = i;
          open.pop_back();
        }
        ++i;
        continue;
      }
      int end = i + 1;
      while (end < n_ && t_[At(end)] == c) ++end;
      for (int k = i; k < end; ++k) runEnd_[At(k)] = end;
      if (c == '`') ticks_.push_back(i);
      i = end;
    }
    // The first ")" from a position on is asked only after "](".
    // It is asked only past the first "](", and is filled a stretch between ")"s at a time.
    const std::size_t firstLink = t_.find("](");
    hasLinks_ = firstLink != std::string_view::npos;
    if (hasLinks_) {
      nextClose_.resize(t_.size() + 1);
      for (std::size_t p = firstLink + 2;;) {
        const std::size_t close = std::min(t_.find(')', p), t_.size());
        std::fill(nextClose_.begin() + static_cast<std::ptrdiff_t>(p),
                  nextClose_.begin() + static_cast<std::ptrdiff_t>(close) + 1, static_cast<int>(close));
        if (close == t_.size()) break;
        p = close + 1;
      }
    }
  }

  void Emit(int lo, int hi, RichTextStyle style, int depth);
  RichTextRuns& Runs() { return runs_; }

 private:
  // What one Emit call remembers while it scans its range.
  struct Frame {
    int lo;
    int hi;
    // Per delimiter ("*", "_", "~") and width (1, 2): the earliest start, outside a run, whose search
    // failed. Any later start outside a run sees a subset of the same runs, so it fails too.
    std::array<std::array<int, 2>, 3> failedFrom{
        {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}}};
    // Backtick runs starting in the range (a slice of the text's ticks), and where their lengths cut at
    // hi and the longest from each on stand in the tick stack.
    bool ticksBuilt = false;
    std::size_t tickFirst = 0;
    std::size_t tickCount = 0;
    std::size_t lengthsAt = 0;
  };

  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
  int RunEnd(int p, int hi) const { return std::min(runEnd_[At(p)], hi); }
  int FindDelimiter(Frame& frame, int from, char d, int count) const;
  int FindTicks(Frame& frame, int from, int count) const;
  void Flush(RichTextStyle style);
  void Append(std::string text, RichTextStyle style, std::optional<std::string> url = std::nullopt);

  std::string_view t_;
  int firstRule_;
  int n_;
  std::vector<int>& runEnd_;
  std::vector<int>& match_;
  std::vector<int>& nextClose_;
  std::vector<int>& ticks_;
  std::vector<int>& tickStack_;
  std::string& plain_;
  RichTextRuns& runs_;
  bool hasLinks_ = false;
};

int DelimiterSlot(char d) {
  return d == '*' ? 0 : d == '_' ? 1 : 2;
}

int Scanner::FindDelimiter(Frame& frame, int from, char d, int count) const {
  int p = from;
  // A start inside a run measures only the rest of it; the scan then goes on from the run's end.
  if (p < frame.hi && t_[At(p)] == d && p > frame.lo && t_[At(p - 1)] == d) {
    const int end = RunEnd(p, frame.hi);
    if (end - p >= count) return p;
    p = end;
  }
  int& failed = frame.failedFrom[At(DelimiterSlot(d))][At(count - 1)];
  if (p >= failed) return -1;
  const int start = p;
  while (p <= frame.hi - count) {
    if (t_[At(p)] != d) {
      ++p;
      continue;
    }
    const int end = RunEnd(p, frame.hi);
    if (end - p >= count && (p == frame.lo || !MdText::IsWhiteBefore(t_, At(p)))) return p;
    p = end;
  }
  failed = std::min(failed, start);
  return -1;
}

int Scanner::FindTicks(Frame& frame, int from, int count) const {
  if (!frame.ticksBuilt) {
    frame.ticksBuilt = true;
    auto first = std::lower_bound(ticks_.begin(), ticks_.end(), frame.lo);
    auto last = std::lower_bound(first, ticks_.end(), frame.hi);
    frame.tickFirst = static_cast<std::size_t>(first - ticks_.begin());
    frame.tickCount = static_cast<std::size_t>(last - first);
    // Lengths, then the longest from each on; indices, as a nested scan may grow the stack.
    frame.lengthsAt = tickStack_.size();
    tickStack_.resize(frame.lengthsAt + 2 * frame.tickCount);
    int longest = 0;
    for (std::size_t i = frame.tickCount; i-- > 0;) {
      const int s = ticks_[frame.tickFirst + i];
      const int length = RunEnd(s, frame.hi) - s;
      longest = std::max(longest, length);
      tickStack_[frame.lengthsAt + i] = length;
      tickStack_[frame.lengthsAt + frame.tickCount + i] = longest;
    }
  }
  const auto starts = ticks_.begin() + static_cast<std::ptrdiff_t>(frame.tickFirst);
  const auto it = std::lower_bound(starts, starts + static_cast<std::ptrdiff_t>(frame.tickCount), from);
  auto i = static_cast<std::size_t>(it - starts);
  if (i >= frame.tickCount || tickStack_[frame.lengthsAt + frame.tickCount + i] < count) return -1;
  while (tickStack_[frame.lengthsAt + i] < count) ++i;
  return ticks_[frame.tickFirst + i];
}

void Scanner::Append(std::string text, RichTextStyle style, std::optional<std::string> url) {
  runs_.push_back(RichTextRun{std::move(text), style, std::move(url), std::nullopt});
}

// The run gets a string of its own at its exact size; the buffer keeps its capacity for the next.
void Scanner::Flush(RichTextStyle style) {
  if (plain_.empty()) return;
  Append(plain_, style);
  plain_.clear();
}

void Scanner::Emit(int lo, int hi, RichTextStyle style, int depth) {
  Frame frame{lo, hi};
  std::string& plain = plain_;
  const bool nests = depth < InlineParser::kMaxDepth;
  int pos = lo;
  while (pos < hi) {
    const char c = t_[At(pos)];
    if (!kRuleStart[static_cast<unsigned char>(c)]) {
      // Before the first rule byte its place is known.
      int end = pos < firstRule_ ? std::min(firstRule_, hi)
                                 : FindAny<7>(t_, pos + 1, hi, kRuleBytes, kRuleStartButH);
      const std::size_t web = t_.substr(0, At(end)).find("http", At(pos));
      if (web != std::string_view::npos) end = std::max(pos + 1, static_cast<int>(web));
      plain.append(t_.data() + pos, At(end - pos));
      pos = end;
      continue;
    }
    if (c == '`') {
      const int count = RunEnd(pos, hi) - pos;
      const int close = FindTicks(frame, pos + count, count);
      if (close >= 0) {
        Flush(style);
        std::string_view span = t_.substr(At(pos + count), At(close - pos - count));
        if (!span.empty() && (span.front() == ' ' || span.back() == ' ')) {
          const auto first = span.find_first_not_of(' ');
          span = first == std::string_view::npos ? std::string_view()
                                                 : span.substr(first, span.find_last_not_of(' ') - first + 1);
        }
        Append(std::string(span), style | RichTextStyle::Code);
        pos = close + count;
        continue;
      }
    } else if ((c == '*' || c == '_' || c == '~') && nests) {
      const int run = RunEnd(pos, hi) - pos;
      if (c != '~' || run >= 2) {
        const int width = c == '~' || run >= 2 ? 2 : 1;
        const RichTextStyle flag = c == '~'     ? RichTextStyle::Strikethrough
                                   : width == 2 ? RichTextStyle::Bold
                                                : RichTextStyle::Italic;
        const int content = pos + width;
        if (content < hi && !MdText::IsWhiteAt(t_, At(content))) {
          const int close = FindDelimiter(frame, content, c, width);
          if (close > content) {
            Flush(style);
            Emit(content, close, style | flag, depth + 1);
            pos = close + width;
            continue;
          }
        }
      }
    } else if ((c == '[' || (c == '!' && pos + 1 < hi && t_[At(pos + 1)] == '[')) && nests) {
      const int open = c == '[' ? pos : pos + 1;
      const int shut = match_[At(open)];
      if (shut >= 0 && shut + 1 < hi && t_[At(shut + 1)] == '(' && hasLinks_ &&
          nextClose_[At(shut + 2)] < hi) {
        const int paren = nextClose_[At(shut + 2)];
        int urlEnd = shut + 2;
        while (urlEnd < paren && t_[At(urlEnd)] != ' ') ++urlEnd;
        const std::string_view url = t_.substr(At(shut + 2), At(urlEnd - shut - 2));
        Flush(style);
        if (shut > open + 1)
          Emit(open + 1, shut, style | RichTextStyle::Link, depth + 1);
        else
          Emit(shut + 2, urlEnd, style | RichTextStyle::Link, depth + 1);
        for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
          if (it->LinkUrl || !HasStyle(it->Style, RichTextStyle::Link)) break;
          it->LinkUrl.emplace(url);
        }
        pos = paren + 1;
        continue;
      }
    } else if (c == 'h' && (t_.substr(At(pos), At(hi - pos)).starts_with("http://") ||
                            t_.substr(At(pos), At(hi - pos)).starts_with("https://"))) {
      int end = pos;
      while (end < hi && !MdText::IsWhiteAt(t_, At(end)) && t_[At(end)] != ')' && t_[At(end)] != ']' &&
             t_[At(end)] != '|')
        end += static_cast<int>(MdText::CharBytes(t_, At(end)));
      end = std::min(end, hi);
      while (end > pos && std::string_view(",.:;").find(t_[At(end - 1)]) != std::string_view::npos) --end;
      Flush(style);
      const std::string_view url = t_.substr(At(pos), At(end - pos));
      Append(std::string(url), style | RichTextStyle::Link, std::string(url));
      pos = end;
      continue;
    } else if (c == '\\' && pos + 1 < hi && kEscapable.find(t_[At(pos + 1)]) != std::string_view::npos) {
      plain += t_[At(pos + 1)];
      pos += 2;
      continue;
    }
    plain += c;
    ++pos;
  }
  Flush(style);
  // Nested scans have popped their tables; this one's go too.
  if (frame.ticksBuilt) tickStack_.resize(frame.lengthsAt);
}

}  // namespace

RichTextRuns InlineParser::Parse(std::string_view text) {
  // Many texts (cells, short items) hold no rule byte and no address: they are one plain run, and
  // need no tables.
  const int n = static_cast<int>(text.size());
  const int firstRule = FindAny<7>(text, 0, n, kRuleBytes, kRuleStartButH);
  if (firstRule == n && text.find("http") == std::string_view::npos) {
    RichTextRuns runs;
    if (!text.empty())
      runs.push_back(RichTextRun{std::string(text), RichTextStyle::None, std::nullopt, std::nullopt});
    return runs;
  }
  thread_local Tables tables;
  Scanner scanner(text, tables, firstRule);
  scanner.Emit(0, static_cast<int>(text.size()), RichTextStyle::None, 0);
  // Merged where they stand: a run joins the one before it when both have the same style and address.
  RichTextRuns& runs = scanner.Runs();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    RichTextRun& run = runs[i];
    if (run.Text.empty()) continue;
    if (kept > 0 && runs[kept - 1].Style == run.Style && runs[kept - 1].LinkUrl == run.LinkUrl) {
      runs[kept - 1].Text += run.Text;
      continue;
    }
    if (kept != i) runs[kept] = std::move(run);
    ++kept;
  }
  // One allocation at the exact count, where growing the vector run by run took several.
  RichTextRuns out;
  out.reserve(kept);
  std::move(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(kept), std::back_inserter(out));
  runs.clear();
  return out;
}

}  // namespace tirsane::markdown::detail
