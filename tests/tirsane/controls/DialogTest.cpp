/*
 * Checks how a dialog sizes itself, arranges its footer, scrolls tall content, moves focus and
 * reports its end, with message boxes tested on top of the same behaviour. Each test shows a
 * dialog in a harness scene, runs a frame so that bounds exist, then compares geometry or sends
 * input aimed at those bounds. Small content panels with known heights make the expected numbers
 * exact. The recurring sums use a 44 pixel title, 16 pixels of padding and a 56 pixel footer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/KeyEvent.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// Content with a fixed answer to PreferredHeight, so a dialog's height can be predicted without
// measuring real controls.
class Body : public Panel, public IDialogContent {
 public:
  explicit Body(float height) : height_(height) {}
  float PreferredHeight() const override { return height_; }

 private:
  float height_;
};

std::shared_ptr<Button> MakeButton(std::string text) {
  auto button = std::make_shared<Button>();
  button->SetText(std::move(text));
  return button;
}

TEST(Dialog, TakesItsHeightFromTitlePaddingContentAndFooter) {
  struct Case {
    const char* name;
    std::shared_ptr<UiElement> content;
    bool buttons;
    float height;
  };
  auto unsized = std::make_shared<Panel>();
  // The sums come to 216, 176, 116 and 76. With buttons the footer adds 56, without them just 16;
  // missing content adds nothing, yet both paddings remain.
  const Case cases[] = {
      {"preferred height and buttons", std::make_shared<Body>(100), true, 44 + 16 + 100 + 56},
      {"no buttons: the footer shrinks to the padding", std::make_shared<Body>(100), false,
       44 + 16 + 100 + 16},
      {"content without a preferred height and no bounds", unsized, true, 44 + 16 + 0 + 56},
      {"no content", nullptr, false, 44 + 16 + 16},
  };
  for (const Case& c : cases) {
    ControlHarness h(800, 600);
    auto dialog = std::make_shared<Dialog>();
    dialog->SetContent(c.content);
    if (c.buttons) dialog->Buttons().push_back(MakeButton("OK"));
    h.scene.ShowDialog(dialog);
    h.Frame();
    // The width stays 420 whatever the content. Centred in 800 by 600, the first case spans 190 to
    // 610 across and 192 to 408 down.
    EXPECT_EQ(dialog->Bounds().Height(), c.height) << c.name;
    EXPECT_EQ(dialog->Bounds().Width(), 420) << c.name;
    EXPECT_EQ(dialog->Bounds().MidX(), 400) << c.name;
    EXPECT_EQ(dialog->Bounds().MidY(), 300) << c.name;
  }
}

TEST(Dialog, LaysOutTheFooterRowAndTheCloseButton) {
  ControlHarness h(800, 600);
  auto dialog = std::make_shared<Dialog>();
  dialog->SetContent(std::make_shared<Body>(50));
  auto fixed = MakeButton("Fixed");
  // Bounds given before the dialog is shown act as a size request: 150 by 40 survives layout,
  // while the position is replaced.
  fixed->SetBounds(Rect::FromXYWH(0, 0, 150, 40));
  auto ok = MakeButton("OK");
  auto longer = MakeButton("A rather long caption here");
  auto discard = MakeButton("Discard");
  // The list runs from left to right, so the last entry ends up at the right edge: fixed, then
  // longer, then ok, with 10 pixels between neighbours.
  dialog->Buttons() = {fixed, longer, ok};
  dialog->LeftButtons() = {discard};
  h.scene.ShowDialog(dialog);
  h.Frame();
  const Rect d = dialog->Bounds();
  // The footer is 56 tall, so its middle lies 28 above the dialog's bottom. A 34 tall button
  // reaches 17 to either side of it.
  float footerMid = d.Bottom - 28;
  EXPECT_EQ(ok->Bounds(), Rect::FromLTRB(d.Right - 16 - 90, footerMid - 17, d.Right - 16, footerMid + 17))
      << "a short caption is 90 wide and 34 tall";
  EXPECT_EQ(longer->Bounds().Right, ok->Bounds().Left - 10);
  EXPECT_EQ(longer->Bounds().Width(), longer->MeasuredWidth());
  EXPECT_EQ(fixed->Bounds().Size(), (gfx::Size{150, 40})) << "a size the application set is kept";
  EXPECT_EQ(fixed->Bounds().Right, longer->Bounds().Left - 10);
  EXPECT_EQ(discard->Bounds().Left, d.Left + 16);
  // The 24 pixel square is centred on the 44 pixel title, 22 below the top, and ends 16 short of
  // the right edge.
  EXPECT_EQ(dialog->CloseButton()->Bounds(), Rect::FromXYWH(d.Right - 16 - 24, d.Top + 22 - 12, 24, 24));
  // Seven children: the close button, the content, the problem line, one left button and three
  // right ones. Child order matters here because the assertions below find elements by index.
  ASSERT_EQ(dialog->Children().size(), 7u);
  EXPECT_EQ(dialog->Children()[0], dialog->CloseButton());
  EXPECT_EQ(dialog->Children()[2], dialog->ProblemLine());
  EXPECT_EQ(dialog->Children()[3], discard) << "close, content, problem line, left buttons, buttons";

  // Hiding the close button removes it from the children rather than making it invisible, so the
  // content moves up to index 0.
  dialog->SetShowClose(false);
  h.Frame();
  EXPECT_EQ(dialog->Children().size(), 6u);
  EXPECT_NE(dialog->Children()[0], dialog->CloseButton());
}

// In a window too short for it, the dialog keeps a margin, its title and its buttons in view, and its
// content scrolls between them under the wheel, taking presses only where it shows.
TEST(Dialog, TallerThanTheWindowItsContentScrollsInsideIt) {
  ControlHarness h(1024, 700);
  auto dialog = std::make_shared<Dialog>();
  // Unlimited, the dialog would need 44 + 16 + 900 + 56 = 1016 pixels. The window has 700, and a
  // 16 pixel margin at both ends leaves 668.
  auto body = std::make_shared<Body>(900);
  dialog->SetContent(body);
  auto save = MakeButton("Save");
  dialog->Buttons().push_back(save);
  h.scene.ShowDialog(dialog);
  h.Frame();
  const Rect d = dialog->Bounds();
  EXPECT_EQ(d, Rect::FromLTRB(512 - 210, 16, 512 + 210, 684));
  EXPECT_EQ(dialog->ContentViewport(), Rect::FromLTRB(d.Left, d.Top + 44 + 16, d.Right, d.Bottom - 56));
  EXPECT_LE(save->Bounds().Bottom, d.Bottom);
  EXPECT_EQ(body->Bounds().Top, d.Top + 44 + 16);
  // The unscrolled body runs from 76 to 976, so it lies behind this point at height 664 too. The
  // hit must still go to the dialog, because the viewport ends at 628.
  const gfx::Point footer{d.Left + 30, d.Bottom - 20};
  EXPECT_EQ(dialog->FindElementAt(footer), dialog.get()) << "content under the footer takes no press";

  const float shown = dialog->ContentViewport().Height();
  // Forty turns are meant to run past the end. The aim is taken from the part of the body that
  // lies inside the dialog, since the middle of the whole body may be outside it.
  for (int turn = 0; turn < 40; ++turn) h.scene.PointerScroll(Centre(body->Bounds().Intersect(d)), -1, 0, {});
  h.Frame();
  // The viewport is 668 - 60 - 56 = 552 tall, so the offset stops at 900 - 552 = 348, where the
  // body's bottom meets the viewport's.
  EXPECT_EQ(dialog->ContentScroll(), 900 - shown) << "scrolled to the end, no further";
  EXPECT_EQ(body->Bounds().Bottom, dialog->ContentViewport().Bottom);
  EXPECT_EQ(dialog->FindElementAt(Centre(save->Bounds())), save.get());

  // Where it fits, nothing scrolls.
  ControlHarness roomy(1280, 1100);
  // In 1100 pixels the 1016 needed fits within the margins, so the viewport is empty and OnScroll
  // returns false to say the wheel was not used.
  auto fits = std::make_shared<Dialog>();
  fits->SetContent(std::make_shared<Body>(900));
  roomy.scene.ShowDialog(fits);
  roomy.Frame();
  EXPECT_TRUE(fits->ContentViewport().IsEmpty());
  EXPECT_FALSE(fits->OnScroll(-1, 0));
}

// A body with a button at its top and one at its bottom.
class TwoEnds : public Body {
 public:
  explicit TwoEnds(float height) : Body(height), first(MakeButton("First")), last(MakeButton("Last")) {
    AddChild(first);
    AddChild(last);
  }
  // Both positions derive from the body's current bounds, so the buttons travel with the body when
  // it scrolls. At a height of 900 the last one starts 866 below the top, well outside a 552 pixel
  // viewport.
  void Layout() override {
    const Rect b = Bounds();
    Place(*first, Rect::FromXYWH(b.Left, b.Top, 90, 34));
    Place(*last, Rect::FromXYWH(b.Left, b.Bottom - 34, 90, 34));
    Panel::Layout();
  }
  std::shared_ptr<Button> first;
  std::shared_ptr<Button> last;
};

// The keys scroll a tall dialog's content as the wheel does: a control Tab reaches below the part shown
// is brought into it, and one above it again on the way back.
TEST(Dialog, TheKeysBringAControlOfTallContentIntoView) {
  ControlHarness h(1024, 700);
  auto dialog = std::make_shared<Dialog>();
  auto body = std::make_shared<TwoEnds>(900);
  dialog->SetContent(body);
  dialog->Buttons().push_back(MakeButton("Save"));
  h.scene.ShowDialog(dialog);
  h.Frame();
  // Judges the vertical extent alone, and allows half a pixel at either end so that rounding in
  // the scroll offset does not fail the test.
  const auto shown = [&](const UiElement& e) {
    const Rect view = dialog->ContentViewport();
    return e.Bounds().Top >= view.Top - 0.5f && e.Bounds().Bottom <= view.Bottom + 0.5f;
  };
  h.scene.SetFocusByKeyboard(body->first.get());
  // Confirms the starting point: without the last button out of view, the Tab below would prove
  // nothing about scrolling.
  ASSERT_TRUE(shown(*body->first));
  ASSERT_FALSE(shown(*body->last));
  h.scene.KeyDown({Key::Tab});
  h.Frame();
  ASSERT_EQ(h.scene.Focused(), body->last.get());
  EXPECT_TRUE(shown(*body->last));
  EXPECT_GT(dialog->ContentScroll(), 0);
  // Going back must return the offset to exactly 0, since the first button sits at the very top of
  // the content.
  h.scene.KeyDown({Key::Tab, KeyModifiers::Shift});
  h.Frame();
  ASSERT_EQ(h.scene.Focused(), body->first.get());
  EXPECT_TRUE(shown(*body->first));
  EXPECT_EQ(dialog->ContentScroll(), 0);
}

// A body of two boxes, one above the other.
class TwoBoxes : public Body {
 public:
  TwoBoxes() : Body(80), first(std::make_shared<TextBox>()), second(std::make_shared<TextBox>()) {
    AddChild(first);
    AddChild(second);
  }
  // The boxes take 30 + 14 + 30 = 74 of the 80 pixels that the body asks for.
  void Layout() override {
    const Rect b = Bounds();
    Place(*first, Rect::FromXYWH(b.Left, b.Top, b.Width(), 30));
    Place(*second, Rect::FromXYWH(b.Left, b.Top + 44, b.Width(), 30));
    Panel::Layout();
  }
  std::shared_ptr<TextBox> first;
  std::shared_ptr<TextBox> second;
};

// A dialog opens on its first field, so what is typed lands there; one that asks nothing gives no button
// focus (a key would press it unread), and a caller's own choice of field stands.
TEST(Dialog, OpensOnItsFirstField) {
  enum class Focus { None, First, Second };
  struct Case {
    const char* name;
    bool fields;        // the content holds the two boxes, else a sentence
    bool callerChoice;  // the caller focuses the second box right after showing it
    Focus expected;
  };
  for (const Case& c :
       {Case{"fields", true, false, Focus::First}, Case{"a sentence and buttons", false, false, Focus::None},
        Case{"the caller's field", true, true, Focus::Second}}) {
    SCOPED_TRACE(c.name);
    ControlHarness h;
    auto opener = h.Add<Button>(Rect::FromXYWH(10, 10, 90, 34));
    // The opener holds focus before the dialog appears, so the end of the loop can tell whether
    // closing hands focus back to it.
    h.scene.SetFocus(opener.get());
    auto dialog = std::make_shared<Dialog>();
    // The boxes are created in every case but attached only when the case has fields. In the
    // sentence case they stay outside the scene and their text must remain empty.
    auto boxes = std::make_shared<TwoBoxes>();
    auto sentence = std::make_shared<TextBlock>();
    sentence->SetText("Delete it?");
    if (c.fields)
      dialog->SetContent(boxes);
    else
      dialog->SetContent(sentence);
    dialog->Buttons() = {MakeButton("Delete"), MakeButton("Cancel")};
    h.scene.ShowDialog(dialog);
    // Focus is set after ShowDialog but before the first frame. The dialog's own choice of first
    // field must not override it once that frame runs.
    if (c.callerChoice) h.scene.SetFocus(boxes->second.get());
    h.Frame();
    const UiElement* expected = c.expected == Focus::First    ? boxes->first.get()
                                : c.expected == Focus::Second ? boxes->second.get()
                                                              : nullptr;
    EXPECT_EQ(h.scene.Focused(), expected);
    // Text goes to whatever holds focus. The first box receives "ab" in the first case alone; with
    // no focus, or with focus on the second box, it stays empty.
    h.scene.TypeText(u"ab");
    h.Frame();
    EXPECT_EQ(boxes->first->Text(), c.expected == Focus::First ? "ab" : "");
    // Later frames leave focus where the user moves it.
    if (c.fields) {
      // Opening focus is a one-time step: were it repeated on each frame, the user could never
      // leave the first field.
      h.scene.SetFocus(boxes->second.get());
      h.Frame();
      EXPECT_EQ(h.scene.Focused(), boxes->second.get());
    }
    dialog->Close();
    h.Frame();
    EXPECT_EQ(h.scene.Focused(), opener.get());
  }
}

TEST(Dialog, TheCloseButtonClosesThroughTheScene) {
  ControlHarness h;
  auto dialog = std::make_shared<Dialog>();
  int closed = 0;
  dialog->Close();  // not shown yet: nothing
  h.scene.ShowDialog(dialog, [&] { ++closed; });
  h.Frame();
  // The frame above has to come first, because the click is aimed at bounds that layout assigns.
  h.Click(Centre(dialog->CloseButton()->Bounds()));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(h.scene.Dialogs().empty());
}

// Each way of ending a message box must call the callback once: with the button's index, or with
// -1 when it is dismissed without a button.
TEST(MessageBox, ReportsExactlyOneAnswer) {
  struct Case {
    const char* name;
    int clickButton;  // -1: no click
    Key key;          // Key::Unknown: no key
    bool titleClose;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"Escape", -1, Key::Escape, false, {-1}},
      {"the title-bar close", -1, Key::Unknown, true, {-1}},
      {"the first button", 0, Key::Unknown, false, {0}},
      {"the primary button", 1, Key::Unknown, false, {1}},
      {"a button, then Escape on what is left", 1, Key::Escape, false, {1}},
  };
  for (const Case& c : cases) {
    ControlHarness h;
    // Every call is collected rather than just the last, so a second answer would show up as an
    // extra element.
    std::vector<int> results;
    auto dialog = MessageBox::Show(h.scene, "Delete order", "Order 1234 will be deleted for good.",
                                   [&](int i) { results.push_back(i); }, {"Delete", "Cancel"});
    h.Frame();
    h.Frame();
    if (c.clickButton >= 0) h.Click(Centre(dialog->Buttons()[c.clickButton]->Bounds()));
    if (c.titleClose) h.Click(Centre(dialog->CloseButton()->Bounds()));
    if (c.key != Key::Unknown) h.Key(c.key);
    // This extra Escape is sent in all cases, after the box should have closed. It must not add a
    // -1 behind the answer already given.
    h.Key(Key::Escape);
    h.Frame();
    EXPECT_EQ(results, c.expected) << c.name;
    EXPECT_TRUE(h.scene.Dialogs().empty()) << c.name;
  }
}

TEST(MessageBox, BuildsItsButtonsAndSizesToTheWrappedMessage) {
  ControlHarness h;
  // With neither labels nor a callback the box still gets one primary "OK" button.
  auto ok = MessageBox::Show(h.scene, "Saved", "Done.");
  ASSERT_EQ(ok->Buttons().size(), 1u);
  EXPECT_EQ(ok->Buttons()[0]->Text(), "OK");
  EXPECT_EQ(ok->Buttons()[0]->Variant(), ButtonVariant::Primary);
  EXPECT_EQ(ok->Width(), 400);
  h.scene.CloseDialog(ok.get());

  std::string longMessage;
  // Thirty repeats of ten characters make 300 characters, far too long for one line in a box 400
  // wide.
  for (int i = 0; i < 30; ++i) longMessage += "container ";
  auto box = MessageBox::Show(h.scene, "Delete", longMessage, nullptr, {"Delete", "Cancel"});
  // The last label becomes the primary button, so the order of the labels decides both emphasis
  // and position.
  EXPECT_EQ(box->Buttons()[0]->Variant(), ButtonVariant::Secondary);
  EXPECT_EQ(box->Buttons()[1]->Variant(), ButtonVariant::Primary);
  h.Frame();
  h.Frame();
  EXPECT_GT(box->Content()->Bounds().Height(), 30) << "several wrapped lines";
  // The height follows the wrapped text: content 60 tall, for example, would give 44 + 16 + 60 +
  // 56 = 176.
  EXPECT_EQ(box->Bounds().Height(), 44 + 16 + box->Content()->Bounds().Height() + 56);
  EXPECT_LT(box->Buttons()[0]->Bounds().Left, box->Buttons()[1]->Bounds().Left) << "Cancel is rightmost";
}

}  // namespace
}  // namespace tirsane
