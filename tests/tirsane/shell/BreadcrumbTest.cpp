#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/controls/Label.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/Breadcrumb.h"
#include "tirsane/shell/BreadcrumbStrip.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

std::shared_ptr<Panel> NewPanel() {
  return std::make_shared<Panel>();
}

TEST(BreadcrumbTrail, FindAndAttach) {
  auto page = NewPanel();
  auto middle = NewPanel();
  auto deep = NewPanel();
  auto sibling = NewPanel();
  page->AddChild(middle);
  page->AddChild(sibling);
  middle->AddChild(deep);

  EXPECT_EQ(BreadcrumbTrail::Find(page.get()), nullptr);

  auto deepTrail = std::make_shared<BreadcrumbTrail>();
  auto siblingTrail = std::make_shared<BreadcrumbTrail>();
  BreadcrumbTrail::Attach(deep, deepTrail);
  BreadcrumbTrail::Attach(sibling, siblingTrail);
  EXPECT_EQ(BreadcrumbTrail::Find(page.get()), deepTrail) << "depth first, in child order";
  EXPECT_EQ(BreadcrumbTrail::Of(page.get()), nullptr) << "Of looks at exactly that element";

  auto own = std::make_shared<BreadcrumbTrail>();
  BreadcrumbTrail::Attach(page, own);
  EXPECT_EQ(BreadcrumbTrail::Find(page.get()), own) << "the page's own trail wins";

  auto replacement = std::make_shared<BreadcrumbTrail>();
  BreadcrumbTrail::Attach(page, replacement);
  EXPECT_EQ(BreadcrumbTrail::Of(page.get()), replacement) << "a second trail replaces the first";

  EXPECT_THROW(BreadcrumbTrail::Attach(nullptr, own), base::ArgumentNullException);
  EXPECT_THROW(BreadcrumbTrail::Attach(page, nullptr), base::ArgumentNullException);
  EXPECT_THROW(BreadcrumbTrail::Of(nullptr), base::ArgumentNullException);
  EXPECT_THROW(BreadcrumbTrail::Find(nullptr), base::ArgumentNullException);
}

TEST(BreadcrumbTrail, HeldWeaklyByItsOwner) {
  auto trail = std::make_shared<BreadcrumbTrail>();
  std::weak_ptr<BreadcrumbTrail> watch = trail;
  auto owner = NewPanel();
  std::weak_ptr<UiElement> ownerWatch = owner;
  BreadcrumbTrail::Attach(owner, std::move(trail));
  EXPECT_FALSE(watch.expired()) << "the owner keeps the trail alive";
  const UiElement* address = owner.get();
  owner.reset();
  EXPECT_TRUE(ownerWatch.expired()) << "the trail never keeps the owner alive";
  EXPECT_EQ(BreadcrumbTrail::Of(address), nullptr);
  EXPECT_TRUE(watch.expired());
}

TEST(BreadcrumbTrail, ClickRaisesOnlyForLinks) {
  BreadcrumbTrail trail;
  trail.Show({"Pipelines", "Nightly", "Run 42"});
  std::vector<std::int32_t> clicked;
  auto sub = trail.ItemClicked().SubscribeScoped([&](std::int32_t i) { clicked.push_back(i); });
  for (int i : {-1, 0, 1, 2, 3}) trail.Click(i);
  EXPECT_EQ(clicked, (std::vector<std::int32_t>{0, 1}));
}

