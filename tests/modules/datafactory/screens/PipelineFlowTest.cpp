/*
 * Lays out, draws and clicks a PipelineFlow that is the root of its own scene, then compares its
 * rectangles, zoom, selection and rename with values worked out by hand. The fixture turns the
 * flow's events into short strings in one list, so a test checks what was raised and in what
 * order. A test calls Show first, because the areas it measures and clicks come from the graph and
 * placement given there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/datafactory/GraphFixtures.h"
#include "modules/datafactory/screens/PipelineFlow.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using modules::datafactory::testing::MakeGraph;
using tirsane::gfx::Point;
using tirsane::gfx::Rect;

// The flow alone in a scene, placed at (100, 40) and 900 × 700.
class PipelineFlowTest : public ::testing::Test {
 protected:
  static constexpr float Left = 100;
  static constexpr float Top = 40;
  static constexpr float Width = 900;

  // The handlers write to events_ through this. Their handles sit in subscriptions_, the last
  // member declared and so the first destroyed, which means they are let go while events_ and
  // flow_ still exist.
  PipelineFlowTest() {
    scene_.SetRoot(flow_);
    subscriptions_.push_back(
        flow_->SelectionChanged().SubscribeScoped([this](const std::optional<std::string>& id) {
          events_.push_back("select " + id.value_or("none"));
        }));
    subscriptions_.push_back(flow_->InsertRequested().SubscribeScoped(
        [this](const std::string& id) { events_.push_back("insert " + id); }));
    subscriptions_.push_back(
        flow_->RenameCommitted().SubscribeScoped([this](const std::string& id, const std::string& title) {
          events_.push_back("rename " + id + " " + title);
        }));
    subscriptions_.push_back(
        flow_->TriggerRequested().SubscribeScoped([this] { events_.push_back("trigger"); }));
  }

  // The graph is taken by value because its trigger label is overwritten here. The surface holds
  // the whole flow, which ends at x 1000 and y 740.
  void Show(PipelineGraph graph) {
    graph.TriggerLabel = "nightly \u00B7 Daily at 02:00";
    flow_->SetGraph(std::move(graph));
    tirsane::UiElement::Place(*flow_, Rect::FromXYWH(Left, Top, Width, 700));
    flow_->Layout();
    auto surface = tirsane::gfx::Surface::Create(1100, 800);
    scene_.Render(surface->Canvas(), 0);
  }
  // Points are in scene coordinates, so the tests add Left and Top or start from a card's
  // rectangle.
  void Click(Point at) {
    scene_.PointerDown({at});
    scene_.PointerUp({at});
  }
  // Throws on an unknown id, so a mistyped card name ends the test there instead of comparing an
  // empty rectangle.
  const Rect& Card(const std::string& id) const {
    for (const auto& area : flow_->CardAreas())
      if (area.Id == id) return area.Rect;
    throw std::runtime_error("no card " + id);
  }

  tirsane::UiScene scene_;
  std::shared_ptr<PipelineFlow> flow_ = std::make_shared<PipelineFlow>();
  std::vector<std::string> events_;
  std::vector<base::EventSubscription> subscriptions_;
};

TEST_F(PipelineFlowTest, CardsFollowTheZoomedGeometry) {
  struct Case {
    const char* name;
    PipelineGraph graph;
    std::vector<Rect> cards;
  };
  PipelineGraph draft = MakeGraph({"a"});
  draft.Nodes = base::wire::MakeList(std::vector<ActivityNode>{{.Id = "a", .Owner = ActivityOwner::Draft}});
  // The centre is 100 + 450 = 550, so a single card 340 wide starts at 380.
  const float cx = Left + Width / 2;
  // b and c reached on one branch, d on another: one segment of two lanes and three cards.
  const PipelineGraph lanes =
      MakeGraph({"a", "b", "c", "d"}, {{"a", "b", "x"}, {"a", "c", "x"}, {"a", "d", "y"}});
  // The first card starts 62 down, is 74 high and is followed by a gap of 46, which puts the
  // second row at y 222.
  const float row2 = Top + 62 + 74 + 46;
  // Three cards of 260 with two gaps of 20 make 820, so that row starts 410 left of the centre. A
  // draft and an id without activity both get a card 56 high instead of 74.
  const std::vector<Case> cases = {
      {"one activity", MakeGraph({"a"}), {Rect::FromXYWH(cx - 170, Top + 62, 340, 74)}},
      {"one draft", draft, {Rect::FromXYWH(cx - 170, Top + 62, 340, 56)}},
      {"two lanes, three activities",
       lanes,
       {Rect::FromXYWH(cx - 170, Top + 62, 340, 74), Rect::FromXYWH(cx - 410, row2, 260, 74),
        Rect::FromXYWH(cx - 130, row2, 260, 74), Rect::FromXYWH(cx + 150, row2, 260, 74)}},
      {"edge to an id without activity",
       MakeGraph({"a"}, {{"a", "ghost"}}),
       {Rect::FromXYWH(cx - 170, Top + 62, 340, 74), Rect::FromXYWH(cx - 170, row2, 340, 56)}},
  };
  for (const Case& c : cases) {
    Show(c.graph);
    std::vector<Rect> cards;
    for (const auto& area : flow_->CardAreas()) cards.push_back(area.Rect);
    EXPECT_EQ(cards, c.cards) << c.name;
    // Every card, the empty one included, has its insert button centred 3 to 23 above it.
    ASSERT_EQ(flow_->InsertAreas().size(), cards.size()) << c.name;
    for (std::size_t i = 0; i < cards.size(); ++i)
      EXPECT_EQ(flow_->InsertAreas()[i].Rect, Rect::FromLTRB(cards[i].MidX() - 10, cards[i].Top - 23,
                                                             cards[i].MidX() + 10, cards[i].Top - 3))
          << c.name;
  }
  // This and the extent below read the layout left by the last case, whose second card is 56 high
  // with 16 under it: 182 + 56 + 16 = 254.
  EXPECT_EQ(flow_->ChipArea(), Rect::FromLTRB(cx - 110, Top + 16, cx + 110, Top + 44));
  EXPECT_EQ(flow_->ExtentHeight(), row2 + 56 + 16 - Top);

  // At 50 % every scaled length halves; the chip's top offset does not scale.
  flow_->SetZoom(50);
  flow_->Layout();
  // The chip is now 14 high and the gap under it 9, so the card starts 16 + 14 + 9 = 39 down.
  EXPECT_EQ(Card("a"), Rect::FromXYWH(cx - 85, Top + 16 + 14 + 9, 170, 37));
  EXPECT_EQ(flow_->ChipArea(), Rect::FromLTRB(cx - 55, Top + 16, cx + 55, Top + 30));
}

TEST_F(PipelineFlowTest, ZoomStaysWithinItsBoundsInStepsOf25) {
  Show(MakeGraph({"a"}));
  // A step at either bound must leave the value where it is, not overshoot or wrap.
  flow_->SetZoom(400);
  flow_->ZoomIn();
  EXPECT_EQ(flow_->Zoom(), 400);
  flow_->SetZoom(25);
  flow_->ZoomOut();
  EXPECT_EQ(flow_->Zoom(), 25);
  flow_->SetZoom(100);
  // Five steps give 100 + 5 × 25 = 225, and the card 340 × 2.25 = 765 wide. Layout is not called
  // in between, so the areas have to follow the zoom without it.
  for (int i = 0; i < 5; ++i) flow_->ZoomIn();
  EXPECT_EQ(flow_->Zoom(), 225);
  EXPECT_EQ(Card("a").Width(), 340 * 2.25f);
}

TEST_F(PipelineFlowTest, ClicksSelectInsertOrOpenTheTrigger) {
  Show(MakeGraph({"a", "b"}, {{"a", "b"}}));
  const Rect a = Card("a");
  const Rect b = Card("b");
  Click({a.MidX(), a.MidY()});
  EXPECT_EQ(flow_->SelectedId(), "a");
  // The selected card again: nothing.
  Click({a.MidX(), a.MidY()});
  // b's insert button: an insert before b, the selection unchanged.
  Click({b.MidX(), b.Top - 10});
  EXPECT_EQ(flow_->SelectedId(), "a");
  // The first row's insert button reaches 5 into the chip, which is tested first.
  EXPECT_EQ(flow_->InsertAreas()[0].Rect.Top, Top + 39);
  // 41 down lies inside both the chip (16 to 44) and the button (39 to 59), so the click tells
  // which of them wins.
  Click({a.MidX(), Top + 41});
  // Empty canvas clears the selection.
  Click({Left + 5, Top + 600});
  EXPECT_EQ(flow_->SelectedId(), std::nullopt);
  // Five clicks leave four entries, since the second click on a adds none.
  EXPECT_EQ(events_, (std::vector<std::string>{"select a", "insert b", "trigger", "select none"}));
}

TEST_F(PipelineFlowTest, RenameCoversTheCardAndEnterCommitsTheText) {
  Show(MakeGraph({"a", "b"}, {{"a", "b"}}));
  // An id without a card starts no rename and raises no fault.
  flow_->BeginRename("ghost");
  EXPECT_EQ(flow_->RenamingId(), std::nullopt);
  flow_->BeginRename("b");
  const Rect b = Card("b");
  const auto& box = *flow_->RenameBox();
  EXPECT_EQ(flow_->RenamingId(), "b");
  EXPECT_EQ(box.Text(), "b title");
  EXPECT_EQ(box.Bounds(), Rect::FromXYWH(b.Left + 12, b.Top + 12, b.Width() - 24, 24));
  ASSERT_EQ(scene_.Focused(), &box);
  // End puts the caret behind "b title", so the typed mark is appended and the commit carries "b
  // title!".
  scene_.KeyDown({tirsane::Key::End});
  // Characters reach the focused element straight from the window host.
  scene_.Focused()->OnTextInput(u'!');
  scene_.KeyDown({tirsane::Key::Enter});
  EXPECT_EQ(events_, std::vector<std::string>{"rename b b title!"});
  EXPECT_EQ(flow_->RenamingId(), std::nullopt);
  // The box outlives the rename, and its empty bounds show that it no longer covers the card.
  EXPECT_EQ(box.Bounds(), Rect());
}

}  // namespace
}  // namespace datafactory_screens_test
