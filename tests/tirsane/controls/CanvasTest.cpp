#include "tirsane/controls/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {
namespace {

using gfx::Point;
using gfx::Rect;
using ElementPtr = std::shared_ptr<UiElement>;
using List = UiElement::ElementList;

// A 400 × 300 canvas at the origin, zoom 1 and no pan, so screen and content coordinates agree,
// holding three 40 × 30 boxes; it counts what it reports.
struct Diagram {
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  ElementPtr a, b, c;
  int selectionChanges = 0;
  ElementPtr lastPrimary;
  std::vector<List> moved;
  std::vector<List> deleteRequests;

  Diagram() {
    UiElement::Place(*canvas, Rect::FromXYWH(0, 0, 400, 300));
    a = Box(13, 10);
    b = Box(100, 10);
    c = Box(200, 10);
    canvas->SetSelectionChanged([this](const ElementPtr& primary) {
      ++selectionChanges;
      lastPrimary = primary;
    });
    canvas->SetElementsMoved([this](const List& list) { moved.push_back(list); });
    canvas->SetDeleteRequested([this](const List& list) { deleteRequests.push_back(list); });
  }

  ElementPtr Box(float x, float y) {
    auto box = std::make_shared<Panel>();
    box->SetBounds(Rect::FromXYWH(x, y, 40, 30));
    canvas->AddChild(box);
    return box;
  }

