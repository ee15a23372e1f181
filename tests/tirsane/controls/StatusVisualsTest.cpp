/*
 * Checks what the small status controls show and which events they raise. The badge and the avatar
 * are built on their own and read through getters, the badge after a Layout call made by hand. The
 * chip and the status badge live in a ControlHarness, where a Frame call comes before their bounds
 * are read or clicked. Pointer input then goes through the harness at points taken from those
 * bounds, and results come back through callbacks that count or collect.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/Avatar.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/StatusBadge.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

TEST(Badge, ShowsTextOverCountAndADotForNothing) {
  testing::ThemeScope theme;
  struct Case {
    std::optional<std::string> text;
    int count;
    std::string content;
    bool dot;
  };
  // The count is capped for display: 99 is written out and 100 becomes "99+". Zero and negative
  // counts without a text give an empty content and the dot, while a text wins over any count
  // beside it, so "New" with 5 shows "New".
  const Case cases[] = {
      {std::nullopt, 100, "99+", false}, {std::nullopt, 99, "99", false}, {std::nullopt, 0, "", true},
      {std::nullopt, -3, "", true},      {"New", 5, "New", false},
  };
  for (const Case& c : cases) {
    Badge badge;
    badge.SetText(c.text);
    badge.SetCount(c.count);
    // The size starts at zero, so the 10 by 10 dot and the 18 high label both come from Layout.
    // The dot case also proves that the corner stays at (10, 20).
    badge.SetBounds(Rect::FromXYWH(10, 20, 0, 0));
    badge.Layout();
    EXPECT_EQ(badge.Content(), c.content);
    if (c.dot) {
      EXPECT_EQ(badge.Bounds(), Rect::FromXYWH(10, 20, 10, 10)) << c.count;
    } else {
      EXPECT_EQ(badge.Bounds().Height(), 18) << c.content;
      EXPECT_GE(badge.Bounds().Width(), 18) << c.content;
    }
  }
}

TEST(Avatar, DerivesInitialsAndAStableColourFromTheName) {
  struct Case {
    std::string name, initials, expected;
  };
  // Initials come from the first and last words, so "Sun Li Mei" gives "SM" and skips the middle
  // one. Initials set by hand win over the name but are still put in upper case. "émile zola"
  // starts with a two-byte UTF-8 character, so cutting by bytes would break it.
  const Case cases[] = {
      {"  dana  ", "", "D"}, {"Dana Whitfield", "", "DW"},   {"Sun Li Mei", "", "SM"},
      {"", "", ""},          {"Dana Whitfield", "xy", "XY"}, {"émile zola", "", "ÉZ"},
  };
  for (const Case& c : cases) {
    Avatar avatar;
    avatar.SetName(c.name);
    avatar.SetInitials(c.initials);
    EXPECT_EQ(avatar.ResolveInitials(), c.expected) << c.name;
  }
  EXPECT_EQ(Avatar::StableHash(""), 17);
  // The hash starts at 17 and, for each character, multiplies by 31 and adds the character's code:
  // for "A" that is 527 + 65 = 592.
  EXPECT_EQ(Avatar::StableHash("A"), 17 * 31 + 65);
  EXPECT_EQ(Avatar::PaletteColor("Dana Whitfield"), Avatar::PaletteColor("Dana Whitfield"));
  // Whatever the hash, the palette index stays in range (the remainder comes before the sign).
  for (const char* name : {"", "a", "Dana Whitfield", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"}) {
    gfx::Color color = Avatar::PaletteColor(name);
    EXPECT_EQ(color.Alpha(), 255) << name;
  }
}

TEST(Chip, TheRemoveZoneIsDecidedAtPointerDown) {
  ControlHarness h;
  // The 1 by 1 rectangle is only a non-empty start: after the frame the chip is 28 high and as
  // wide as it measures itself.
  auto chip = h.Add<Chip>(Rect::FromXYWH(10, 10, 1, 1));
  chip->SetText("Rotterdam");
  chip->SetIsRemovable(true);
  int clicked = 0, removed = 0;
  chip->SetClicked([&] { ++clicked; });
  chip->Removed.Subscribe([&] { ++removed; });
  h.Frame();
  const Rect b = chip->Bounds();
  EXPECT_EQ(b.Height(), 28);
  EXPECT_FLOAT_EQ(b.Width(), chip->MeasuredWidth());

  // A point 14 in from the right edge lies in the remove zone and one 14 in from the left does
  // not. The press alone picks the outcome, so this pair raises Removed and no click.
  h.Press({b.Right - 14, b.MidY()});
  h.Release({b.Left + 14, b.MidY()});
  EXPECT_EQ(removed, 1) << "pressed on the ✕, released elsewhere on the chip";
  EXPECT_EQ(clicked, 0);
  // The same chip is used again, so this also shows that a new press replaces the zone remembered
  // from the last one.
  h.Click({b.Left + 14, b.MidY()});
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(removed, 1);

  auto parked = h.Add<Chip>(Rect{});
  parked->SetText("Hidden");
  h.Frame();
  EXPECT_TRUE(parked->Bounds().IsEmpty()) << "an empty rectangle keeps the chip hidden";
}

TEST(StatusBadge, OffersItsTransitionsInAMenu) {
  ControlHarness h;
  auto badge = h.Add<StatusBadge>(Rect::FromXYWH(300, 100, 0, 0));
  auto current = std::make_shared<StatusOption>();
  current->Text = "Delivered";
  current->Tone = StatusTone::Pass;
  auto invoiced = std::make_shared<StatusOption>();
  invoiced->Text = "Invoiced";
  invoiced->Verb = "Invoice";
  badge->SetCurrent(current);
  badge->Transitions() = {invoiced};
  std::vector<std::shared_ptr<StatusOption>> requested;
  badge->TransitionRequested.Subscribe(
      [&](const std::shared_ptr<StatusOption>& o) { requested.push_back(o); });
  h.Frame();
  EXPECT_EQ(badge->Caption(), "DELIVERED");
  EXPECT_EQ(badge->Bounds().Height(), 28);

  h.Click(Centre(badge->Bounds()));
  ASSERT_TRUE(badge->IsOpen());
  // The menu gets a frame of its own before its bounds and rows are read, because the click that
  // opened it came after the previous one.
  h.Frame();
  auto menu = std::dynamic_pointer_cast<MenuPopup>(h.scene.Popups().back().Element);
  ASSERT_EQ(menu->Items().size(), 3u) << "header, separator, one move";
  EXPECT_FALSE(menu->Items()[0]->IsEnabled);
  EXPECT_EQ(menu->Items()[2]->Text, "Invoice") << "the verb names the move";
  EXPECT_EQ(menu->Bounds().Right, badge->Bounds().Right) << "right edges aligned";
  EXPECT_EQ(menu->Bounds().Top, badge->Bounds().Bottom + 2);
  // Row 2 matches item 2, the single move, since the disabled header and the separator take 0 and
  // 1.
  h.Click(Centre(menu->RowOf(2)->Bounds()));
  ASSERT_EQ(requested.size(), 1u);
  // Two shared pointers are compared, so the handler must receive the very option that was put in
  // the list, not an equal copy.
  EXPECT_EQ(requested[0], invoiced);
  EXPECT_FALSE(badge->IsOpen());
}

TEST(StatusBadge, WithoutTransitionsItIsInert) {
  ControlHarness h;
  auto badge = h.Add<StatusBadge>(Rect::FromXYWH(10, 10, 1, 1));
  h.Frame();
  // With no current status set, the caption falls back to an em dash instead of an empty string.
  EXPECT_EQ(badge->Caption(), "\u2014");
  h.Move(Centre(badge->Bounds()));
  h.Frame(1);
  EXPECT_EQ(badge->HoverValue(), 0) << "no hover without transitions";
  h.Click(Centre(badge->Bounds()));
  EXPECT_FALSE(badge->IsOpen());
  EXPECT_TRUE(h.scene.Popups().empty());
  auto theme = Theme::Current();
  EXPECT_EQ(StatusBadge::RestFill(*theme, StatusTone::Neutral), theme->Colors.AppBackground);
  EXPECT_EQ(StatusBadge::ToneColors(*theme, StatusTone::Neutral).second, theme->Colors.TextMuted);
}

}  // namespace
}  // namespace tirsane
