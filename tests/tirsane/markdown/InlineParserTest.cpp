/*
 * Checks InlineParser against LiteralInlines, a slow second implementation that serves as the
 * reference. Random texts full of delimiters go through both, and the resulting runs must be
 * equal. Two further cases use long texts on which a search from every opener would take quadratic
 * time. In the reference, Emit tries each construct at the current position and calls itself for
 * the content, and Parse then tidies the runs it collected.
 */
#include "tirsane/markdown/detail/InlineParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "MarkdownDescribe.h"
#include "base/Text.h"

namespace tirsane::markdown::detail {
namespace {

// The inline rules exactly as written, searching ahead from every opener; slow on hostile text, which
// is why the parser tables its searches. The fast parser must agree with it everywhere.
class LiteralInlines {
 public:
  static RichTextRuns Parse(const std::string& text) {
    RichTextRuns runs;
    Emit(text, RichTextStyle::None, runs);
    RichTextRuns merged;
    // Emit starts a new run at every construct, so neighbours can be alike: **a****b** gives bold
    // a and bold b, which become one run ab. A code span of spaces alone is trimmed to nothing and
    // dropped here.
    for (auto& run : runs) {
      if (run.Text.empty()) continue;
      if (!merged.empty() && merged.back().Style == run.Style && merged.back().LinkUrl == run.LinkUrl) {
        merged.back().Text += run.Text;
        continue;
      }
      merged.push_back(run);
    }
    return merged;
  }

 private:
  // 9 to 13 are tab to carriage return. Unlike std::isspace, this is well defined for negative
  // char values, as bytes of UTF-8 text may be.
  static bool White(char c) { return c == ' ' || (c >= 9 && c <= 13); }

  // Finds the first run of at least count delimiters and returns its start, or -1. Runs are taken
  // or skipped whole. Except for backticks, a run after white space cannot close: in *a *b* the
  // star at 3 is passed over and the one at 5 closes.
  static int FindDelimiter(const std::string& t, int from, char d, int count) {
    const int n = static_cast<int>(t.size());
    for (int p = from; p <= n - count;) {
      if (t[static_cast<std::size_t>(p)] != d) {
        ++p;
        continue;
      }
      int r = 0;
      while (p + r < n && t[static_cast<std::size_t>(p + r)] == d) ++r;
      if (r >= count && (d == '`' || p == 0 || !White(t[static_cast<std::size_t>(p - 1)]))) return p;
      p += r;
    }
    return -1;
  }

  // Expects an opening bracket at open. Nested pairs belong to the label: in [a[b]c] the match for
  // 0 is 6, not 4. Backslashes are not looked at, so an escaped bracket counts as well.
  static int MatchBracket(const std::string& t, int open) {
    int depth = 0;
    for (int i = open; i < static_cast<int>(t.size()); ++i) {
      if (t[static_cast<std::size_t>(i)] == '[') ++depth;
      if (t[static_cast<std::size_t>(i)] == ']' && --depth == 0) return i;
    }
    return -1;
  }