  void Press(Point at, KeyModifiers mods = KeyModifiers::None) {
    UiElementTestApi(*canvas).SetIsPressed(true);
    canvas->OnPointerDown({at, PointerButton::Left, mods});
  }
  void Move(Point at) { canvas->OnPointerMove({at}); }
  void Release(Point at) {
    UiElementTestApi(*canvas).SetIsPressed(false);
    canvas->OnPointerUp({at});
  }
  void Click(Point at, KeyModifiers mods = KeyModifiers::None) {
    Press(at, mods);
    Release(at);
  }
  bool Key(tirsane::Key key, KeyModifiers mods = KeyModifiers::None) {
    return canvas->OnKeyDown({key, mods});
  }
};

TEST(DiagramCanvas, SelectionOperations) {
  Diagram d;
  Canvas& cv = *d.canvas;
  EXPECT_EQ(cv.SnapUnit(), 10);

  cv.SetSelection({d.a, d.b, d.a, d.c});
  EXPECT_EQ(cv.Selection(), (List{d.a, d.b, d.c})) << "distinct, in order";
  EXPECT_EQ(cv.SelectedElement(), d.c);
  EXPECT_EQ(d.selectionChanges, 1);

  cv.SetSelection({d.a, d.b, d.c});
  EXPECT_EQ(d.selectionChanges, 1) << "the same selection is no change";

  cv.ToggleSelection(d.c);
  EXPECT_EQ(cv.Selection(), (List{d.a, d.b}));
  EXPECT_EQ(cv.SelectedElement(), d.b) << "the primary left, the last one takes over";
  cv.ToggleSelection(d.c);
  EXPECT_EQ(cv.SelectedElement(), d.b) << "the primary stays while selected";

  cv.ApplySelection({d.a, d.b}, d.c);
  EXPECT_EQ(cv.SelectedElement(), d.b) << "a primary outside the list becomes its last element";

  cv.SetSelectedElement(nullptr);
  EXPECT_TRUE(cv.Selection().empty());
  EXPECT_EQ(d.lastPrimary, nullptr);
}

TEST(DiagramCanvas, ClickNarrowsAMultiSelectionButDragMovesItAll) {
  {
    Diagram d;
    d.canvas->SetSelection({d.a, d.b, d.c});
    d.Click({110, 20});
    EXPECT_EQ(d.canvas->Selection(), (List{d.b}));
    EXPECT_TRUE(d.moved.empty());
  }
  {
    Diagram d;
    d.canvas->SetSelection({d.a, d.b, d.c});
    d.Press({110, 20});
    d.Move({130, 40});
    d.Release({130, 40});
    EXPECT_EQ(d.canvas->Selection(), (List{d.a, d.b, d.c}));
    ASSERT_EQ(d.moved.size(), 1u);
    EXPECT_EQ(d.moved[0], (List{d.a, d.b, d.c}));
    EXPECT_EQ(d.a->Bounds(), Rect::FromXYWH(30, 30, 40, 30)) << "13 + 20 snaps to 30";
    EXPECT_EQ(d.c->Bounds(), Rect::FromXYWH(220, 30, 40, 30));
  }
}

TEST(DiagramCanvas, DragThresholdAndSnapping) {
  struct Case {
    const char* what;
    float zoom;
    Point by;  // screen pixels
    float left, top;
  };
  const Case cases[] = {
      {"2 px at zoom 1 moves nothing", 1, {2, 0}, 13, 10},
      {"3 px at zoom 1 snaps", 1, {3, 0}, 20, 10},
      {"corner snaps, not the delta: 13 + 4 lands on 20", 1, {4, 0}, 20, 10},
      {"2 px at zoom 2 is 1 content unit but 2 screen pixels", 2, {2, 0}, 13, 10},
      {"4 px at zoom 2 drags 2 units", 2, {4, 1}, 20, 10},
  };
  for (const auto& k : cases) {
    Diagram d;
    d.canvas->SetZoom(k.zoom);
    Point start = d.canvas->ToScreen({20, 20});
    d.Press(start);
    d.Move({start.X + k.by.X, start.Y + k.by.Y});
    d.Release({start.X + k.by.X, start.Y + k.by.Y});
    EXPECT_EQ(d.a->Bounds(), Rect::FromXYWH(k.left, k.top, 40, 30)) << k.what;
  }
}

TEST(DiagramCanvas, ModifierClicksToggle) {
  Diagram d;
  d.canvas->SetSelection({d.a, d.b});
  d.Click({110, 20}, KeyModifiers::Shift);  // b is primary
  EXPECT_EQ(d.canvas->Selection(), (List{d.a}));
  EXPECT_EQ(d.canvas->SelectedElement(), d.a);
  d.Press({210, 20}, KeyModifiers::Control);
  d.Move({260, 80});
  d.Release({260, 80});
  EXPECT_EQ(d.canvas->Selection(), (List{d.a, d.c}));
  EXPECT_TRUE(d.moved.empty()) << "a modified press never drags";
  EXPECT_EQ(d.c->Bounds(), Rect::FromXYWH(200, 10, 40, 30));
}

TEST(DiagramCanvas, EmptySpaceAndMarquee) {
  Diagram d;
  d.canvas->SetSelection({d.a, d.b});
  d.Click({300, 200});
  EXPECT_TRUE(d.canvas->Selection().empty()) << "a click on empty space clears";

  // Strict overlap: a marquee whose right edge touches b's left edge does not take b.
  d.Press({0, 0}, KeyModifiers::Shift);
  d.Move({100, 50});
  d.Release({100, 50});
  EXPECT_EQ(d.canvas->Selection(), (List{d.a}));

  d.Press({300, 200}, KeyModifiers::Shift);
  d.Move({101, 39});
  d.Release({101, 39});
  EXPECT_EQ(d.canvas->Selection(), (List{d.b, d.c})) << "in child order";
}

TEST(DiagramCanvas, PickToleranceIsTwoScreenPixels) {
  Diagram d;
  // b spans 100..140 × 10..40; right and bottom edges exclusive.
  EXPECT_EQ(d.canvas->PickAt({98, 20}), d.b);
  EXPECT_EQ(d.canvas->PickAt({141.9f, 20}), d.b);
  EXPECT_EQ(d.canvas->PickAt({142, 20}), nullptr);
  d.canvas->SetZoom(2);
  EXPECT_EQ(d.canvas->PickAt({98, 20}), nullptr);
  EXPECT_EQ(d.canvas->PickAt({99, 20}), d.b);
  // The topmost of overlapping children wins.
  auto top = d.Box(110, 15);
  EXPECT_EQ(d.canvas->PickAt({120, 20}), top);
}

TEST(DiagramCanvas, Keys) {
  Diagram d;
  EXPECT_FALSE(d.Key(Key::Escape)) << "nothing selected: Escape goes on to the scene";
  EXPECT_FALSE(d.Key(Key::Right));

  d.canvas->SetSelection({d.a, d.b});
  struct Case {
    tirsane::Key key;
    KeyModifiers mods;
    float dx, dy;
  };
  const Case moves[] = {{Key::Left, KeyModifiers::None, -1, 0},
                        {Key::Right, KeyModifiers::None, 1, 0},
                        {Key::Up, KeyModifiers::Shift, 0, -10},
                        {Key::Down, KeyModifiers::Shift, 0, 10}};
  for (const auto& m : moves) {
    Rect before = d.a->Bounds();
    EXPECT_TRUE(d.Key(m.key, m.mods));
    EXPECT_EQ(d.a->Bounds(), before.Offset(m.dx, m.dy)) << "no snapping for nudges";
  }
  EXPECT_EQ(d.moved.size(), 4u);
  EXPECT_EQ(d.moved.back(), (List{d.a, d.b}));
  EXPECT_FALSE(d.Key(Key::A));

  EXPECT_TRUE(d.Key(Key::Delete));
  EXPECT_TRUE(d.Key(Key::Backspace));
  ASSERT_EQ(d.deleteRequests.size(), 2u);
  EXPECT_EQ(d.deleteRequests[0], (List{d.a, d.b}));
  EXPECT_EQ(d.canvas->Children().size(), 3u) << "the owner removes children, not the canvas";

  EXPECT_TRUE(d.Key(Key::Escape));
  EXPECT_TRUE(d.canvas->Selection().empty());
}

TEST(DiagramCanvas, ReadOnlySelectsButNeverMoves) {
  Diagram d;
  d.canvas->SetReadOnly(true);
  d.Press({20, 20});
  d.Move({80, 80});
  d.Release({80, 80});
  EXPECT_EQ(d.canvas->Selection(), (List{d.a}));
  EXPECT_EQ(d.a->Bounds(), Rect::FromXYWH(13, 10, 40, 30));

  d.Press({0, 0}, KeyModifiers::Shift);
  d.Move({300, 60});
  d.Release({300, 60});
  EXPECT_EQ(d.canvas->Selection().size(), 3u);

  EXPECT_FALSE(d.Key(Key::Right));
  EXPECT_FALSE(d.Key(Key::Delete));
  EXPECT_TRUE(d.moved.empty());
  EXPECT_TRUE(d.deleteRequests.empty());
  EXPECT_TRUE(d.Key(Key::Escape));
}

TEST(DiagramCanvas, RemovedChildrenLeaveTheSelectionAtLayout) {
  Diagram d;
  d.canvas->SetSelection({d.a, d.b});
  int before = d.selectionChanges;
  d.canvas->RemoveChild(d.b.get());
  d.canvas->Layout();
  EXPECT_EQ(d.canvas->Selection(), (List{d.a}));
  EXPECT_EQ(d.canvas->SelectedElement(), d.a);
  EXPECT_EQ(d.selectionChanges, before + 1);
  d.canvas->Layout();
  EXPECT_EQ(d.selectionChanges, before + 1);
}

TEST(DiagramCanvas, ContentBounds) {
  auto empty = std::make_shared<Canvas>();
  UiElement::Place(*empty, Rect::FromXYWH(0, 0, 800, 600));
  EXPECT_EQ(empty->ContentBounds(), Rect{});
  empty->FitToView();
  EXPECT_EQ(empty->Zoom(), 1);

  Diagram d;
  auto line = std::make_shared<Panel>();
  line->SetBounds(Rect::FromXYWH(300, 100, 0, 50));
  d.canvas->AddChild(line);
  auto parked = std::make_shared<Panel>();
  parked->SetBounds(Rect::FromXYWH(900, 900, 0, 0));
  d.canvas->AddChild(parked);
  EXPECT_EQ(d.canvas->ContentBounds(), Rect::FromLTRB(13, 10, 300, 150));
}

// The same gestures arriving through the scene: capture keeps moves on the surface, the wheel zooms.
TEST(DiagramCanvas, GesturesThroughTheScene) {
  Diagram d;
  UiScene scene;
  scene.SetRoot(d.canvas);
  scene.PointerMove({20, 20});
  scene.PointerDown({{20, 20}});
  EXPECT_EQ(scene.Focused(), d.canvas.get()) << "a click focuses the surface, so it gets the arrow keys";
  scene.PointerMove({45, 20});
  scene.PointerUp({{45, 20}});
  EXPECT_EQ(d.a->Bounds().Left, 40);
  ASSERT_EQ(d.moved.size(), 1u);

  scene.KeyDown({Key::Down, KeyModifiers::Shift});
  EXPECT_EQ(d.a->Bounds().Top, 20);

  EXPECT_TRUE(scene.PointerScroll({200, 150}, 1, 0, KeyModifiers::Control));
  EXPECT_FLOAT_EQ(d.canvas->Zoom(), 1.25f);
}

}  // namespace
}  // namespace tirsane