TEST(Breadcrumb, CrumbGeometryAndClicks) {
  testing::ThemeScope theme;
  Breadcrumb crumbs;
  crumbs.SetItems({"Home", "Orders", "Order 7"});
  UiElement::Place(crumbs, Rect::FromXYWH(100, 0, 400, 30));
  auto spans = crumbs.CrumbSpans();
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].first, 100);
  EXPECT_EQ(spans[1].first, spans[0].second + 20) << "the gap holds the chevron";
  EXPECT_EQ(spans[2].first, spans[1].second + 20);

  std::vector<std::int32_t> clicked;
  auto sub = crumbs.ItemClicked().SubscribeScoped([&](std::int32_t i) { clicked.push_back(i); });
  auto clickAt = [&](float x) {
    crumbs.OnPointerDown({{x, 15}});
    crumbs.OnClick();
  };
  clickAt(spans[0].first + 1);
  clickAt(spans[1].second - 1);
  clickAt(spans[0].second + 10);  // the gap
  clickAt(spans[2].first + 2);    // the current location
  EXPECT_EQ(clicked, (std::vector<std::int32_t>{0, 1}));
}

TEST(BreadcrumbStrip, FollowsItsTrailUntilDetached) {
  testing::ThemeScope theme;
  EXPECT_THROW(BreadcrumbStrip(nullptr), base::ArgumentNullException);

  auto trail = std::make_shared<BreadcrumbTrail>();
  BreadcrumbStrip strip(trail);
  EXPECT_FALSE(strip.HasTrail());
  EXPECT_FALSE(strip.IsVisible());
  int hasTrailChanges = 0;
  auto sub = strip.HasTrailChanged().SubscribeScoped([&] { ++hasTrailChanges; });

  trail->Show({"Runs", "Run 42"});
  EXPECT_TRUE(strip.IsVisible());
  EXPECT_EQ(strip.Crumbs()->Items(), (std::vector<std::string>{"Runs", "Run 42"}));
  EXPECT_EQ(hasTrailChanges, 1);
  trail->Show({"Runs", "Run 43"});
  EXPECT_EQ(hasTrailChanges, 1) << "still showing items";

  const ColorTokens& colors = theme.Data().Colors;
  trail->ShowNote("Stale", true);
  EXPECT_EQ(strip.NoteLabel()->Text(), "Stale");
  EXPECT_EQ(strip.NoteLabel()->Color(), std::optional<gfx::Color>(colors.StatusWarnText));
  trail->ShowNote("Fresh", false);
  EXPECT_EQ(strip.NoteLabel()->Color(), std::optional<gfx::Color>(colors.TextMuted));

  std::vector<std::int32_t> clicked;
  auto clickSub = trail->ItemClicked().SubscribeScoped([&](std::int32_t i) { clicked.push_back(i); });
  strip.Crumbs()->ItemClicked().Invoke(0);
  EXPECT_EQ(clicked, std::vector<std::int32_t>{0});

  trail->Show({});
  EXPECT_FALSE(strip.IsVisible());
  EXPECT_FALSE(strip.HasTrail());
  EXPECT_EQ(hasTrailChanges, 2);

  strip.Detach();
  trail->Show({"Elsewhere"});
  EXPECT_TRUE(strip.Crumbs()->Items().empty()) << "a detached strip no longer follows";
  strip.Crumbs()->ItemClicked().Invoke(0);
  EXPECT_EQ(clicked, std::vector<std::int32_t>{0}) << "nor forwards clicks";
}

TEST(BreadcrumbStrip, NoteSitsRightOfTheCrumbs) {
  testing::ThemeScope theme;
  auto trail = std::make_shared<BreadcrumbTrail>();
  trail->Show({"Home", "Page"});
  trail->ShowNote("Read only", false);
  BreadcrumbStrip strip(trail);
  UiElement::Place(strip, Rect::FromXYWH(0, 0, 600, 34));
  strip.Layout();
  Rect note = strip.NoteLabel()->Bounds();
  Rect crumbs = strip.Crumbs()->Bounds();
  EXPECT_EQ(note.Right, 600 - 16);
  EXPECT_GT(note.Width(), 30);
  EXPECT_EQ(note.Height(), 34);
  EXPECT_EQ(crumbs.Left, 16);
  EXPECT_EQ(crumbs.Right, note.Left - 12);
}

}  // namespace
}  // namespace tirsane
