#include "tirsane/controls/AutoCompleteBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

class AutoCompleteFixture : public ::testing::Test {
 protected:
  AutoCompleteFixture() {
    box_->Items() = {"Rotterdam", "rotterdam port", "Hamburg", "Antwerp", "Bremerhaven"};
    box_->SetBounds(gfx::Rect::FromXYWH(10, 10, 200, 28));
    scene_.SetRoot(box_);
    Frame();
    scene_.SetFocus(box_.get());
    box_->TextChanged.Subscribe([this](const std::string&) { ++changes_; });
    box_->SuggestionAccepted.Subscribe([this](const std::string& s) { accepted_.push_back(s); });
    box_->Submitted.Subscribe([this](const std::string& s) { submitted_.push_back(s); });
  }
  void Frame() { scene_.Render(surface_->Canvas(), 0.016f); }
  void Type(const std::u16string& text) {
    for (char16_t c : text) box_->OnTextInput(c);
  }
  void Press(Key key) { scene_.KeyDown({key, KeyModifiers::None}); }

  testing::ThemeScope theme_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(240, 200);
  UiScene scene_;
  std::shared_ptr<AutoCompleteBox> box_ = std::make_shared<AutoCompleteBox>();
  int changes_ = 0;
  std::vector<std::string> accepted_;
  std::vector<std::string> submitted_;
};

TEST_F(AutoCompleteFixture, SuggestsItemsContainingTheTextIgnoringCase) {
  struct Case {
    std::u16string typed;
    std::int32_t max;
    std::vector<std::string> suggestions;
  };
  const Case cases[] = {
      {u"rotter", 8, {"Rotterdam", "rotterdam port"}},
      {u"ROTTERDAM", 8, {"rotterdam port"}},  // an item equal to the text is left out
      {u"er", 8, {"Rotterdam", "rotterdam port", "Antwerp", "Bremerhaven"}},
      {u"er", 2, {"Rotterdam", "rotterdam port"}},
      {u"er", 0, {}},
      {u"zz", 8, {}},
  };
  for (const Case& c : cases) {
    box_->SetText("");
    box_->SetMaxSuggestions(c.max);
    Type(c.typed);
    EXPECT_EQ(box_->Suggestions(), c.suggestions) << std::string(c.typed.begin(), c.typed.end());
    EXPECT_EQ(box_->IsPopupOpen(), !c.suggestions.empty());
    EXPECT_EQ(scene_.Popups().size(), c.suggestions.empty() ? 0u : 1u);
  }
}

TEST_F(AutoCompleteFixture, ArrowsWrapAndEnterAccepts) {
  Type(u"er");
  Press(Key::Up);
  EXPECT_EQ(box_->HighlightedIndex(), 3) << "Up on a fresh popup: the last";
  Press(Key::Down);
  EXPECT_EQ(box_->HighlightedIndex(), 0) << "from the last back to the first";
  Press(Key::Down);
  Press(Key::Up);
  Press(Key::Up);
  EXPECT_EQ(box_->HighlightedIndex(), 3);
  Press(Key::Down);
  Press(Key::Down);
  EXPECT_EQ(box_->HighlightedIndex(), 1);

  changes_ = 0;
  Press(Key::Enter);
  EXPECT_EQ(box_->Text(), "rotterdam port");
  EXPECT_EQ(box_->CaretIndex(), 14);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(accepted_, (std::vector<std::string>{"rotterdam port"}));
  EXPECT_TRUE(submitted_.empty());
  EXPECT_FALSE(box_->IsPopupOpen()) << "does not reopen for the accepted text";
  EXPECT_TRUE(scene_.Popups().empty());
}

TEST_F(AutoCompleteFixture, EnterWithoutAHighlightSubmitsTheTypedText) {
  Type(u"ham");
  ASSERT_TRUE(box_->IsPopupOpen());
  Press(Key::Enter);
  EXPECT_EQ(submitted_, (std::vector<std::string>{"ham"}));
  EXPECT_TRUE(accepted_.empty());
}

TEST_F(AutoCompleteFixture, PointerPicksFromThePopup) {
  Type(u"rotter");
  Frame();
  // Row 1 of the popup: below the box (bottom 38) + 4, padding 4, 28 per row.
  const gfx::Point second{60, 38 + 4 + 4 + 28 + 14};
  scene_.PointerMove(second);
  EXPECT_EQ(box_->HighlightedIndex(), 1) << "the pointer and the keys share the highlight";
  scene_.PointerDown({second});
  scene_.PointerUp({second});
  EXPECT_EQ(accepted_, (std::vector<std::string>{"rotterdam port"}));
  EXPECT_EQ(box_->Text(), "rotterdam port");
  EXPECT_TRUE(scene_.Popups().empty());
}

TEST_F(AutoCompleteFixture, ClosesOnFocusLossEscapeAndOutsideText) {
  Type(u"ant");
  ASSERT_TRUE(box_->IsPopupOpen());
  Press(Key::Escape);
  EXPECT_FALSE(box_->IsPopupOpen()) << "the scene's Escape closes it through the on-closed action";
  EXPECT_EQ(box_->HighlightedIndex(), -1);

  Type(u"w");
  ASSERT_TRUE(box_->IsPopupOpen());
  scene_.SetFocus(nullptr);
  EXPECT_FALSE(box_->IsPopupOpen());

  // Text set from code while unfocused proposes nothing.
  box_->SetText("Ham");
  EXPECT_TRUE(box_->Suggestions().empty());
  EXPECT_FALSE(box_->IsPopupOpen());
}

}  // namespace
}  // namespace tirsane
