/*
 * Exercises the charge code list and its editor against fake codes and a fake host. The fixture
 * builds each page with a shared dispatcher and a fixed size, and collects the tasks it announces
 * through Working. Tests await RequeryAsync, LoadAsync or SaveAsync directly through Run, whereas
 * work started by a frame event such as a press on Save is finished by Settle. The fake's call log
 * then proves which store calls were made and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/pricing/ChargeCodeEditorPage.h"
#include "modules/accounting/screens/pricing/ChargeCodesPage.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// Left at its defaults, the result is an active code that no tariff uses.
ChargeCode Code(std::string id, std::string code, std::string name, std::string income, std::string expense,
                bool retired = false, std::int32_t tariffs = 0) {
  ChargeCode charge;
  charge.Id = std::move(id);
  charge.Code = std::move(code);
  charge.Name = std::move(name);
  charge.IncomeAccount = std::move(income);
  charge.ExpenseAccount = std::move(expense);
  charge.IsRetired = retired;
  charge.TariffCount = tariffs;
  return charge;
}

Account AccountOf(std::string code, std::string name) {
  Account account;
  account.Code = std::move(code);
  account.Name = std::move(name);
  return account;
}

class ChargeCodePagesTest : public ::testing::Test {
 protected:
  std::shared_ptr<ChargeCodesPage> List() {
    auto page = std::make_shared<ChargeCodesPage>(codes, codes, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  std::shared_ptr<ChargeCodeEditorPage> Editor(std::optional<ChargeCode> code) {
    auto page = std::make_shared<ChargeCodeEditorPage>(codes, codes, std::move(code));
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
    // Catches the work that frame events start. Tasks from methods the test calls itself go
    // straight to Run and do not land here, which the count of one in the double-press test relies
    // on.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    // Keeps the flag that comes with Closed. An empty vector means the editor is still open, and a
    // single true means it closed after a save.
    work.push_back(page->Closed.SubscribeScoped([this](bool saved) { closed.push_back(saved); }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // An ASSERT failing in here ends Settle but not the test that called it.
  void Settle() {
    for (std::size_t i = 0; i < tasks.size(); ++i) ASSERT_EQ(Run(tasks[i]), nullptr);
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeChargeCodes> codes = std::make_shared<FakeChargeCodes>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<bool> closed;
  std::vector<base::EventSubscription> work;
};

TEST_F(ChargeCodePagesTest, TheFootCountsCodesThatCarryOnlyOneAccount) {
  // Codes 0 and 1 get no expense account and the other ten have both, which gives the foot its 12
  // codes with 2 incomplete.
  for (int i = 0; i < 12; ++i)
    codes->codes.push_back(Code("CC-" + std::to_string(i), "FRT-00" + std::to_string(i) + "-STD", "Freight",
                                "4-1000", i < 2 ? "" : "5-1000"));
  auto page = List();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Foot()->Text(), "12 codes \u00B7 AAA-NNN-SFX \u00B7 2 codes carry only one account");
  EXPECT_EQ(page->CountText(), "12 codes");
  std::vector<std::string> cells;
  // A selector may yield no value, and that is read as an empty cell.
  for (const auto& column : page->List()->Columns())
    cells.push_back(column->ValueSelector(page->List()->Items()[0]).value_or(""));
  // Row 0 is one of the incomplete codes: the accounts cell keeps its separator with nothing after
  // it, so the gap shows.
  EXPECT_EQ(cells, (std::vector<std::string>{"FRT-000-STD", "Freight", "4-1000 / ", "0", "Active"}));
}

TEST_F(ChargeCodePagesTest, RetiringFromTheListNotifiesAndLeavesTheRowUntilTheNextRead) {
  codes->codes = {Code("CC-1", "FRT-001-STD", "Freight", "4-1000", "5-1000", false, 3),
                  Code("CC-2", "WAI-002-HR", "Waiting", "4-1100", "5-1100", true)};
  auto page = List();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  page->List()->SetSelectedItem(page->List()->Items()[0]);
  BladeReading active(*page->Frame());
  EXPECT_EQ(active.title, "FRT-001-STD");
  EXPECT_EQ(active.noticeTitle, "Editing this code");
  EXPECT_EQ(active.noticeText, page->EditNote());
  // Raises the event the frame sends for a pressed action, so the page's own handler does the
  // work.
  page->Frame()->ActionInvoked.Invoke("retire");
  Settle();
  // There is no second "codes" entry: retiring does not read the list again. That is why the blade
  // read afterwards still says Active.
  EXPECT_EQ(codes->calls, (std::vector<std::string>{"codes", "retire CC-1"}));
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "FRT-001-STD retired \u2014 existing lines keep it.");
  EXPECT_EQ(host->notices[0].Severity, 1);
  EXPECT_EQ(BladeReading(*page->Frame()).facts.back().second, "Active");

  page->List()->SetSelectedItem(page->List()->Items()[1]);
  BladeReading retired(*page->Frame());
  EXPECT_EQ(retired.badge, "Retired");
  EXPECT_EQ(retired.actions[1], (BladeReading::Action{"retire", "Retire", false, "Already retired."}));
  // Invoking the event directly goes around the disabled button. The page has to refuse by itself,
  // and the call count staying at 2 shows that it does.
  page->Frame()->ActionInvoked.Invoke("retire");
  EXPECT_EQ(codes->calls.size(), 2u);
  EXPECT_THROW(ChargeCodesPage(codes, nullptr, host), base::ArgumentNullException);
}

TEST_F(ChargeCodePagesTest, TheFamilyFollowsTheCodeAsItIsTyped) {
  auto editor = Editor(std::nullopt);
  auto code = ChargeCodeEditorPage::TextOf(*editor->Form(), "code");
  // The family is the text before the first dash, trimmed and in capitals: " frt -20" gives FRT.
  // Without a dash, or with nothing in front of it, the family is empty.
  for (const auto& [typed, family] : std::vector<std::pair<std::string, std::string>>{
           {"abc-1", "ABC"}, {"abc", ""}, {"-x", ""}, {" frt -20", "FRT"}}) {
    code->SetText(typed);
    EXPECT_EQ(ChargeCodeEditorPage::FamilyOf(*editor->Form())->Text(), family) << typed;
  }
}

TEST_F(ChargeCodePagesTest, SavingAnActiveCodeTickedRetiredSavesThenRetires) {
  // The accounts offered include the two the code already uses, and the lookup reports its
  // selection by account code.
  codes->income = {AccountOf("4-1000", "Freight income")};
  codes->expense = {AccountOf("5-1000", "Freight cost")};
  auto editor = Editor(Code("CC-1", "FRT-001-STD", "Freight", "4-1000", "5-1000"));
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  EXPECT_EQ(ChargeCodeEditorPage::LookupOf(*editor->Form(), "incomeAccount")->SelectedId(), "4-1000");
  EXPECT_EQ(ChargeCodeEditorPage::FamilyOf(*editor->Form())->Text(), "FRT");
  // Ticking the box sends nothing yet; the log below has no entry between loading the accounts and
  // the save.
  ChargeCodeEditorPage::RetiredOf(*editor->Form())->SetIsChecked(true);
  editor->Form()->Frame()->SaveRequested.Invoke();
  Settle();
  // Saving comes before retiring, so changed fields are stored first. The retire call goes by id,
  // while the fake logs the save by code.
  EXPECT_EQ(codes->calls, (std::vector<std::string>{"income", "expense", "save FRT-001-STD", "retire CC-1"}));
  EXPECT_EQ(closed, std::vector<bool>{true});

  // A new code is saved, never retired, whatever the box says.
  codes->calls.clear();
  auto fresh = Editor(std::nullopt);
  ASSERT_EQ(Run(fresh->LoadAsync()), nullptr);
  ChargeCodeEditorPage::TextOf(*fresh->Form(), "code")->SetText("DET-010-DAY");
  ChargeCodeEditorPage::RetiredOf(*fresh->Form())->SetIsChecked(true);
  ASSERT_EQ(Run(fresh->SaveAsync()), nullptr);
  EXPECT_EQ(codes->calls, (std::vector<std::string>{"income", "expense", "save DET-010-DAY"}));
  // Even after the save the form still reads an empty id, so nothing is written back into it. With
  // no id at hand, the ticked box led to no retire call.
  EXPECT_EQ(fresh->Read().Id, "");
}

TEST_F(ChargeCodePagesTest, ARefusedSaveStaysOpenAndTwoPressesSaveOnce) {
  auto editor = Editor(Code("CC-1", "FRT-001-STD", "Freight", "4-1000", "5-1000"));
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  // The fake holds its answer, so the second press arrives while the first save is still running.
  codes->held = true;
  editor->Form()->Frame()->SaveRequested.Invoke();
  editor->Form()->Frame()->SaveRequested.Invoke();
  // The second press starts no task at all, rather than starting one that ends early.
  EXPECT_EQ(tasks.size(), 1u);
  ChargeCodeOutcome refused;
  refused.Refusal = "A code that tariffs use keeps its accounts.";
  // Settle can only finish once this answer is given.
  codes->heldSaves.front().SetResult(refused);
  Settle();
  EXPECT_EQ(editor->LastRefusal(), refused.Refusal);
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(HeaderPart<tirsane::Label>(*editor->Form()->Frame(), "footer", "hintLabel")->Text(),
            *refused.Refusal);
  // The flag is cleared after a refusal too; otherwise the user could not correct the code and
  // save again.
  EXPECT_FALSE(editor->IsSaving());
}

TEST_F(ChargeCodePagesTest, AFormWithoutTheFieldsSaysWhichItLacks) {
  auto contract = std::make_shared<const markup::RecordFormContract>(markup::RecordFormContract::Parse(
      R"({"entity": "chargeCode", "label": "Charge code", "tabs": [{"label": "Code", "sections": [{"label": "C",
          "fields": [{"key": "name", "label": "Name", "control": "TextBox"}]}]}]})"));
  auto form = markup::RecordForm::Build(contract, true);
  // Turns each lookup into a comparable string: the exception's message, or a marker when nothing
  // was thrown. The marker lets the last check prove that a declared field is found.
  const auto message = [](auto read) {
    try {
      read();
    } catch (const base::InvalidOperationException& e) {
      return std::string(e.what());
    }
    return std::string("<no error>");
  };
  EXPECT_EQ(message([&] { ChargeCodeEditorPage::TextOf(*form, "code"); }),
            "charge-codes.form.json has no text field 'code'.");
  EXPECT_EQ(message([&] { ChargeCodeEditorPage::FamilyOf(*form); }),
            "charge-codes.form.json has no read-only field 'family'.");
  EXPECT_EQ(message([&] { ChargeCodeEditorPage::TextOf(*form, "name"); }), "<no error>");
}

TEST_F(ChargeCodePagesTest, DrawsTheListAndTheEditor) {
  const char* names[] = {"Freight",        "Waiting time",   "Detention",
                         "Fuel surcharge", "Chassis rental", "Storage"};
  const char* codesText[] = {"FRT-001-STD", "WAI-002-HR",  "DET-010-DAY",
                             "FSC-003-PCT", "CHS-004-DAY", "STO-005-DAY"};
  // The loop varies the rows for the picture: index 4 has no expense account, index 5 is retired,
  // and the tariff count equals the index. The accounts follow the index as well, so index 2 gets
  // 4-1020 and 5-1020.
  for (int i = 0; i < 6; ++i)
    codes->codes.push_back(Code("CC-" + std::to_string(i), codesText[i], names[i],
                                "4-10" + std::to_string(i) + "0",
                                i == 4 ? "" : "5-10" + std::to_string(i) + "0", i == 5, i));
  codes->income = {AccountOf("4-1000", "Freight income"), AccountOf("4-1010", "Accessorial income")};
  codes->expense = {AccountOf("5-1000", "Freight cost")};
  auto list = List();
  ASSERT_EQ(Run(list->RequeryAsync()), nullptr);
  list->List()->SetSelectedItem(list->List()->Items()[0]);
  SavePage(list, "accounting-charge-codes.png");
  // The first code uses 4-1000 and 5-1000, both among the accounts offered above, so the drawn
  // lookups have a match.
  auto editor = Editor(codes->codes[0]);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  SavePage(editor, "accounting-charge-code-editor.png");
  EXPECT_EQ(ChargeCodeEditorPage::TextOf(*editor->Form(), "name")->Text(), "Freight");
}

}  // namespace
}  // namespace accounting_screens_test
