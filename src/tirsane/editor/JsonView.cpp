/*
 * Shows JSON as coloured, foldable rows inside a scroll view. A text is turned into a Prepared
 * bundle of UTF-16 units, tokens with line starts, and fold regions; SetPrepared hands the units
 * and tokens to the TextHost and keeps the regions and the collapsed lines in the view. The host
 * reads font size, folds and colours back from its owner when it lays out, draws or takes a click,
 * so changing them needs no new tokenizing. Lines count from 0 in the text, while rows count only
 * the lines that folding leaves visible.
 */
#include "tirsane/editor/JsonView.h"

#include <algorithm>
#include <cmath>

#include "base/RecordText.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/text/code/JsonFolding.h"
#include "tirsane/theme/FontDefaults.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kTopPadding = 8;
constexpr float kGutterGap = 14;
constexpr float kTextGap = 10;
constexpr float kTriangleStrip = 12;

std::string_view KindName(JsonView::TokenKind kind) {
  return base::EnumMemberName(kind).value_or("Punctuation");
}

bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsNumberPart(char16_t c) {
  return IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
}

// Splits for colouring, not validation: malformed text still gives tokens and no error. Token
// starts, lengths and line starts all count UTF-16 units. Offset 0 is entered up front, so even an
// empty text has one line.
JsonView::Tokens TokenizeUtf16(std::u16string_view text) {
  JsonView::Tokens out;
  out.LineStarts.push_back(0);
  const auto n = static_cast<int>(text.size());
  int i = 0;
  auto add = [&](int start, int end, JsonView::TokenKind kind) {
    out.Items.push_back({start, end - start, kind});
  };
  while (i < n) {
    const char16_t c = text[i];
    if (c == u'\n') {
      out.LineStarts.push_back(++i);
      continue;
    }
    if (c == u'"') {
      int j = i + 1;
      while (j < n) {
        if (text[j] == u'\\') {
          j = std::min(j + 2, n);
          continue;
        }
        // An unclosed string stops before the line feed, which the outer loop then records as a
        // line start, so a missing quote does not run into the next line.
        if (text[j] == u'\n') break;
        if (text[j++] == u'"') break;
      }
      // A line feed escaped by a backslash belongs to the string and starts no line, as the fold
      // regions count it.
      int after = j;
      while (after < n && (text[after] == u' ' || text[after] == u'\t')) ++after;
      // A string is a key when a colon follows it on the same line, with only blanks or tabs
      // between: in "a" : "b" the first is a Key, the second a String. The colon gets its own
      // token on the next turn.
      add(i, j, after < n && text[after] == u':' ? JsonView::TokenKind::Key : JsonView::TokenKind::String);
      i = after;
      continue;
    }
    // A minus starts a number only before a digit; otherwise it becomes punctuation. The run then
    // takes number characters in whatever order they come, so 1-2 is one token.
    if (IsAsciiDigit(c) || (c == u'-' && i + 1 < n && IsAsciiDigit(text[i + 1]))) {
      int j = i + 1;
      while (j < n && IsNumberPart(text[j])) ++j;
      add(i, j, JsonView::TokenKind::Number);
      i = j;
      continue;
    }
    if (IsAsciiLetter(c)) {
      int j = i + 1;
      while (j < n && IsAsciiLetter(text[j])) ++j;
      add(i, j, JsonView::TokenKind::Keyword);
      i = j;
      continue;
    }
    if (base::IsWhiteSpace(c)) {
      ++i;
      continue;
    }
    add(i, i + 1, JsonView::TokenKind::Punctuation);
    ++i;
  }
  return out;
}

gfx::Font HostFont(float size) {
  return Theme::Current()->Typography.Configure(gfx::Font(FontDefaults::FixedPitchTypeface(), size));
}

}  // namespace

std::string JsonView::Token::ToString() const {
  return base::RecordText("Token")
      .Add("Start", Start)
      .Add("Length", Length)
      .Add("Kind", KindName(Kind))
      .Build();
}

JsonView::JsonView() {
  SetCornerRadius(8);
  host_ = std::make_shared<TextHost>(*this);
  scroll_ = std::make_shared<ScrollView>();
  scroll_->SetContent(host_);
  scroll_->SetCornerRadius(8);
  scroll_->SetContentInsetRight(ScrollView::BarWidth);
  AddChild(scroll_);
}

void JsonView::SetText(std::string text) {
  CheckDrawThread();
  if (text == text_) return;
  SetPrepared(Prepare(std::move(text)));
}

