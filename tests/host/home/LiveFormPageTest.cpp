/*
 * Checks a LiveFormPage, which turns the text of one form document into controls and puts an error
 * bar on top when it cannot. Some checks hand text straight to Apply, while others go through the
 * file with ReadFile or ReloadIfChanged. What they share is the page's state: the content shown,
 * the last error and the last text that was applied with success. A failed edit may change the
 * error but must leave the last good form and its text alone. FakeFormLoader builds simple
 * controls and counts its loads, so a reload that should not happen can be noticed.
 */
#include "host/home/LiveFormPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "host/TestFolder.h"
#include "host/home/FakeFormLoader.h"
#include "host/home/NoFormLoader.h"
#include "tirsane/controls/InfoBar.h"

namespace host_tests {
namespace {

namespace fs = std::filesystem;

class LiveFormPageTest : public ::testing::Test {
 protected:
  LiveFormPageTest() { fs::create_directories(Forms()); }

  fs::path Forms() const { return folder_.Path() / "forms"; }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(Forms() / name, std::ios::binary) << text;
    return (Forms() / name).string();
  }
  // Building a page does not load its document, so the file may be missing and a check can begin
  // with Apply or ReloadIfChanged as it likes.
  std::shared_ptr<host::LiveFormPage> Page(const std::string& name = "quote.form.json") {
    return std::make_shared<host::LiveFormPage>((Forms() / name).string(), loader_);
  }
  // The error bar above the form, when the page shows one.
  static tirsane::InfoBar* Bar(const host::LiveFormPage& page) {
    // The bar is the first child of the content when there is one. A form without an error is the
    // content itself, so its first child is some other control, or there is none, and the result
    // is null.
    if (!page.Content() || page.Content()->Children().empty()) return nullptr;
    return dynamic_cast<tirsane::InfoBar*>(page.Content()->Children()[0].get());
  }

  TestFolder folder_;
  std::shared_ptr<FakeFormLoader> loader_ = std::make_shared<FakeFormLoader>();
};

TEST_F(LiveFormPageTest, ApplyShowsTheFormOrSaysWhyNot) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> error;  // none: the form shows
  };
  const std::string beside = " A document may only reference files beside it.";
  // In the row with several unknown types, "Gauge", "Dial", "gauge" and "" are reported as "Gauge,
  // Dial": names are matched ignoring case, the first spelling is kept and an empty one is left
  // out.
  const Case cases[] = {
      {"a form", R"({"Type":"Label","Text":"Pickup"})", std::nullopt},
      {"a source beside it", R"({"Type":"Image","Source":"intro.anim.json"})", std::nullopt},
      {"a source in the parent folder", R"({"Type":"Image","Source":"../intro.anim.json"})",
       "../intro.anim.json is outside the forms folder." + beside},
      // A sibling folder whose name begins like the forms folder is still outside it.
      {"a source in a look-alike folder", R"({"Type":"Image","Source":"../forms-old/intro.anim.json"})",
       "../forms-old/intro.anim.json is outside the forms folder." + beside},
      {"several outside sources, each named once",
       R"({"Type":"Stack","Children":[{"Type":"Image","Source":"../a.anim.json"},
           {"Type":"Image","Source":"/etc/b.anim.json"},{"Type":"Image","Source":"../a.anim.json"}]})",
       "these are outside the forms folder: ../a.anim.json, /etc/b.anim.json." + beside},
      {"an unknown control type", R"({"Type":"Stack","Children":[{"Type":"Gauge"}]})",
       "control type Gauge is not registered."},
      {"several unknown control types, each named once",
       R"({"Type":"Gauge","Children":[{"Type":"Dial"},{"Type":"gauge"},{"Type":""}]})",
       "these control types are not registered: Gauge, Dial."},
      {"a control that fails to load", R"({"Type":"Broken"})", "The 'Broken' control could not be built."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new page for each row, so that no earlier good form is left over and LastApplied stays
    // empty after an error.
    auto page = Page();
    page->Apply(c.text);
    EXPECT_EQ(page->LastError(), c.error);
    if (c.error) {
      ASSERT_NE(Bar(*page), nullptr);
      EXPECT_EQ(Bar(*page)->Title(), "quote.form.json");
      EXPECT_EQ(Bar(*page)->Message(), *c.error);
      EXPECT_EQ(Bar(*page)->Severity(), tirsane::InfoBarSeverity::Error);
      EXPECT_FALSE(page->LastApplied().has_value());
    } else {
      EXPECT_EQ(Bar(*page), nullptr);
      EXPECT_EQ(page->LastApplied(), c.text);
    }
  }
}

