#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Utf16.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/layout/WrapPanel.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

struct TokenScene {
  SceneHarness h;
  std::shared_ptr<TokenBox> box = h.Add<TokenBox>(Rect::FromXYWH(10, 10, 400, 40));
  int changed = 0;
  TokenScene() {
    box->TokensChanged.Subscribe([this] { ++changed; });
    h.Frame();
    h.Scene().SetFocus(&box->Entry());
  }
};

TEST(TokenBoxTest, TypingCommitsDistinctTokensIgnoringCase) {
  struct Case {
    std::u16string typed;
    bool enter;
    std::vector<std::string> tokens;
    int changes;
  };
  for (const Case& c : {Case{u"alpha,ALPHA", true, {"alpha"}, 1}, Case{u"  ", true, {}, 0},
                        Case{u" a ; b;c", true, {"a", "b", "c"}, 3}, Case{u"x,,;", false, {"x"}, 1}}) {
    TokenScene s;
    s.h.Type(c.typed);
    if (c.enter) s.h.Key(Key::Enter);
    EXPECT_EQ(s.box->Tokens(), c.tokens) << base::Utf16ToUtf8(c.typed);
    EXPECT_EQ(s.changed, c.changes);
    EXPECT_EQ(s.box->Entry().Text(), "");
  }
}

TEST(TokenBoxTest, BackspaceInAnEmptyEntryRemovesTheLastToken) {
  TokenScene s;
  s.h.Key(Key::Backspace);  // nothing to remove
  EXPECT_EQ(s.changed, 0);
  s.box->SetTokens({"one", "two"});
  s.h.Type(u"t");
  s.h.Key(Key::Backspace);  // deletes the typed letter
  EXPECT_EQ(s.box->Tokens().size(), 2u);
  s.h.Key(Key::Backspace);
  EXPECT_EQ(s.box->Tokens(), (std::vector<std::string>{"one"}));
  EXPECT_EQ(s.changed, 2);
}

TEST(TokenBoxTest, SetTokensKeepsTheFirstFormAndAlwaysReports) {
  TokenBox box;
  int changed = 0;
  box.TokensChanged.Subscribe([&] { ++changed; });
  box.SetTokens({"Rotterdam", " rotterdam ", "", "Hamburg", "ROTTERDAM"});
  EXPECT_EQ(box.Tokens(), (std::vector<std::string>{"Rotterdam", "Hamburg"}));
  box.SetTokens(box.Tokens());
  EXPECT_EQ(changed, 2);
  box.RemoveToken("HAMBURG");
  box.RemoveToken("Antwerp");
  EXPECT_EQ(box.Tokens(), (std::vector<std::string>{"Rotterdam"}));
  EXPECT_EQ(changed, 3);
  // One chip per token, then the entry.
  ASSERT_EQ(box.Chips().Children().size(), 2u);
  EXPECT_EQ(box.Chips().Children().back().get(), &box.Entry());
}

TEST(TokenBoxTest, ClickingAChipsRemoveMarkRemovesItsToken) {
  TokenScene s;
  s.box->SetTokens({"alpha", "beta"});
  s.h.Frame();
  auto* chip = dynamic_cast<Chip*>(s.box->Chips().Children()[0].get());
  ASSERT_NE(chip, nullptr);
  const Rect b = chip->Bounds();
  s.h.Click(b.Right - 4, b.MidY());
  EXPECT_EQ(s.box->Tokens(), (std::vector<std::string>{"beta"}));
  EXPECT_EQ(s.changed, 2);
}

TEST(TokenBoxTest, WithoutEntryOnlyChipsAndAtLeastFortyHigh) {
  SceneHarness h;
  auto box = h.Add<TokenBox>(Rect::FromXYWH(0, 0, 300, 10));
  box->SetAllowsEntry(false);
  box->SyncChips();
  h.Frame();
  EXPECT_TRUE(box->Chips().Children().empty());
  EXPECT_EQ(box->Bounds().Height(), 40);

  std::vector<std::string> many;
  for (int i = 0; i < 12; ++i) many.push_back("token-" + std::to_string(i));
  box->SetTokens(many);
  h.Frame();
  h.Frame();
  EXPECT_GT(box->Bounds().Height(), 40);  // the chips wrap onto more rows
  EXPECT_EQ(box->Bounds().Height(), box->Chips().Bounds().Height());
}

}  // namespace
}  // namespace tirsane