// Does the costly work without touching the view's members. The text is moved last because the
// fold regions are still read from it.
JsonView::Prepared JsonView::Prepare(std::string text) {
  Prepared prepared;
  prepared.Units = base::Utf8ToUtf16(text);
  prepared.Lexed = TokenizeUtf16(prepared.Units);
  prepared.Regions = JsonFolding::Regions(text);
  prepared.Text = std::move(text);
  return prepared;
}

void JsonView::SetPrepared(Prepared prepared) {
  CheckDrawThread();
  text_ = std::move(prepared.Text);
  host_->SetContent(std::move(prepared.Units), std::move(prepared.Lexed));
  regions_ = std::move(prepared.Regions);
  // A collapsed line survives a new text only if a region still starts on that line number, so
  // regions_ must be replaced first.
  std::erase_if(folded_, [this](int line) {
    CheckDrawThread();
    return !JsonFolding::RegionStartingAt(regions_, line);
  });
}

// Walks all lines beside the visible ones, which must come in ascending order: of 5 lines with 0,
// 1 and 4 visible, it returns 2 and 3.
std::set<int> JsonView::HiddenLines() const {
  std::set<int> hidden;
  if (!showFolding_) return hidden;
  const int count = LineCount();
  const auto visible = JsonFolding::VisibleLines(count, regions_, folded_);
  std::size_t v = 0;
  for (int line = 0; line < count; ++line) {
    if (v < visible.size() && visible[v] == line) {
      ++v;
    } else {
      hidden.insert(line);
    }
  }
  return hidden;
}

int JsonView::LineCount() const {
  return static_cast<int>(host_->LineStarts().size());
}

float JsonView::ContentHeight() const {
  return host_->Bounds().Height();
}

void JsonView::ToggleFold(int line) {
  CheckDrawThread();
  if (!showFolding_ || !JsonFolding::RegionStartingAt(regions_, line)) return;
  // erase returns how many entries it removed; 0 means the line was open, so it is collapsed now.
  if (!folded_.erase(line)) folded_.insert(line);
}

JsonView::Tokens JsonView::Tokenize(std::string_view text) {
  return TokenizeUtf16(base::Utf8ToUtf16(text));
}

gfx::Color JsonView::TokenColor(TokenKind kind, bool darkSurface) {
  switch (kind) {
    case TokenKind::Key:
      return darkSurface ? 0xFFC58AF9 : 0xFF8A2BA6;
    case TokenKind::String:
      return darkSurface ? 0xFF92C353 : 0xFF1E7A34;
    case TokenKind::Number:
      return darkSurface ? 0xFFE5C07B : 0xFFB45D0E;
    case TokenKind::Keyword:
      return darkSurface ? 0xFF79B8FF : 0xFF0B5CC4;
    // Punctuation has no colour of its own: the transparent result is the mark on which the host
    // draws it muted.
    case TokenKind::Punctuation:
      break;
  }
  return gfx::Colors::Transparent;
}

gfx::Color JsonView::Resolve(TokenKind kind, bool darkSurface) const {
  const std::optional<gfx::Color>* own = nullptr;
  switch (kind) {
    case TokenKind::Key:
      own = &keyColor_;
      break;
    case TokenKind::String:
      own = &stringColor_;
      break;
    case TokenKind::Number:
      own = &numberColor_;
      break;
    case TokenKind::Keyword:
      own = &keywordColor_;
      break;
    case TokenKind::Punctuation:
      return gfx::Colors::Transparent;
  }
  return *own ? **own : TokenColor(kind, darkSurface);
}

// The threshold is 3 times 128, a plain sum with no weighting by channel: a grey of 30 per channel
// gives 90 and is dark, one of 128 gives 384 and is not.
bool JsonView::IsDark(gfx::Color surface) {
  return surface.Red() + surface.Green() + surface.Blue() < 384;
}

gfx::Color JsonView::ResolveBackground(const ColorTokens& colors) const {
  // Tested first, so a chromeless view stays see-through even with a Background set.
  if (chromeless_) return 0x00FFFFFF;
  if (Background()) return *Background();
  return colors.Surface;
}

void JsonView::Layout() {
  Place(*scroll_, AlignInSlot(*scroll_, Bounds()));
  UiElement::Layout();
}

JsonView::TextHost::TextHost(JsonView& owner) : owner_(owner) {}