TEST_F(LiveFormPageTest, InvalidJsonNamesTheParserProblem) {
  auto page = Page();
  // Cut off after the colon, so the parser itself fails before any control or source is looked at.
  page->Apply(R"({"Type": )");
  ASSERT_TRUE(page->LastError().has_value());
  EXPECT_TRUE(page->LastError()->starts_with("the document is not valid JSON — ")) << *page->LastError();
  EXPECT_NE(page->LastError()->find("LineNumber: 0"), std::string::npos) << *page->LastError();
}

TEST_F(LiveFormPageTest, SourcesBesideTheDocumentAreLoadedByTheirFullPathAndReferenced) {
  auto page = Page();
  page->Apply(R"({"Type":"Image","Source":"intro.anim.json"})");
  std::string full = (Forms() / "intro.anim.json").string();
  // The fake loader shows the source it was given, which proves that the relative name was made a
  // full path before loading. The file was never written, so only the path matters here.
  EXPECT_EQ(FirstLabelText(page->Content()), "image " + full);
  // The bare name, the full path and a path with ".." all come down to the same file in the
  // document's folder; the "sub" folder need not exist.
  EXPECT_TRUE(page->References("intro.anim.json"));
  EXPECT_TRUE(page->References(full));
  EXPECT_TRUE(page->References((Forms() / "sub" / ".." / "intro.anim.json").string()));
  EXPECT_FALSE(page->References("other.anim.json"));
  // A blank path is simply not referenced; it does not throw.
  EXPECT_FALSE(page->References("  "));
}

TEST_F(LiveFormPageTest, ABrokenEditKeepsTheLastGoodFormUnderTheBarUntilFixed) {
  auto page = Page();
  page->Apply(R"({"Type":"Label","Text":"First"})");
  page->Apply(R"({"Type":"Label","Text":)");

  ASSERT_NE(Bar(*page), nullptr);
  // With an error the content becomes a holder of two: the bar at 0 and the last good form at 1.
  ASSERT_EQ(page->Content()->Children().size(), 2u);
  EXPECT_EQ(FirstLabelText(page->Content()->Children()[1]), "First");
  // The broken text is not recorded, so this stays the text of the form still on show.
  EXPECT_EQ(page->LastApplied(), R"({"Type":"Label","Text":"First"})");

  page->Apply(R"({"Type":"Label","Text":"Fixed"})");
  EXPECT_EQ(Bar(*page), nullptr);
  // Once fixed, the form is the content again, without the holder and its bar.
  EXPECT_EQ(FirstLabelText(page->Content()), "Fixed");
  EXPECT_FALSE(page->LastError().has_value());
  EXPECT_EQ(page->Children().size(), 1u) << "the old content is replaced, not stacked";
}

TEST_F(LiveFormPageTest, LeavesWithoutAHeightGetOne) {
  auto page = Page();
  page->Apply(R"({"Type":"Stack","Children":[{"Type":"Label"},{"Type":"Label","FontSize":"20"},
                 {"Type":"Label","Height":"50"},{"Type":"Box"}]})");
  const auto& stack = page->Content();
  ASSERT_EQ(stack->Children().size(), 4u);
  EXPECT_EQ(stack->Children()[0]->SizeRequest().Height, 21);  // 13 × 1.6 = 20.8
  // The label's own font size counts: 20 × 1.6 = 32.
  EXPECT_EQ(stack->Children()[1]->SizeRequest().Height, 32);
  // A height given in the document is kept as it is.
  EXPECT_EQ(stack->Children()[2]->SizeRequest().Height, 50);
  // The box has no text to measure by and gets a fixed 28.
  EXPECT_EQ(stack->Children()[3]->SizeRequest().Height, 28);
}

TEST_F(LiveFormPageTest, ReadFileHonoursByteOrderMarks) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The UTF-16 texts hold zero bytes, so their length is given: 2 for the mark and 7 characters of
  // 2 bytes make 16. The literals are split before the "1" because "\01" would be read as a single
  // octal escape.
  const Case cases[] = {
      {"plain UTF-8", "{\"é\":1}"},
      {"UTF-8 with mark", "\xEF\xBB\xBF{\"é\":1}"},
      {"UTF-16 little-endian", std::string("\xFF\xFE{\0\"\0\xE9\0\"\0:\0"
                                           "1\0}\0",
                                           16)},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0{\0\"\0\xE9\0\"\0:\0"
                                        "1\0}",
                                        16)},
  };
  auto page = Page("encoded.form.json");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("encoded.form.json", c.bytes);
    // One page reads each version in turn, so ReadFile goes to the disk on every call. The result
    // is UTF-8 without the mark, whatever the file held.
    EXPECT_EQ(page->ReadFile(), "{\"é\":1}");
  }
  // A file that is not there gives no text instead of an exception, and so does a folder with a
  // form's name.
  EXPECT_EQ(Page("missing.form.json")->ReadFile(), std::nullopt);
  fs::create_directories(Forms() / "folder.form.json");
  EXPECT_EQ(Page("folder.form.json")->ReadFile(), std::nullopt);
}

