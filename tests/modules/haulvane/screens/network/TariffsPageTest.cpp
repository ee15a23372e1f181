/*
 * Checks the tariff list page and the tariff editor without a database, with FakeTariffs passed as
 * both ports. The first test calls the record adapter directly on hand-built rows and compares the
 * texts it produces. The others build a page, load it, raise its events or call its methods, and
 * then read back the controls and what the fake recorded. Data has to be in the fake before the
 * load, because the load is what brings it into the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewSection.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"
#include "modules/haulvane/screens/network/TariffEditorPage.h"
#include "modules/haulvane/screens/network/TariffsPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_network_test {
namespace {

// An omitted party is stored as an empty string, and the texts below expect such a tariff to count
// as the tenant standard. Callers that need other dates change the returned record.
Tariff TariffRecordOf(std::string id, TariffDirection direction, std::string party = "") {
  Tariff tariff;
  tariff.Id = std::move(id);
  tariff.Direction = direction;
  tariff.PartyOrganizationId = std::move(party);
  tariff.Market = "USLAX";
  tariff.From = base::DateOnly(2024, 1, 1);
  tariff.Status = TariffStatus::Active;
  return tariff;
}

// Line i gets the id R(i+1) and a flat price of 300 + i, so three lines run from R1 at 300 to R3
// at 302. With zero lines the row still carries a list, just an empty one.
TariffRow TariffRowOf(Tariff tariff, std::string party, int lines) {
  TariffRow row;
  row.Tariff = std::move(tariff);
  row.Party = std::move(party);
  auto list = std::make_shared<std::vector<std::optional<TariffRateLine>>>();
  for (int i = 0; i < lines; ++i) {
    TariffRateLine line;
    Rate rate;
    rate.Id = "R" + std::to_string(i + 1);
    RatePrice price;
    price.Flat = base::Decimal(300 + i);
    rate.Price = price;
    line.Rate = rate;
    line.Pair = "Pier 400 \u2192 Inland Empire";
    list->push_back(line);
  }
  row.Lines = list;
  return row;
}

OrganizationSummary TariffOrgOf(std::string id, std::string name) {
  OrganizationSummary organization;
  organization.Id = std::move(id);
  organization.Name = std::move(name);
  return organization;
}

TEST(TariffsPageTexts, CellsPairsAndRefusals) {
  TariffsPage::TariffRecords records;
  Tariff standard = TariffRecordOf("STD", TariffDirection::Income);
  const TariffRow one = TariffRowOf(standard, "\u2014 tenant standard", 1);
  EXPECT_EQ(records.Cell(one, "kind"), "Standard income");
  EXPECT_EQ(records.Cell(one, "rates"), "1");
  EXPECT_EQ(records.Cell(one, "effective"), "2024-01-01 \u2192 open");
  EXPECT_EQ(records.Cell(one, "note"), "\u2014");
  EXPECT_EQ(records.Cell(one, "changedAt"), "\u2014");
  EXPECT_EQ(records.Summary(one), "The tenant standard \u00b7 USLAX \u00b7 2024-01-01 \u2192 open. 1 rates.");
  markup::MainViewPair party;
  party.Label = "Party";
  EXPECT_EQ(records.Pair(one, party), "The tenant standard");
  markup::MainViewPair status;
  status.Label = "Status";
  status.Key = "status";
  EXPECT_EQ(records.Pair(one, status), "Active");
  markup::MainViewPair unknown;
  unknown.Label = "Odd";
  unknown.Key = "odd";
  // An unknown pair key yields no value, whereas an unknown cell key throws, as the last check of
  // this test shows.
  EXPECT_FALSE(records.Pair(one, unknown).has_value());
  markup::MainViewAction remove;
  remove.Name = "delete";
  // The delete refusal depends on the rate count: one line is enough to block it here, and the
  // same action on the vendor tariff with no lines is allowed. Bulk delete is blocked along with
  // it.
  EXPECT_EQ(records.Refusal(one, remove), "1 rates are on this tariff. Archive it instead.");
  EXPECT_FALSE(records.CanBulk(one, "delete"));
  markup::MainViewSection lines;
  ASSERT_EQ(records.SectionRows(one, lines).size(), 1u);
  EXPECT_EQ(records.SectionRows(one, lines)[0][2], "300 flat");

  Tariff vendor = TariffRecordOf("VEN", TariffDirection::Cost, "O-9");
  vendor.From.reset();
  vendor.To = base::DateOnly(2024, 12, 31);
  // The +02:00 offset must not shift the text: the cell is expected to show 09:05 as written, not
  // the UTC time 07:05.
  vendor.ChangedAt = base::DateTimeOffset::TryParseIso("2024-03-01T09:05:00+02:00");
  const TariffRow none = TariffRowOf(vendor, "Harbor Trucking", 0);
  EXPECT_EQ(records.Cell(none, "kind"), "Vendor cost");
  EXPECT_EQ(records.Cell(none, "effective"), "\u2014 \u2192 2024-12-31");
  EXPECT_EQ(records.Cell(none, "changedAt"), "2024-03-01 09:05");
  EXPECT_FALSE(records.Refusal(none, remove).has_value());
  // Rates are summed over the items, 1 + 0 + 3 = 4, while the standard figure below counts tariffs
  // without a party, here one of two.
  EXPECT_EQ(records.Derived("rates", {tirsane::Item(one), tirsane::Item(none),
                                      tirsane::Item(TariffRowOf(vendor, "", 3))}),
            "4");
  EXPECT_EQ(records.Derived("standard", {tirsane::Item(one), tirsane::Item(none)}), "1");
  EXPECT_THROW(records.Cell(none, "nope"), base::ArgumentOutOfRangeException);
}

TEST(TariffsPageTexts, TheSecondActionAsksForANewRateEvenWithoutAQueryPort) {
  auto tariffs = std::make_shared<FakeTariffs>();
  tariffs->rows = {TariffRowOf(TariffRecordOf("STD", TariffDirection::Income), "", 0)};
  TariffsPage page(tariffs, tariffs);
  ASSERT_TRUE(page.RequeryAsync().IsCompletedSuccessfully());
  std::vector<std::string> asked;
  auto sub = page.NewRateRequested.SubscribeScoped([&](const Tariff& t) { asked.push_back(*t.Id); });
  page.View()->List()->SetSelectedItem(page.View()->List()->Items().at(0));
  page.View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(asked, std::vector<std::string>{"STD"});

  TariffsPage bare(nullptr, nullptr);
  EXPECT_EQ(bare.View()->List()->EmptyMessage(),
            "No database is connected, so there are no tariffs to list.");
  // The row has no rates, so the adapter would allow the delete. This refusal comes from the port
  // and has to reach the rule note, while the task itself still completes successfully.
  tariffs->deleteRefusal = "A rate was added meanwhile.";
  ASSERT_TRUE(page.DeleteAsync(tariffs->rows[0], nullptr).IsCompletedSuccessfully());
  EXPECT_EQ(page.View()->Frame()->RuleNote()->Text(), "A rate was added meanwhile.");
}

class TariffEditorTest : public ::testing::Test {
 protected:
  // The choices go into the fake first because LoadAsync fills the lookups from them. EXPECT is
  // used here, as ASSERT would need a function that returns void.
  std::shared_ptr<TariffEditorPage> Editor(std::optional<Tariff> tariff) {
    tariffs->income = {TariffOrgOf("O-1", "Acme Imports")};
    tariffs->cost = {TariffOrgOf("O-9", "Harbor Trucking")};
    tariffs->markets = {PlaceOf("USLAX", "Los Angeles")};
    auto editor = std::make_shared<TariffEditorPage>(tariffs, std::move(tariff), tariffs);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_TRUE(editor->LoadAsync().IsCompletedSuccessfully());
    return editor;
  }
  // Selects the entry by its visible text. A text that is not in the box leaves the selection as
  // it was, so the checks after the call have to reveal a wrong name.
  static void Pick(tirsane::ComboBox& box, const std::string& text) {
    for (std::size_t i = 0; i < box.Items().size(); ++i)
      if (box.Items()[i] == text) box.SetSelectedIndex(static_cast<int>(i));
  }
  std::shared_ptr<FakeTariffs> tariffs = std::make_shared<FakeTariffs>();
};

TEST_F(TariffEditorTest, SwitchingDirectionOffersOnlyItsParties) {
  auto editor = Editor(TariffRecordOf("ACME", TariffDirection::Income, "O-1"));
  auto party = editor->Form()->Field<tirsane::LookupBox>("party");
  EXPECT_EQ(party->SelectedId(), "O-1");
  EXPECT_EQ(editor->KindText(), "Customer");
  // The party lookup holds O-1 from the income list. Choosing Cost refills it with the cost
  // parties, where O-1 is missing, so the selection is dropped and the kind falls back from
  // Customer to Standard.
  Pick(*editor->Form()->Field<tirsane::ComboBox>("dir"), "Cost");
  ASSERT_EQ(party->Rows().size(), 1u);
  EXPECT_EQ(party->Rows()[0]->FieldText("organizationId"), "O-9");
  EXPECT_FALSE(party->SelectedId().has_value());
  EXPECT_EQ(editor->KindText(), "Standard");
  const TariffDraft draft = editor->Read();
  EXPECT_EQ(draft.Direction, TariffDirection::Cost);
  EXPECT_FALSE(draft.PartyOrganizationId.has_value());
  EXPECT_EQ(draft.Market, "USLAX");
}

TEST_F(TariffEditorTest, StatusMoves) {
  auto editor = Editor(TariffRecordOf("ACME", TariffDirection::Income, "O-1"));
  ASSERT_NE(editor->Form()->StatusBadge(), nullptr);
  ASSERT_NE(editor->Form()->StatusBadge()->Current(), nullptr);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Pass);
  ASSERT_TRUE(editor->MoveAsync("Superseded").IsCompletedSuccessfully());
  EXPECT_EQ(editor->Status(), TariffStatus::Superseded);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Warn);
  // Retired has to be ignored: the fake's move count stays at one, the earlier change to
  // Superseded, though the task still completes successfully.
  ASSERT_TRUE(editor->MoveAsync("Retired").IsCompletedSuccessfully());
  EXPECT_EQ(tariffs->moves.size(), 1u);
  // A refused move must not change the page, so the status remains Superseded.
  tariffs->moveRefusal = "Archived tariffs stay archived.";
  ASSERT_TRUE(editor->MoveAsync("Active").IsCompletedSuccessfully());
  EXPECT_EQ(editor->Status(), TariffStatus::Superseded);
}

// An editor opened without a tariff has no record to attach a rate or a status to, so the New rate
// action must raise nothing and a status move must not reach the fake.
TEST_F(TariffEditorTest, ANewTariffHasNoBadgeNoRatesAndNoNewRate) {
  auto editor = Editor(std::nullopt);
  ASSERT_NE(editor->Form()->StatusBadge(), nullptr);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current(), nullptr);
  ASSERT_NE(editor->Form()->Collection("Rates"), nullptr);
  EXPECT_TRUE(editor->Form()->Collection("Rates")->Values().empty());
  int asked = 0;
  auto sub = editor->NewRateRequested.SubscribeScoped([&](const Tariff&) { ++asked; });
  editor->Form()->Collection("Rates")->ActRequested.Invoke("New rate", -1);
  EXPECT_EQ(asked, 0);
  ASSERT_TRUE(editor->MoveAsync("Active").IsCompletedSuccessfully());
  EXPECT_TRUE(tariffs->moves.empty());
}

// Renders both pages to image files; the pictures themselves are not asserted here. The rows cover
// two, one and no rate lines.
TEST_F(TariffEditorTest, Pictures) {
  tariffs->rows = {TariffRowOf(TariffRecordOf("STD", TariffDirection::Income), "\u2014 tenant standard", 2),
                   TariffRowOf(TariffRecordOf("ACME-24", TariffDirection::Income, "O-1"), "Acme Imports", 1),
                   TariffRowOf(TariffRecordOf("HARBOR", TariffDirection::Cost, "O-9"), "Harbor Trucking", 0)};
  auto page = std::make_shared<TariffsPage>(tariffs, tariffs);
  ASSERT_TRUE(page->RequeryAsync().IsCompletedSuccessfully());
  page->View()->List()->SetSelectedItem(page->View()->List()->Items().at(0));
  SavePage(page, "haulvane-tariffs.png");
  auto editor = Editor(TariffRecordOf("ACME-24", TariffDirection::Income, "O-1"));
  SavePage(editor, "haulvane-tariff-editor.png");
}

}  // namespace
}  // namespace haulvane_network_test