void JsonView::TextHost::SetContent(std::string_view text, Tokens tokens) {
  CheckDrawThread();
  SetContent(base::Utf8ToUtf16(text), std::move(tokens));
}

void JsonView::TextHost::SetContent(std::u16string units, Tokens tokens) {
  CheckDrawThread();
  text_ = std::move(units);
  lineStarts_ = std::move(tokens.LineStarts);
  tokens_ = std::move(tokens.Items);
  // Tokens are in text order, so each line's first token is found in one pass.
  firstTokenOfLine_.assign(lineStarts_.size() + 1, tokens_.size());
  std::size_t t = 0;
  // An entry is the first token at or after its line's start, and the extra last entry is the
  // token count, so a line's tokens run from its entry up to the next one. For a brace, two line
  // feeds and a 1, the line starts are 0, 2, 3 and the entries 0, 1, 1, 2: the middle line is
  // empty.
  for (std::size_t line = 0; line < lineStarts_.size(); ++line) {
    while (t < tokens_.size() && tokens_[t].Start < lineStarts_[line]) ++t;
    firstTokenOfLine_[line] = t;
  }
}

float JsonView::TextHost::RowHeight() const {
  return owner_.FontSize() * 1.5f;
}

std::vector<int> JsonView::TextHost::VisibleLines() const {
  const int count = static_cast<int>(lineStarts_.size());
  if (!owner_.ShowFolding()) {
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
  }
  return JsonFolding::VisibleLines(count, owner_.FoldRegions(), owner_.CollapsedLines());
}

int JsonView::TextHost::VisibleRowCount() const {
  if (!owner_.ShowFolding()) return static_cast<int>(lineStarts_.size());
  return static_cast<int>(VisibleLines().size());
}

// Gives each line its row, or -1 when a fold hides it: 5 lines with 0, 1 and 4 visible give 0, 1,
// -1, -1, 2.
std::vector<int> JsonView::TextHost::RowMap() const {
  std::vector<int> map(lineStarts_.size(), -1);
  const auto visible = VisibleLines();
  for (std::size_t row = 0; row < visible.size(); ++row)
    map[static_cast<std::size_t>(visible[row])] = static_cast<int>(row);
  return map;
}

int JsonView::TextHost::LineOf(int offset) const {
  const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  return std::max(0, static_cast<int>(it - lineStarts_.begin()) - 1);
}

// The line must exist, as its index is not checked. Taking 1 off the next start drops the line
// feed; the last line runs to the end of the text.
std::u16string JsonView::TextHost::LineText(int line) const {
  const auto start = static_cast<std::size_t>(lineStarts_[static_cast<std::size_t>(line)]);
  std::size_t end = static_cast<std::size_t>(line) + 1 < lineStarts_.size()
                        ? static_cast<std::size_t>(lineStarts_[static_cast<std::size_t>(line) + 1]) - 1
                        : text_.size();
  return text_.substr(start, end - start);
}

void JsonView::TextHost::Layout() {
  const gfx::Rect b = Bounds();
  SelfSize(*this, gfx::Rect::FromLTRB(
                      b.Left, b.Top, b.Right,
                      b.Top + static_cast<float>(VisibleRowCount()) * RowHeight() + 2 * kTopPadding));
  UiElement::Layout();
}

