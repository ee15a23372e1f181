#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/EnumText.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/text/code/FoldRegion.h"

namespace tirsane {

class ScrollView;

// A read-only JSON viewer: fixed-pitch lines with a muted line-number gutter, keys, strings,
// numbers and words in their own colours, and optional folding of every multi-line object or
// array from a triangle in the gutter. Scrolls vertically in its own scroll view.
class JsonView : public Panel {
 public:
  enum class TokenKind { Punctuation = 0, Key = 1, String = 2, Number = 3, Keyword = 4 };

  // A coloured stretch of the text; offsets in UTF-16 units.
  struct Token {
    int Start = 0;
    int Length = 0;
    TokenKind Kind = TokenKind::Punctuation;

    bool operator==(const Token&) const = default;
    std::string ToString() const;
  };

  struct Tokens {
    std::vector<int> LineStarts;  // UTF-16 offset at which each line begins
    std::vector<Token> Items;
  };

  class TextHost;

  JsonView();

  // A text made ready to show off the frame: a large document takes seconds to tokenise and fold.
  struct Prepared {
    std::string Text;
    std::u16string Units;
    Tokens Lexed;
    std::vector<FoldRegion> Regions;
  };

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // Any thread: what SetText works out of a text.
  static Prepared Prepare(std::string text);
  // Shows a prepared text as SetText shows it, without working it out again.
  void SetPrepared(Prepared prepared);
  // Logical pixels; not multiplied by the typography scale.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool ShowLineNumbers() const { return showLineNumbers_; }
  void SetShowLineNumbers(bool value) { Assign(showLineNumbers_, value); }
  bool ShowFolding() const { return showFolding_; }
  void SetShowFolding(bool value) { Assign(showFolding_, value); }
  // No background, for a view set flush into a surface that has one.
  bool Chromeless() const { return chromeless_; }
  void SetChromeless(bool value) { Assign(chromeless_, value); }
  // None uses the built-in colour of the current surface.
  const std::optional<gfx::Color>& KeyColor() const { return keyColor_; }
  void SetKeyColor(std::optional<gfx::Color> value) { Assign(keyColor_, value); }
  const std::optional<gfx::Color>& StringColor() const { return stringColor_; }
  void SetStringColor(std::optional<gfx::Color> value) { Assign(stringColor_, value); }
  const std::optional<gfx::Color>& NumberColor() const { return numberColor_; }
  void SetNumberColor(std::optional<gfx::Color> value) { Assign(numberColor_, value); }
  const std::optional<gfx::Color>& KeywordColor() const { return keywordColor_; }
  void SetKeywordColor(std::optional<gfx::Color> value) { Assign(keywordColor_, value); }

  const std::vector<FoldRegion>& FoldRegions() const { return regions_; }
  // Start lines of the folded regions; kept while folding is off.
  const std::set<int>& CollapsedLines() const { return folded_; }
  // Lines hidden by folds; empty while folding is off.
  std::set<int> HiddenLines() const;
  // One more than the text's line feeds.
  int LineCount() const;
  // The text host's height as last laid out.
  float ContentHeight() const;
  const std::shared_ptr<TextHost>& Host() const { return host_; }
  const std::shared_ptr<ScrollView>& Scroller() const { return scroll_; }

  // Folds or unfolds the region starting on the line; nothing without folding or such a region.
  void ToggleFold(int line);

  static Tokens Tokenize(std::string_view text);
  // The colour of a token kind: the view's own colour when set, else the built-in one; Punctuation
  // and an unset built-in give transparent black, which draws in the theme's muted text colour.
  gfx::Color Resolve(TokenKind kind, bool darkSurface) const;
  static gfx::Color TokenColor(TokenKind kind, bool darkSurface);
  // Whether a surface counts as dark: its red, green and blue add up to less than 384.
  static bool IsDark(gfx::Color surface);

  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::string text_;
  float fontSize_ = 12.5f;
  bool showLineNumbers_ = true;
  bool showFolding_ = false;
  bool chromeless_ = false;
  std::optional<gfx::Color> keyColor_, stringColor_, numberColor_, keywordColor_;
  std::vector<FoldRegion> regions_;
  std::set<int> folded_;
  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<TextHost> host_;
};

// Lays out and draws the lines of its view. Only the rows inside the scroll view's viewport are
// drawn, so a megabyte of JSON scrolls as quickly as a page of it.
class JsonView::TextHost : public UiElement {
 public:
  explicit TextHost(JsonView& owner);

  void SetContent(std::string_view text, Tokens tokens);
  void SetContent(std::u16string units, Tokens tokens);
  const std::vector<int>& LineStarts() const { return lineStarts_; }
  const std::vector<Token>& TokenList() const { return tokens_; }
  float RowHeight() const;
  int VisibleRowCount() const;
  // For every line, its row, or -1 when a fold hides it.
  std::vector<int> RowMap() const;
  // The line holding a UTF-16 offset.
  int LineOf(int offset) const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;

 private:
  std::vector<int> VisibleLines() const;
  std::u16string LineText(int line) const;

  JsonView& owner_;
  std::u16string text_;
  std::vector<int> lineStarts_{0};
  std::vector<Token> tokens_;
  std::vector<std::size_t> firstTokenOfLine_{0};
};

}  // namespace tirsane

QX_ENUM_TEXT(tirsane::JsonView::TokenKind, Punctuation, Key, String, Number, Keyword)