TEST_F(LiveFormPageTest, AFileOverTheLimitIsNotReadAndThePageSaysSo) {
  // Sparse: only the size is real, so a file far over the limit costs the test nothing.
  struct Case {
    std::uintmax_t Size;
    bool Read;
  };
  // The limit itself is still allowed and one byte more is not; the last size is 2 GiB.
  const Case cases[] = {{host::LiveFormPage::MaxFileBytes, true},
                        {host::LiveFormPage::MaxFileBytes + 1, false},
                        {std::uintmax_t{2} << 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    // Cuts the file back to one byte before it is stretched to the size of this row.
    const std::string path = Write("big.form.json", "{");
    fs::resize_file(path, c.Size);
    auto page = Page("big.form.json");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(page->ReadFile().has_value(), c.Read);
    // Keeps the refusal cheap: it has to come quickly even for the largest size.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    if (c.Read) continue;
    // Nothing but ReadFile was called, so it is the read itself that puts the error on the page.
    ASSERT_NE(Bar(*page), nullptr);
    EXPECT_EQ(Bar(*page)->Title(), "big.form.json");
    EXPECT_EQ(Bar(*page)->Message(), "the file is larger than 4 MB, more than a form document may hold.");
    // No text could be read, so there is nothing to load and the page reports no change.
    EXPECT_FALSE(page->ReloadIfChanged());
  }
}

TEST_F(LiveFormPageTest, ReloadsOnlyWhenTheFileTextChanged) {
  Write("quote.form.json", R"({"Type":"Label","Text":"One"})");
  auto page = Page();
  // The first call has no earlier text to compare with and loads; the second finds the same text
  // and stops before the loader, so the count stays at 1.
  EXPECT_TRUE(page->ReloadIfChanged());
  EXPECT_FALSE(page->ReloadIfChanged());
  EXPECT_EQ(loader_->Loads, 1);

  Write("quote.form.json", R"({"Type":"Label","Text":"Two"})");
  EXPECT_TRUE(page->ReloadIfChanged());
  EXPECT_EQ(FirstLabelText(page->Content()), "Two");

  fs::remove(Forms() / "quote.form.json");
  // A deleted file is not taken for a change: the page keeps its last form, and taking the page
  // away is left to the shell.
  EXPECT_FALSE(page->ReloadIfChanged());
  EXPECT_EQ(FirstLabelText(page->Content()), "Two");
}

TEST_F(LiveFormPageTest, DispatchErrorsShowAboveTheForm) {
  auto page = Page();
  page->Apply(R"({"Type":"Label","Text":"Form"})");
  // Refused before anything is shown, unlike a real error, which goes into the bar.
  EXPECT_THROW(page->ReportDispatchError(nullptr), base::ArgumentNullException);

  page->ReportDispatchError(std::make_exception_ptr(base::InvalidOperationException("The list moved.")));
  ASSERT_NE(Bar(*page), nullptr);
  EXPECT_EQ(Bar(*page)->Message(), "InvalidOperationException: The list moved.");
  // The form was good, so it stays on show below the bar, in the same holder a broken edit uses.
  EXPECT_EQ(FirstLabelText(page->Content()->Children()[1]), "Form");
}

TEST_F(LiveFormPageTest, WithoutAFormLoaderThePageSaysSo) {
  // Built without the second argument, the page still accepts valid JSON but cannot build it, and
  // shows the message of NoFormLoader under the usual file name.
  host::LiveFormPage page((Forms() / "quote.form.json").string());
  page.Apply(R"({"Type":"Label","Text":"Pickup"})");
  ASSERT_NE(Bar(page), nullptr);
  EXPECT_EQ(Bar(page)->Title(), "quote.form.json");
  EXPECT_EQ(Bar(page)->Message(), host::NoFormLoader::Message);
}

TEST_F(LiveFormPageTest, RefusesABlankPath) {
  try {
    // The constructor itself throws, so a page without a path never comes to exist.
    host::LiveFormPage page(" ");
    FAIL() << "expected an argument error";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "path");
  }
}

}  // namespace
}  // namespace host_tests
