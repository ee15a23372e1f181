/*
 * Checks the parts the accounting pages have in common: the words for empty lists and list feet,
 * the empty blade, the layout of tiles and stub pages, and the carried form and view documents.
 * The layout tests place an element in a rectangle, call Layout and compare the children's
 * absolute bounds, so the expected numbers include the element's own offset. The contract test
 * parses the carried documents and looks for the keys listed in its table, which has to grow along
 * with the forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/StubPage.h"
#include "modules/accounting/screens/shared/Tile.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/Panel.h"

namespace accounting_screens_test {
namespace {

using namespace modules::accounting;
using markup::BladeEmpty;
using markup::ListEmptyState;
using markup::ListFoot;
using tirsane::gfx::Rect;

TEST(AccountingSharedTest, EmptyListsSaySearchThenFilterThenEmpty) {
  struct Case {
    std::optional<std::string> query, filter;
    std::string expected;
  };
  // The order of precedence is in these rows: a query beats a filter sentence, and the filter
  // beats the general sentence. The query is trimmed before it is quoted, so "  acme " reads as
  // "acme" and three spaces count as no query; an empty filter counts as none.
  const Case cases[] = {{"  acme ", std::nullopt, "No receipts match \u201Cacme\u201D."},
                        {"acme", "No archived receipts.", "No receipts match \u201Cacme\u201D."},
                        {"   ", std::nullopt, "Nothing yet."},
                        {std::nullopt, "", "Nothing yet."},
                        {"", "No archived receipts.", "No archived receipts."}};
  for (const Case& c : cases)
    EXPECT_EQ(ListEmptyState::Sentence("receipts", c.query, c.filter, "Nothing yet."), c.expected)
        << c.query.value_or("<none>");
}

TEST(AccountingSharedTest, FootCountsAndJoinsLeaveOutEmptyParts) {
  EXPECT_EQ(ListFoot::Count(1, "receipt", "receipts"), "1 receipt");
  // Zero takes the plural; only the count of one takes the singular.
  EXPECT_EQ(ListFoot::Count(0, "receipt", "receipts"), "0 receipts");
  EXPECT_EQ(ListFoot::Count(2, "receipt", "receipts"), "2 receipts");
  EXPECT_EQ(ListFoot::Count(1234, "person", "people"), "1,234 people");
  EXPECT_EQ(ListFoot::Join({"2 receipts", ""}), "2 receipts");
  // Null and empty parts drop out before joining, so four parts with two blanks give one
  // separator, not three.
  EXPECT_EQ(ListFoot::Join({std::nullopt, "a", "", "b"}), "a \u00B7 b");
}

TEST(AccountingSharedTest, RecountTouchesOnlyAnEmptyStateThatExistsAndShows) {
  auto frame =
      markup::MainViewFrame::Build(std::make_shared<tirsane::Panel>(), std::make_shared<tirsane::Panel>(),
                                   std::make_shared<tirsane::Panel>());
  // A recount ahead of the first Show must not bring an empty state into being. After Show the
  // same call replaces "1 person" with "3 people".
  BladeEmpty::Recount(frame.get(), "3 people");
  EXPECT_EQ(frame->EmptyStateIfMade(), nullptr);
  BladeEmpty::Show(frame.get(), "People", "person", "1 person");
  ASSERT_NE(frame->EmptyStateIfMade(), nullptr);
  EXPECT_EQ(frame->EmptyState()->Body()->Text(), "Select a person to read it.");
  BladeEmpty::Recount(frame.get(), "3 people");
  EXPECT_EQ(frame->EmptyState()->Count()->Text(), "3 people");
  EXPECT_THROW(BladeEmpty::Recount(nullptr, ""), base::ArgumentNullException);
}

// Where a text was placed: its left, top and width (a text block fits its height to its lines).
std::tuple<float, float, float> At(const tirsane::UiElement& text) {
  return {text.Bounds().Left, text.Bounds().Top, text.Bounds().Width()};
}
// Gives the expected side the same tuple shape, so one comparison covers all three numbers.
std::tuple<float, float, float> At(float left, float top, float width) {
  return {left, top, width};
}

TEST(AccountingSharedTest, ATileShowsItsHintOnlyWhenTallEnough) {
  // These heights lie on either side of the limit for the hint. The padding is 14 on each side:
  // the caption starts at 10 + 14 = 24 and 20 + 14 = 34, and is 200 - 28 = 172 wide. The value
  // sits 18 below the caption at both heights.
  for (const auto& [height, shown] : {std::pair{90.0f, false}, std::pair{92.0f, true}}) {
    Tile tile;
    tirsane::UiElement::Place(tile, Rect::FromXYWH(10, 20, 200, height));
    tile.Layout();
    EXPECT_EQ(At(*tile.Caption()), At(24, 34, 172));
    EXPECT_EQ(At(*tile.Value()), At(24, 52, 172));
    // A hidden hint is still a child of the tile; it is hidden by being given empty bounds.
    EXPECT_EQ(!tile.Hint()->Bounds().IsEmpty(), shown) << height;
  }
  // A width of 20 is less than the 28 the padding takes, so the caption has to end up empty and
  // not with a negative width.
  Tile flat;
  tirsane::UiElement::Place(flat, Rect::FromXYWH(0, 0, 20, 90));
  flat.Layout();
  EXPECT_TRUE(flat.Caption()->Bounds().IsEmpty());
}

TEST(AccountingSharedTest, AStubPageSetsItsTwoLinesInsideItsMargin) {
  StubPage page("Reports", "Reports arrive with the books.");
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, 600, 400));
  page.Layout();
  // The margin is 24, which leaves 600 - 48 = 552 for the text; the sentence starts 28 below the
  // title.
  EXPECT_EQ(At(*page.Title()), At(24, 24, 552));
  EXPECT_EQ(At(*page.Sentence()), At(24, 52, 552));
  // The same page is narrowed to 40, less than its two margins of 24. Reusing it also shows that
  // Layout clears the bounds left by the wider pass.
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, 40, 400));
  page.Layout();
  EXPECT_TRUE(page.Title()->Bounds().IsEmpty());
}

// The carried documents hold what the pages and editors read of them.
TEST(AccountingSharedTest, TheCarriedContractsHoldEveryKeyThePagesRead) {
  const auto& carried = AccountingContracts::Carried();
  // An exact count, so adding or dropping a carried document means changing this number as well.
  EXPECT_EQ(carried.Manifest().size(), 8u);
  for (const auto& name : carried.Manifest()) EXPECT_NO_THROW(carried.Read(name)) << name;

  struct FormNeeds {
    std::string file;
    std::vector<std::string> fields;
    // Left empty for a form whose tabs are not checked; the loop then moves on after the fields.
    std::string tab;
    std::vector<std::string> tabKeys;
  };
  const FormNeeds forms[] = {{"contacts.form.json",
                              {"name", "title", "email", "phone", "mobile"},
                              "Organizations",
                              {"organizationId", "organizationName", "role", "isPrimary"}},
                             {"charge-codes.form.json",
                              {"code", "name", "family", "incomeAccount", "expenseAccount", "retired"},
                              "",
                              {}},
                             {"invoices.form.json",
                              {"customerId", "sendsTo", "issued", "terms", "due", "dueOverride", "number",
                               "delivery.to", "delivery.at", "delivery.accepted", "delivery.detail"},
                              "Lines",
                              {"description", "quantity", "unitPrice", "chargeCode", "amount"}}};
  // Makes a newly added form fail here until the table above has been looked at again.
  ASSERT_EQ(AccountingContracts::Forms().size(), 3u);
  for (const FormNeeds& needs : forms) {
    const auto contract = markup::RecordFormContract::Parse(carried.Read(needs.file));
    // Each problem becomes a failure of its own and the loop goes on, so one run lists them all.
    for (const auto& problem : contract.Problems()) ADD_FAILURE() << needs.file << ": " << problem;
    std::vector<std::string> keys;
    for (const auto* field : contract.Fields())
      if (field->Key) keys.push_back(*field->Key);
    // The check runs one way: each key in the table must exist in the document, while extra fields
    // in the document pass.
    for (const auto& key : needs.fields)
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << needs.file << " " << key;
    if (needs.tab.empty()) continue;
    const markup::RecordFormTab* tab = nullptr;
    for (const auto& t : contract.Tabs())
      if (t.Label == needs.tab) tab = &t;
    // The ASSERT protects the dereference below, and it leaves the whole test, so forms later in
    // the table go unchecked once it fails.
    ASSERT_NE(tab, nullptr) << needs.file;
    ASSERT_TRUE(tab->Collection) << needs.file;
    std::vector<std::string> columns;
    for (const auto& column : tab->Collection->Columns) columns.push_back(column.Key);
    for (const auto& key : needs.tabKeys)
      EXPECT_NE(std::find(columns.begin(), columns.end(), key), columns.end()) << needs.file << " " << key;
  }
  const auto contacts = markup::RecordFormContract::Parse(carried.Read("contacts.form.json"));
  // It is enough that one tab's collection, whichever tab it is, offers a header act named "link".
  bool link = false;
  for (const auto& tab : contacts.Tabs())
    if (tab.Collection)
      for (const auto& act : tab.Collection->HeaderActs) link = link || act.Act == "link";
  EXPECT_TRUE(link);

  for (const auto& name : AccountingContracts::Views()) {
    const auto view = markup::MainViewContract::Parse(carried.Read(name));
    EXPECT_FALSE(view.Plural().empty()) << name;
    EXPECT_TRUE(view.Subhead()) << name;
    EXPECT_TRUE(view.NewLabel()) << name;
    // Has to be an ASSERT, because the next line reads element 0.
    ASSERT_FALSE(view.HeaderActions().empty()) << name;
    EXPECT_EQ(view.HeaderActions()[0].Variant, "Primary") << name;
    EXPECT_FALSE(view.EmptyTitle().empty()) << name;
    EXPECT_FALSE(view.EmptyBody().empty()) << name;
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(view.Problems().empty()) << name << ": " << view.Problems().front();
  }
}

}  // namespace
}  // namespace accounting_screens_test