  // A branch that finds no proper close consumes nothing, and the character ends up in plain. A
  // branch that succeeds flushes plain before adding its own runs, which keeps them in text order.
  static void Emit(const std::string& t, RichTextStyle style, RichTextRuns& runs) {
    std::string plain;
    auto flush = [&] {
      if (!plain.empty()) runs.push_back({plain, style, std::nullopt, std::nullopt});
      plain.clear();
    };
    const int n = static_cast<int>(t.size());
    auto at = [&](int i) { return t[static_cast<std::size_t>(i)]; };
    int pos = 0;
    while (pos < n) {
      const char c = at(pos);
      if (c == '`') {
        int count = 0;
        while (pos + count < n && at(pos + count) == '`') ++count;
        const int close = FindDelimiter(t, pos + count, '`', count);
        if (close >= 0) {
          flush();
          std::string span =
              t.substr(static_cast<std::size_t>(pos + count), static_cast<std::size_t>(close - pos - count));
          // A space at either end trims both ends completely, not by a single space.
          if (!span.empty() && (span.front() == ' ' || span.back() == ' ')) {
            const auto first = span.find_first_not_of(' ');
            span =
                first == std::string::npos ? "" : span.substr(first, span.find_last_not_of(' ') - first + 1);
          }
          runs.push_back({span, style | RichTextStyle::Code, std::nullopt, std::nullopt});
          pos = close + count;
          continue;
        }
      }
      if (c == '*' || c == '_' || c == '~') {
        int l = 0;
        while (pos + l < n && at(pos + l) == c) ++l;
        if (c != '~' || l >= 2) {
          // Two or more stars open as bold, and any extra ones are content: ***a*** gives bold *a
          // and then a plain star. A single tilde never gets here.
          const int width = c == '~' || l >= 2 ? 2 : 1;
          const RichTextStyle flag = c == '~'     ? RichTextStyle::Strikethrough
                                     : width == 2 ? RichTextStyle::Bold
                                                  : RichTextStyle::Italic;
          const int content = pos + width;
          if (content < n && !White(at(content))) {
            const int close = FindDelimiter(t, content, c, width);
            // Also refuses empty content: in **** the closer is found at content itself, and the
            // stars stay plain.
            if (close > content) {
              flush();
              Emit(t.substr(static_cast<std::size_t>(content), static_cast<std::size_t>(close - content)),
                   style | flag, runs);
              pos = close + width;
              continue;
            }
          }
        }
      }
      if (c == '[' || (c == '!' && pos + 1 < n && at(pos + 1) == '[')) {
        const int open = c == '[' ? pos : pos + 1;
        const int shut = MatchBracket(t, open);
        if (shut >= 0 && shut + 1 < n && at(shut + 1) == '(') {
          // The first closing parenthesis ends the address, so an address cannot contain one.
          const auto paren = t.find(')', static_cast<std::size_t>(shut + 2));
          if (paren != std::string::npos) {
            flush();
            std::string inner =
                t.substr(static_cast<std::size_t>(shut + 2), paren - static_cast<std::size_t>(shut + 2));
            // Anything after the first space, such as a title, is dropped.
            std::string url = inner.substr(0, inner.find(' '));
            std::string label =
                t.substr(static_cast<std::size_t>(open + 1), static_cast<std::size_t>(shut - open - 1));
            // With no label the address itself becomes the visible text.
            Emit(label.empty() ? url : label, style | RichTextStyle::Link, runs);
            // The label's runs were just added at the end. Walking back gives them the address and
            // stops at the first run that already has one, such as a link inside the label, or
            // that is not a link at all.
            for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
              if (it->LinkUrl || !HasStyle(it->Style, RichTextStyle::Link)) break;
              it->LinkUrl = url;
            }
            pos = static_cast<int>(paren) + 1;
            continue;
          }
        }
      }
      if (c == 'h' && (t.compare(static_cast<std::size_t>(pos), 7, "http://") == 0 ||
                       t.compare(static_cast<std::size_t>(pos), 8, "https://") == 0)) {
        // Trailing punctuation is given back to the sentence. The address cannot shrink to
        // nothing, since its first letter is not among the stripped characters, so pos always
        // moves on.
        int end = pos;
        while (end < n && !White(at(end)) && at(end) != ')' && at(end) != ']' && at(end) != '|') ++end;
        while (end > pos && std::string(",.:;").find(at(end - 1)) != std::string::npos) --end;
        flush();
        std::string url = t.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(end - pos));
        runs.push_back({url, style | RichTextStyle::Link, url, std::nullopt});
        pos = end;
        continue;
      }
      if (c == '\\' && pos + 1 < n &&
          std::string("\\`*_~[]()#+-.!|").find(at(pos + 1)) != std::string::npos) {
        plain += at(pos + 1);
        pos += 2;
        continue;
      }
      plain += c;
      ++pos;
    }
    flush();
  }
};

TEST(InlineParser, AgreesWithTheLiteralRulesOnRandomText) {
  // A character that is listed twice is drawn twice as often, which makes matching delimiters
  // common. The pieces add sequences that single draws would rarely spell.
  const std::string alphabet = "**__~~``[]()!  ab\\.,h";
  const std::string pieces[] = {"http://", "https://x.", "](", ") ", "``", "***", "\\*"};
  // The fixed seed, used without a distribution, gives the same texts on every run and with every
  // standard library, so a failure can be repeated.
  std::mt19937 random(20261217);
  for (int round = 0; round < 40000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) {
      if (random() % 8 == 0)
        text += pieces[random() % std::size(pieces)];
      else
        text += alphabet[random() % alphabet.size()];
    }
    const RichTextRuns fast = InlineParser::Parse(text);
    const RichTextRuns literal = LiteralInlines::Parse(text);
    ASSERT_EQ(DescribeRuns(fast), DescribeRuns(literal)) << "text: " << text;
    // The first comparison gives the readable message; this one covers whatever the description
    // leaves out.
    ASSERT_EQ(fast, literal) << "text: " << text;
  }
}

TEST(InlineParser, HostileTextStaysLinear) {
  std::string stars;
  for (int i = 0; i < 30000; ++i) stars += "*a ";
  // Every star after the first follows a space and so cannot close, which leaves 30,000 openers
  // without a partner and one plain run.
  EXPECT_EQ(InlineParser::Parse(stars).size(), 1u);
  std::string ticks;
  for (int i = 200; i > 0; --i) ticks += std::string(static_cast<std::size_t>(i), '`') + " x ";
  EXPECT_FALSE(InlineParser::Parse(ticks).empty());
  // An opener takes all the ticks up to the end, wherever in the run it starts, so nothing is left
  // to close it.
  EXPECT_EQ(InlineParser::Parse(std::string(20000, '`')), (RichTextRuns{{std::string(20000, '`')}}));
}

}  // namespace
}  // namespace tirsane::markdown::detail
