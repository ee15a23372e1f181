/*
 * Checks how HomeShell turns a folder of form documents into rail rows and pages, falls back to
 * the ask page when there are none, and follows later changes. Most checks write real files, build
 * the shell over them, change the folder and then report a path by hand, since no watcher runs
 * here. Such a report is made inside a frame scope; the shell's background read must then end
 * before the dispatcher is drained, or the outcome is not yet there to see. The hosted module and
 * the ask page are checked at the end, the latter without a folder.
 */
#include "host/home/HomeShell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "host/TestFolder.h"
#include "host/home/AskPage.h"
#include "host/home/FakeFormLoader.h"
#include "host/home/HomeHostedModule.h"
#include "host/home/LiveFormPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"

namespace host_tests {
namespace {

namespace fs = std::filesystem;

// The text is pasted into the JSON as it is, so it must hold no quotes or backslashes.
std::string Form(const std::string& text) {
  return R"({"Type":"Label","Text":")" + text + R"("})";
}

class HomeShellTest : public ::testing::Test {
 protected:
  HomeShellTest() { fs::create_directories(Forms()); }

  fs::path Forms() const { return folder_.Path() / "forms"; }
  std::string PathOf(const std::string& name) const { return (Forms() / name).string(); }
  // Binary mode keeps the bytes unchanged. An existing file is cut to nothing first, so the same
  // call serves to create a form and to edit it.
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(Forms() / name, std::ios::binary) << text;
    return PathOf(name);
  }
  // The shell lists the folder while it is being built, so files written before this call have
  // their rows without a Touch. The bounds give the layout a known area of 1280 by 820.
  std::shared_ptr<host::HomeShell> Shell() {
    auto shell = std::make_shared<host::HomeShell>(Forms().string(), loader_);
    shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    return shell;
  }
  // What the watcher delivers runs on the frame, where nothing may be read; the frame drains once the
  // shell's read has ended.
  void OnFrame(host::HomeShell& shell, const std::function<void()>& act) {
    {
      // The frame scope covers only the call and is closed before the wait below, so the waiting
      // does not count as part of a frame.
      tirsane::FrameContextScope frame(dispatcher_);
      act();
    }
    // The limit keeps a stuck read from hanging the run; the drain then happens anyway and the
    // caller's expectations fail.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (shell.Reading()->PendingCount() > 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    dispatcher_->Drain({});
  }
  void Touch(host::HomeShell& shell, const std::string& path) {
    OnFrame(shell, [&] { shell.Touched(path); });
  }
  static std::vector<std::string> Rows(const host::HomeShell& shell) {
    std::vector<std::string> rows;
    for (const auto& item : shell.Nav()->Items()) rows.push_back(item->Text);
    return rows;
  }
  // What the page in front shows.
  static std::string Shown(const host::HomeShell& shell) {
    // Gives the ask page a fixed name, so one string comparison covers both kinds of page.
    if (shell.CurrentPage() == shell.Ask()) return "ask page";
    return FirstLabelText(shell.CurrentPage());
  }

