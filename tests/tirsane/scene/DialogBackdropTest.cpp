/*
 * Compares frames of a scene under an open dialog with the same scene drawn from scratch, pixel
 * for pixel. While nothing changes, the scene lays the page back from a copy; a change to the
 * page, the theme, the dialog or the surface has to show on the very next frame. Equal pixels
 * alone cannot tell a reused copy from a redraw, so some tests also count the text runs drawn.
 * Each test starts from the settled scene of the shared fixture, and the reference is drawn after
 * the frame it is compared with, because it shows the scene as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/ProgressRing.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace tirsane {
namespace {

using gfx::Rect;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A page with a line of text at its top left, under a small dialog with a name box; settled, so that
// the frames after these lay the page back from the copy.
struct DialogOverPage {
  // Declared first because the note below is made through it: members are initialised in the order
  // of their declaration and destroyed in reverse.
  testing::ControlHarness h{kWidth, kHeight};
  std::shared_ptr<FrameDispatcher> dispatcher = std::make_shared<FrameDispatcher>();
  std::shared_ptr<TextBlock> note = h.Add<TextBlock>(Rect::FromXYWH(8, 8, 200, 24));
  std::shared_ptr<TextBox> name = std::make_shared<TextBox>();
  std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>();

  DialogOverPage() {
    h.scene.SetDispatcher(dispatcher);
    note->SetText("Before");
    name->SetBounds(Rect::FromXYWH(0, 0, 160, 32));
    dialog->SetTitle("Name");
    dialog->SetWidth(200);
    dialog->SetContent(name);
    h.scene.ShowDialog(dialog);
    // The first two frames give the dialog's entrance a full second to end; the other two pass no
    // time, so nothing moves while the scene settles.
    for (float dt : {0.5f, 0.5f, 0.0f, 0.0f}) h.Frame(dt);
  }

  std::vector<std::uint32_t> Pixels() const { return h.surface->ReadPixels(); }
  // What the scene as it stands draws from scratch: a recorded frame always draws everything, and no
  // time passes in it.
  std::vector<std::uint32_t> FullDraw(int width = kWidth, int height = kHeight) {
    auto reference = gfx::Surface::Create(width, height);
    gfx::DrawRecorder recorder;
    reference->Canvas().SetRecorder(&recorder);
    h.scene.Render(reference->Canvas(), 0);
    reference->Canvas().SetRecorder(nullptr);
    return reference->ReadPixels();
  }
  // Text runs drawn in one frame, counted by the canvas while a recorder lives elsewhere.
  std::int64_t RunsDrawnIn(float dt) {
    gfx::DrawRecorder watching;
    // The count is a running total shared by all canvases, so a frame's share is the difference.
    // The recorder above is never attached to the canvas; it just has to be alive while the frame
    // is drawn.
    const std::int64_t before = gfx::DrawRecorder::UnseenCount();
    h.Frame(dt);
    return gfx::DrawRecorder::UnseenCount() - before;
  }
};

TEST(DialogBackdrop, ASteadyFrameDrawsOnlyTheDialogAndGivesThePixelsOfAFullDraw) {
  DialogOverPage s;
  const std::int64_t steady = s.RunsDrawnIn(0.016f);
  EXPECT_EQ(s.Pixels(), s.FullDraw());
  // The full draw in between went to another surface, and the same low count shows that it did not
  // cost the scene its copy.
  EXPECT_EQ(s.RunsDrawnIn(0.016f), steady);
  EXPECT_EQ(s.Pixels(), s.FullDraw());

  s.note->SetText("After");
  EXPECT_GT(s.RunsDrawnIn(0.016f), steady) << "a changed page is drawn again, its text with it";
  EXPECT_EQ(s.Pixels(), s.FullDraw());
  EXPECT_EQ(s.RunsDrawnIn(0.016f), steady) << "and laid back again once it stands";
}

// Drawn by hand as a frame always was: the page, the scrim over all of it, the dialog.
TEST(DialogBackdrop, TheDialogsUnderlayIsLaidBackWithThePageAndTheFrameIsAsEver) {
  DialogOverPage s;
  auto reference = gfx::Surface::Create(kWidth, kHeight);
  gfx::Canvas& canvas = reference->Canvas();
  // The order matters: the scrim has to tint the finished page, and the dialog has to stay
  // untinted above it.
  canvas.Clear(s.h.theme.Data().Colors.AppBackground);
  s.h.root->Draw(canvas);
  gfx::Paint scrim;
  scrim.Color = s.h.theme.Data().Colors.Backdrop;
  canvas.DrawRect(s.h.root->Bounds(), scrim);
  s.dialog->Draw(canvas);
  const std::vector<std::uint32_t> expected = reference->ReadPixels();

  const Rect covered = s.dialog->CoveredRect();
  ASSERT_FALSE(covered.IsEmpty());
  EXPECT_TRUE(s.dialog->Bounds().Contains(covered.MidX(), covered.MidY()));
  EXPECT_EQ(s.FullDraw(), expected);
  s.h.Frame(0);
  EXPECT_EQ(s.Pixels(), expected);
  // The body, its shadow and its title come from the copy: whatever lies there is laid over.
  s.h.surface->Canvas().DrawRect(covered, gfx::FillPaint(gfx::Color(0xFFD02020)));
  const std::int64_t steady = s.RunsDrawnIn(0);
  EXPECT_EQ(s.Pixels(), expected);
  s.dialog->SetTitle("A longer name");
  EXPECT_GT(s.RunsDrawnIn(0), steady) << "a new title is drawn again with the page";
  EXPECT_EQ(s.Pixels(), s.FullDraw());
  EXPECT_EQ(s.RunsDrawnIn(0), steady) << "and laid back once it stands";

  s.h.theme.Data().Colors.Surface = s.h.theme.Data().Colors.Surface.WithAlpha(0xC0);
  EXPECT_TRUE(s.dialog->CoveredRect().IsEmpty()) << "a body that lets the page show through covers nothing";
  s.dialog->SetIsVisible(false);
  // Opaque again, so that the empty rectangle can come only from the dialog being hidden.
  s.h.theme.Data().Colors.Surface = s.h.theme.Data().Colors.Surface.WithAlpha(0xFF);
  EXPECT_TRUE(s.dialog->CoveredRect().IsEmpty());
}

// Each change lands under the dialog of a settled scene, after a steady frame; the next frame must
// show it, pixel for pixel what drawing everything gives.
TEST(DialogBackdrop, AnythingThatChangesUnderTheDialogShowsOnTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(DialogOverPage&)> change;
  };
  // The posted case differs from the others: its text changes while the next frame drains the
  // dispatcher, so a choice to reuse the copy made before the drain would show the old page.
  const Case cases[] = {
      {"posted work sets the page's text",
       [](DialogOverPage& s) { s.dispatcher->Post([note = s.note] { note->SetText("Posted"); }); }},
      {"a colour set between frames", [](DialogOverPage& s) { s.note->SetColor(gfx::Color(0xFFD02020)); }},
      {"the page shrinks", [](DialogOverPage& s) { s.h.root->SetBounds(Rect::FromXYWH(0, 0, 300, 200)); }},
      {"the theme's scrim", [](DialogOverPage& s) { s.h.theme.Data().Colors.Backdrop = 0x80FF0000; }},
      {"the page's background", [](DialogOverPage& s) { s.h.root->SetBackground(gfx::Colors::Black); }},
      {"a second dialog on top",
       [](DialogOverPage& s) {
         auto second = std::make_shared<Dialog>();
         second->SetTitle("Second");
         second->SetWidth(120);
         s.h.scene.ShowDialog(second);
       }},
      {"the dialog closes", [](DialogOverPage& s) { s.h.scene.CloseDialog(s.dialog.get()); }},
      {"the dialog grows", [](DialogOverPage& s) { s.dialog->SetWidth(260); }},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, so that no change inherits a copy already dropped by the one
    // before.
    DialogOverPage s;
    s.h.Frame(0);
    const std::vector<std::uint32_t> before = s.Pixels();
    c.change(s);
    s.h.Frame(0.5f);
    // Guards the check after it: a change with no visible effect would match the full draw even if
    // the scene had missed it.
    EXPECT_NE(s.Pixels(), before) << c.name;
    EXPECT_EQ(s.Pixels(), s.FullDraw()) << c.name;
    // With no time passing, this frame may already use a copy taken after the change, which has to
    // be as right as the redraw.
    s.h.Frame(0);
    EXPECT_EQ(s.Pixels(), s.FullDraw()) << c.name << ", a frame later";
  }
}

TEST(DialogBackdrop, ANewSurfaceOrPixelsDrawnOverTheOldOneGetTheWholePictureBack) {
  DialogOverPage s;
  s.h.Frame(0);
  const std::vector<std::uint32_t> settled = s.Pixels();
  s.h.surface->Canvas().DrawRect(Rect::FromXYWH(0, 0, kWidth, kHeight), gfx::FillPaint(gfx::Colors::Black));
  s.h.Frame(0);
  EXPECT_EQ(s.Pixels(), settled) << "someone else drew on the canvas between frames";

  // The window resized: a new surface, and the page follows it.
  s.h.surface = gfx::Surface::Create(280, 200);
  s.h.root->SetBounds(Rect::FromXYWH(0, 0, 280, 200));
  // The first frame meets an empty surface and the later ones may reuse a copy of the new size.
  // The vectors compare by length too, so the reference is made 280 × 200 as well.
  for (int frame = 0; frame < 3; ++frame) {
    s.h.Frame(0);
    EXPECT_EQ(s.Pixels(), s.FullDraw(280, 200)) << "frame " << frame;
  }
}

TEST(DialogBackdrop, WhatMovesUnderTheDialogAndItsEntranceDrawEveryFrame) {
  DialogOverPage s;
  auto spinner = s.h.Add<ProgressRing>(Rect::FromXYWH(280, 200, 32, 32));
  for (int frame = 0; frame < 4; ++frame) {
    const std::vector<std::uint32_t> before = s.Pixels();
    s.h.Frame(0.05f);
    // A page laid back from an old copy would freeze the ring and give equal pixels.
    EXPECT_NE(s.Pixels(), before) << "frame " << frame;
    EXPECT_EQ(s.Pixels(), s.FullDraw()) << "frame " << frame;
  }

  // The ring stops here, so that it no longer forces the page to be redrawn while the entrance is
  // checked.
  spinner->SetIsIndeterminate(false);
  s.h.scene.CloseDialog(s.dialog.get());
  s.h.Frame(0);
  s.h.scene.ShowDialog(s.dialog);
  for (int frame = 0; frame < 6; ++frame) {
    s.h.Frame(0.04f);
    EXPECT_EQ(s.Pixels(), s.FullDraw()) << "entrance frame " << frame;
  }
}

// Draws nothing, and throws when told to.
class Throwing : public UiElement {
 public:
  void OnDraw(gfx::Canvas&) override {
    // The flag is cleared before the throw, so the failing draw happens once and both the next
    // frame and the full draw get through.
    if (std::exchange(throwOnce, false)) throw base::InvalidOperationException("drawing failed");
  }
  bool throwOnce = false;
};

TEST(DialogBackdrop, AFrameThatThrowsUnderTheDialogLeavesTheNextOneWhole) {
  DialogOverPage s;
  auto throwing = s.h.Add<Throwing>(Rect::FromXYWH(0, 0, 10, 10));
  for (bool held : {true, false}) {
    s.h.Frame(0);
    throwing->throwOnce = true;
    EXPECT_THROW(s.h.Frame(0), base::InvalidOperationException);
    // The text differs in each round, so each failed frame is followed by a real change to the
    // page.
    s.note->SetText(held ? "Thrown" : "Again");
    s.h.Frame(0);
    EXPECT_EQ(s.Pixels(), s.FullDraw()) << (held ? "while the copy was held" : "while it was not");
  }
}

TEST(DialogBackdrop, TypingInTheDialogsTextBoxDrawsEachCharacter) {
  DialogOverPage s;
  s.h.Click(testing::Centre(s.name->Bounds()));
  // Stops the test here if the click missed, as the loop below dereferences the focused element.
  ASSERT_EQ(s.h.scene.Focused(), s.name.get());
  // Draws the focused look first; otherwise the first character's difference could come from the
  // focus alone.
  s.h.Frame(0);
  for (char16_t typed : std::u16string(u"Ada")) {
    const std::vector<std::uint32_t> before = s.Pixels();
    s.h.scene.Focused()->OnTextInput(typed);
    s.h.Frame(0.016f);
    EXPECT_NE(s.Pixels(), before);
    EXPECT_EQ(s.Pixels(), s.FullDraw());
  }
  EXPECT_EQ(s.name->Text(), "Ada");
}

}  // namespace
}  // namespace tirsane