void JsonView::TextHost::OnDraw(gfx::Canvas& canvas) {
  const auto theme = Theme::Current();
  const gfx::Color muted = theme->Colors.TextMuted;
  const bool dark = IsDark(theme->Colors.Surface);
  const float fontSize = owner_.FontSize();
  const gfx::Font font = HostFont(fontSize);
  const gfx::Rect b = Bounds();
  const float rowHeight = RowHeight();
  const bool showNumbers = owner_.ShowLineNumbers();
  const bool folding = owner_.ShowFolding();
  const int lineCount = static_cast<int>(lineStarts_.size());
  // Sized for the largest line number, so the text keeps its left edge while scrolling.
  const float gutter = showNumbers ? font.MeasureText(std::to_string(lineCount)) + kGutterGap : 0;
  const float textLeft = b.Left + gutter + kTextGap;
  const float column = font.MeasureText("0");

  gfx::Paint paint;
  paint.IsAntialias = true;
  const auto visible = VisibleLines();
  // The rows inside the viewport; everything else is clipped away by the scroll view anyway.
  const gfx::Rect viewport = Parent() ? Parent()->Bounds() : b;
  const float bandTop = std::max(viewport.Top, b.Top);
  const float bandBottom = std::min(viewport.Bottom, b.Bottom);
  if (rowHeight <= 0 || bandBottom <= bandTop) return;
  // With rows of 18 and a band from 100 to 208 below the top, 92 / 18 floors to 5 and one row of
  // margin gives 4, while 200 / 18 rounds up to 12. Drawing cost thus follows the viewport, not
  // the text.
  const int firstRow =
      std::max(0, static_cast<int>(std::floor((bandTop - b.Top - kTopPadding) / rowHeight)) - 1);
  const int lastRow = std::min(static_cast<int>(visible.size()) - 1,
                               static_cast<int>(std::ceil((bandBottom - b.Top - kTopPadding) / rowHeight)));
  for (int row = firstRow; row <= lastRow; ++row) {
    const int line = visible[static_cast<std::size_t>(row)];
    const float rowTop = b.Top + kTopPadding + static_cast<float>(row) * rowHeight;
    const float baseline = rowTop + fontSize;
    if (showNumbers) {
      paint.Color = muted.WithAlpha(120);
      canvas.DrawText(std::to_string(line + 1), b.Left + gutter, baseline, gfx::TextAlign::Right, font,
                      paint);
    }
    const auto region = folding ? JsonFolding::RegionStartingAt(owner_.FoldRegions(), line) : std::nullopt;
    const bool folded = region && owner_.CollapsedLines().contains(line);
    if (region) {
      const float cx = b.Left + 5;
      const float cy = rowTop + fontSize * 0.55f;
      gfx::Path triangle;
      if (folded) {
        triangle.MoveTo(cx - 2.5f, cy - 4);
        triangle.LineTo(cx + 3.5f, cy);
        triangle.LineTo(cx - 2.5f, cy + 4);
      } else {
        triangle.MoveTo(cx - 4, cy - 2.5f);
        triangle.LineTo(cx + 4, cy - 2.5f);
        triangle.LineTo(cx, cy + 3.5f);
      }
      triangle.Close();
      paint.Color = muted.WithAlpha(folded ? 220 : 140);
      canvas.DrawPath(triangle, paint);
    }
    if (folded) {
      // region holds a value whenever folded is true. Trailing blanks are trimmed so that the
      // summary follows the line's last visible character.
      const std::string lineText = base::TrimEnd(base::Utf16ToUtf8(LineText(line)));
      const int hidden = region->HiddenLines();
      const std::string summary = " \u22EF " + std::to_string(hidden) + " line" + (hidden == 1 ? "" : "s") +
                                  " \u22EF " + std::string(1, region->Close());
      paint.Color = muted;
      canvas.DrawText(summary, textLeft + font.MeasureText(lineText), baseline, font, paint);
    }
    const int lineStart = lineStarts_[static_cast<std::size_t>(line)];
    const std::size_t end = firstTokenOfLine_[static_cast<std::size_t>(line) + 1];
    for (std::size_t t = firstTokenOfLine_[static_cast<std::size_t>(line)]; t < end; ++t) {
      const Token& token = tokens_[t];
      const gfx::Color color = owner_.Resolve(token.Kind, dark);
      paint.Color = color == gfx::Colors::Transparent ? muted : color;
      const auto piece = std::u16string_view(text_).substr(static_cast<std::size_t>(token.Start),
                                                           static_cast<std::size_t>(token.Length));
      // Blanks have no tokens, so a token's place comes from its offset: one that starts 4 units
      // into the line is drawn 4 columns right of the text's left edge.
      canvas.DrawText(base::Utf16ToUtf8(piece),
                      textLeft + static_cast<float>(token.Start - lineStart) * column, baseline, font, paint);
    }
  }
}

void JsonView::TextHost::OnPointerDown(const PointerEvent& e) {
  if (!owner_.ShowFolding() || e.Position.X > Bounds().Left + kTriangleStrip) return;
  const float rowHeight = RowHeight();
  if (rowHeight <= 0) return;
  const float offset = (e.Position.Y - Bounds().Top - kTopPadding) / rowHeight;
  // Tested before the cast, which would cut -0.2 to row 0 and let a click in the top padding fold
  // the first line.
  if (offset < 0) return;
  const auto row = static_cast<std::size_t>(offset);
  const auto visible = VisibleLines();
  // With rows of 18, a click 50 below the top gives 42 / 18, cut to row 2; the list turns that row
  // into its line, and ToggleFold ignores a line where no region starts.
  if (row < visible.size()) owner_.ToggleFold(visible[row]);
}

}  // namespace tirsane