  TestFolder folder_;
  // Handed to the shells that Shell() builds, so its load count tells whether any of their pages
  // was loaded again.
  std::shared_ptr<FakeFormLoader> loader_ = std::make_shared<FakeFormLoader>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_ = std::make_shared<tirsane::FrameDispatcher>();
};

TEST_F(HomeShellTest, AnEmptyFolderOffersGetStarted) {
  auto shell = Shell();
  // With no forms the rail still holds one row, which stands for the ask page and has no path.
  EXPECT_EQ(Rows(*shell), std::vector<std::string>{"Get started"});
  EXPECT_EQ(shell->Nav()->Items()[0]->Glyph, tirsane::IconGlyph::Cottage);
  EXPECT_EQ(shell->CurrentPage(), shell->Ask());
  EXPECT_EQ(shell->SelectedPath(), std::nullopt);
}

TEST_F(HomeShellTest, ListsTheFormDocumentsByFileName) {
  Write("b-delivery_note.form.json", Form("Delivery"));
  // Written second but listed first, so rows follow the names and not the order of creation. Only
  // the first letter of a label is touched: "A_QUOTE" becomes "A QUOTE".
  Write("A_QUOTE.FORM.JSON", Form("Quote"));
  Write("notes.json", "{}");
  Write("quote.form.json.bak", Form("Backup"));
  Write("intro.anim.json", "{}");
  fs::create_directories(Forms() / "old");
  std::ofstream(Forms() / "old" / "inner.form.json") << Form("Inner");

  auto shell = Shell();
  EXPECT_EQ(Rows(*shell), (std::vector<std::string>{"A QUOTE", "B delivery note"}));
  for (const auto& item : shell->Nav()->Items()) EXPECT_EQ(item->Glyph, tirsane::IconGlyph::Document);
  EXPECT_EQ(Shown(*shell), "Quote");
  // A new shell with forms starts on row 0 without a call to Select.
  EXPECT_EQ(shell->Nav()->SelectedIndex(), 0);
}

TEST_F(HomeShellTest, RailRowsAndSelectShowTheirPages) {
  Write("a.form.json", Form("A"));
  Write("b.form.json", Form("B"));
  auto shell = Shell();

  shell->Nav()->ItemClicked(1);
  EXPECT_EQ(Shown(*shell), "B");
  EXPECT_EQ(shell->SelectedPath(), PathOf("b.form.json"));

  struct Case {
    std::int32_t index;
    std::int32_t row;
    const char* shown;
  };
  // Select pulls an index outside the rows to the nearest one: with two rows, 99 becomes 1 and -5
  // becomes 0.
  for (const Case c : {Case{0, 0, "A"}, Case{99, 1, "B"}, Case{-5, 0, "A"}}) {
    SCOPED_TRACE(c.index);
    shell->Select(c.index);
    EXPECT_EQ(shell->Nav()->SelectedIndex(), c.row);
    EXPECT_EQ(Shown(*shell), c.shown);
  }
  // PageAt does not pull the index back as Select does: 2 is past the two forms and gives the ask
  // page.
  EXPECT_EQ(shell->PageAt(2), shell->Ask());
  // No path at all maps to row 0, while a path that is not listed gives -1.
  EXPECT_EQ(shell->IndexOfPath(std::nullopt), 0);
  EXPECT_EQ(shell->IndexOfPath(PathOf("none.form.json")), -1);
  // Paths are compared after ".." is resolved, and the folder "x" need not exist for that.
  EXPECT_EQ(shell->IndexOfPath((Forms() / "x" / ".." / "b.form.json").string()), 1);
}

TEST_F(HomeShellTest, TouchedFollowsTheFolder) {
  Write("a.form.json", Form("A"));
  std::string b = Write("b.form.json", Form("B"));
  auto shell = Shell();
  shell->Select(1);
  // Kept to compare by identity later: a page that was rebuilt would be another object even with
  // the same text.
  auto pageA = shell->Pages()[0];

  // An edit reloads the page in place; the same text again does nothing.
  Write("b.form.json", Form("B2"));
  Touch(*shell, b);
  EXPECT_EQ(Shown(*shell), "B2");
  // The load count shows what the page text cannot: that the second touch did not load the same
  // document again.
  int loads = loader_->Loads;
  Touch(*shell, b);
  EXPECT_EQ(loader_->Loads, loads);

  // A new file gets a row; the page in front stays.
  std::string c = Write("c.form.json", Form("C"));
  Touch(*shell, c);
  EXPECT_EQ(Rows(*shell), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Shown(*shell), "B2");
  EXPECT_EQ(shell->Pages()[0], pageA) << "pages of files still listed are kept";

  // Renaming the shown form keeps no page for the old name and adds one for the new.
  fs::rename(b, PathOf("d.form.json"));
  // Only the old name is reported, yet the row for "d" appears, so a touch lists the folder anew
  // instead of handling just the path it was given.
  Touch(*shell, b);
  EXPECT_EQ(Rows(*shell), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(shell->IndexOfPath(b), -1);
  // The renamed file kept its text, so the new page in row 2 shows what "b" showed before.
  EXPECT_EQ(FirstLabelText(shell->PageAt(2)), "B2");

  // Deleting the shown form selects row 0.
  shell->Select(1);
  // Row 1 is "c" at this point, so the deleted file is the one in front.
  fs::remove(c);
  Touch(*shell, c);
  EXPECT_EQ(Rows(*shell), (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(shell->Nav()->SelectedIndex(), 0);
  EXPECT_EQ(Shown(*shell), "A");

  // The last form gone: back to Get started.
  fs::remove(PathOf("a.form.json"));
  fs::remove(PathOf("d.form.json"));
  // Two files are gone but one is reported; the fresh listing drops both rows.
  Touch(*shell, PathOf("a.form.json"));
  EXPECT_EQ(Rows(*shell), std::vector<std::string>{"Get started"});
  EXPECT_EQ(Shown(*shell), "ask page");

  EXPECT_THROW(shell->Touched(" "), base::ArgumentException);
}

TEST_F(HomeShellTest, AnAnimationChangeRebuildsOnlyThePagesThatReferenceIt) {
  std::string intro = Write("intro.anim.json", "{}");
  Write("a.form.json", R"({"Type":"Image","Source":"intro.anim.json"})");
  Write("b.form.json", Form("B"));
  auto shell = Shell();
  // The contents before the touch, for comparing by identity: a rebuilt page holds a new object
  // even where it looks the same.
  auto before = std::vector{shell->Pages()[0]->Content(), shell->Pages()[1]->Content()};

  // The animation's text has not changed since it was written, so the rebuild follows from the
  // touch and the reference alone, unlike a form, which is skipped when its text is the same.
  Touch(*shell, intro);
  EXPECT_NE(shell->Pages()[0]->Content(), before[0]);
  EXPECT_EQ(shell->Pages()[1]->Content(), before[1]);
  EXPECT_EQ(Rows(*shell), (std::vector<std::string>{"A", "B"})) << "an animation is not a page";
}

TEST_F(HomeShellTest, DispatchErrorsGoToTheFormInFront) {
  Write("a.form.json", Form("A"));
  auto shell = Shell();
  EXPECT_THROW(shell->ReportDispatchError(nullptr), base::ArgumentNullException);

  shell->ReportDispatchError(std::make_exception_ptr(base::FormatException("Bad date.")));
  // The message starts with the exception's type name without its namespace.
  EXPECT_EQ(shell->Pages()[0]->LastError(), "FormatException: Bad date.");

  fs::remove(PathOf("a.form.json"));
  // Refresh goes through OnFrame like a touch, because its result too is there only after the read
  // and the drain.
  OnFrame(*shell, [&] { shell->Refresh(); });
  ASSERT_EQ(shell->CurrentPage(), shell->Ask());
  // With the ask page in front the error has no form to go to; the call just must not throw.
  shell->ReportDispatchError(
      std::make_exception_ptr(base::FormatException("Bad date.")));  // nothing to show on
}

TEST_F(HomeShellTest, LaysTheShownPageOverThePageArea) {
  Write("a.form.json", Form("A"));
  auto shell = Shell();
  shell->Layout();
  // The rail takes its preferred width on the left, and the page gets the rest of the 1280 by 820
  // set in Shell().
  float rail = shell->Nav()->PreferredWidth();
  EXPECT_EQ(shell->CurrentPage()->Bounds(), tirsane::gfx::Rect::FromLTRB(rail, 0, 1280, 820));
}

TEST_F(HomeShellTest, RefusesABlankFolder) {
  try {
    host::HomeShell shell("");
    FAIL() << "expected an argument error";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "formsFolder");
  }
}

TEST_F(HomeShellTest, TheHostedModuleIsHome) {
  auto shell = Shell();
  host::HomeHostedModule module(shell);
  EXPECT_EQ(module.Key(), "home");
  EXPECT_EQ(module.Label(), "Home");
  EXPECT_EQ(module.Glyph(), tirsane::IconGlyph::Cottage);
  EXPECT_EQ(module.Shell(), shell);
  // Nothing is awaited, so the load has to be complete by the time the call returns.
  EXPECT_TRUE(module.LoadAsync({}).IsCompletedSuccessfully());
  try {
    host::HomeHostedModule none(nullptr);
    FAIL() << "expected an argument-null error";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "home");
  }
}

TEST(AskPage, AsksWithTheTrimmedQuestion) {
  host::AskPage page;
  std::vector<std::string> asked;
  // What the page says under the button: where a question went when nothing answers it, else the answer.
  struct Case {
    const char* typed;
    bool handler;
    std::optional<std::string> result;
    std::string said;
  };
  // Without a handler the trimmed question is itself the result and the page shows CollectedOnly;
  // with one, both are the handler's answer. A blank question gives no result and no text in
  // either case.
  const Case cases[] = {
      {"  a quote request  ", false, "a quote request", host::AskPage::CollectedOnly},
      {"   ", false, std::nullopt, ""},
      {" a delivery note ", true, "answer to 'a delivery note'", "answer to 'a delivery note'"},
      {"", true, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The same page serves all rows, so the handler is set or cleared each time. It also means a
    // blank question has to clear away the text left by the row before it.
    page.SetAsked(c.handler
                      ? host::AskPage::AskHandler([&](const std::string& q) -> std::optional<std::string> {
                          asked.push_back(q);
                          return "answer to '" + q + "'";
                        })
                      : host::AskPage::AskHandler());
    page.Question()->SetText(c.typed);
    EXPECT_EQ(page.Ask(), c.result);
    // Hidden text counts as empty, so a row needs only one string for what the user sees.
    EXPECT_EQ(page.Outcome()->IsVisible() ? page.Outcome()->Text() : std::string(), c.said);
  }
  EXPECT_EQ(asked, std::vector<std::string>{"a delivery note"})
      << "a blank question never reaches the handler";

  page.Question()->SetText("by click");
  // The last row left a handler in place, and the click depends on it; a row without one at the
  // end would leave nothing to record the question.
  page.AskButton()->Clicked.Invoke();
  EXPECT_EQ(asked.back(), "by click");
}

}  // namespace
}  // namespace host_tests
