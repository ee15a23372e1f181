/*
 * Checks the rates list page and the rate editor against in-memory ports. The first group calls
 * the list's text functions directly on hand-built rows, which needs no dispatcher or layout, and
 * one test raises the header's commands on a real page. The editor tests share a fixture that
 * fills the lookups, loads the page to completion and then picks values by their visible text,
 * reading back the derived title, status and row texts. The last test loads both pages with sample
 * data and writes pictures of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"
#include "modules/haulvane/screens/network/RateEditorPage.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_network_test {
namespace {

RateEndpoint RateEndOf(RateEndpointType type, std::string ref, std::string state = "") {
  RateEndpoint end;
  end.Type = type;
  end.Ref = std::move(ref);
  end.State = std::move(state);
  return end;
}

// Leaving out the party makes a standard tariff. With a party the same direction reads as customer
// income or vendor cost.
Tariff RateTariffOf(std::string id, TariffDirection direction, std::string party = "",
                    std::string note = "") {
  Tariff tariff;
  tariff.Id = std::move(id);
  tariff.Direction = direction;
  tariff.PartyOrganizationId = std::move(party);
  tariff.Note = std::move(note);
  return tariff;
}

// Each rate starts with the charge DRAY and a flat price of 350; tests that need something else
// overwrite the field afterwards. Either end may be missing.
Rate RateOf(std::string id, std::string tariff, std::optional<RateEndpoint> origin,
            std::optional<RateEndpoint> destination) {
  Rate rate;
  rate.Id = std::move(id);
  rate.TariffId = std::move(tariff);
  rate.ChargeCode = "DRAY";
  rate.Origin = std::move(origin);
  rate.Destination = std::move(destination);
  RatePrice price;
  price.Flat = base::Decimal::Parse("350.00");
  rate.Price = price;
  return rate;
}

// The two labels are fixed and do not follow the rate's ends, so a text that shows a label is not
// proof that the ends were read.
RateRow RateRowOf(Rate rate, std::optional<Tariff> tariff, std::string party = "") {
  RateRow row;
  row.Rate = std::move(rate);
  row.Tariff = std::move(tariff);
  row.OriginLabel = "Pier 400";
  row.DestinationLabel = "Zone 4";
  row.PartyName = std::move(party);
  return row;
}

// A null amount leaves its field unset, which differs from an amount of zero. The scale is always
// set, as an empty list when no sizes are given.
RatePrice RatePriceOf(PriceBasis basis, const char* flat,
                      std::vector<std::pair<const char*, const char*>> scale, const char* perMile,
                      const char* minimum) {
  RatePrice price;
  price.Basis = basis;
  if (flat) price.Flat = base::Decimal::Parse(flat);
  if (perMile) price.PerMile = base::Decimal::Parse(perMile);
  if (minimum) price.Minimum = base::Decimal::Parse(minimum);
  auto entries = std::make_shared<std::vector<std::optional<ScalePrice>>>();
  for (const auto& [size, amount] : scale) {
    ScalePrice entry;
    entry.Equipment = size;
    entry.Amount = base::Decimal::Parse(amount);
    entries->push_back(entry);
  }
  price.Scale = entries;
  return price;
}

// Whole amounts lose their decimals and others get two: 350.00 reads 350, while 350.5 reads
// 350.50. A price without the amount its basis needs reads as a dash.
TEST(RatesPageTexts, PriceKindAndMoney) {
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::Flat, "350.00", {}, nullptr, nullptr)), "350 flat");
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::Flat, "350.5", {}, nullptr, nullptr)), "350.50 flat");
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::Flat, nullptr, {}, nullptr, nullptr)), "\u2014");
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::ContainerScale, nullptr, {}, nullptr, nullptr)),
            "\u2014");
  // Sizes keep the order in which they were given and are joined with a middle dot; each amount is
  // formatted like a flat one.
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::ContainerScale, nullptr,
                                         {{"20GP", "300"}, {"40HC", "350.5"}}, nullptr, nullptr)),
            "20GP 300 \u00b7 40HC 350.50");
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::PerMile, nullptr, {}, "3.5", nullptr)), "3.50/mi");
  // The minimum is added only when it is set; the line before has none and ends at the mile price.
  EXPECT_EQ(RatesPage::Price(RatePriceOf(PriceBasis::PerMile, nullptr, {}, "3.25", "150.00")),
            "3.25/mi \u00b7 min 150");
  EXPECT_EQ(RatesPage::Kind(std::nullopt), "\u2014");
  // The kind comes from two facts, direction and party: a party turns standard income into
  // customer income and standard cost into vendor cost.
  EXPECT_EQ(RatesPage::Kind(RateTariffOf("S", TariffDirection::Income)), "Standard income");
  EXPECT_EQ(RatesPage::Kind(RateTariffOf("S", TariffDirection::Cost)), "Standard cost");
  EXPECT_EQ(RatesPage::Kind(RateTariffOf("C", TariffDirection::Income, "O-1")), "Customer income");
  EXPECT_EQ(RatesPage::Kind(RateTariffOf("V", TariffDirection::Cost, "O-2")), "Vendor cost");
  EXPECT_EQ(RatesPage::Basis(PriceBasis::ContainerScale), "Container scale");
  EXPECT_EQ(RatesPage::TariffsCommand(), "tariffs\u2026");
}

// The rate names a tariff that the row does not carry, so every cell drawn from the tariff must
// cope with its absence.
TEST(RatesPageTexts, CellsOfARowWithoutTariff) {
  RatesPage::RateRecords records;
  const RateRow row = RateRowOf(
      RateOf("R1", "t-gone", RateEndOf(RateEndpointType::Port, "USLAX"), std::nullopt), std::nullopt);
  EXPECT_EQ(records.Cell(row, "kind"), "\u2014");
  EXPECT_EQ(records.Cell(row, "tariff.dir"), "\u2014");
  EXPECT_EQ(records.Cell(row, "party"), "\u2014");
  // The id stored in the rate is shown in place of the missing tariff's description.
  EXPECT_EQ(records.Cell(row, "tariff"), "t-gone");
  // A rank needs more than a single end; this rate has an origin and no destination.
  EXPECT_EQ(records.Cell(row, "rank"), "\u2014");
  // The port gives CY, and the missing destination gives a dash after the slash.
  EXPECT_EQ(records.Cell(row, "svc"), "CY/\u2014");
  // Finding the text at position 0 means that the summary starts with it; the rest of the sentence
  // is left open.
  EXPECT_EQ(records.Summary(row)->rfind("\u2014 rate \u00b7 no tariff. ", 0), 0u);
  EXPECT_EQ(records.Status(row), "Active");
  // An unknown column key throws instead of giving a dash, so a misspelt column shows up at once.
  EXPECT_THROW(records.Cell(row, "nope"), base::ArgumentOutOfRangeException);
  // The exception is caught by hand because its message is checked for the parameter name. FAIL
  // ends the test if nothing is thrown.
  try {
    records.Cell(tirsane::Item(), "id");
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("'r'"), std::string::npos);
  }
}

// The same row is read through cells, summary and pairs, which must agree: zone to terminal is
// rank 4 in each of them.
TEST(RatesPageTexts, StandardTariffRankReturnAndSummary) {
  RatesPage::RateRecords records;
  Rate rate = RateOf("R2", "STD", RateEndOf(RateEndpointType::Zone, "Z4"),
                     RateEndOf(RateEndpointType::Terminal, "T1"));
  RateReturn back;
  // A return of type None is not the same as no return set: it reads as a leg of its own, and the
  // summary adds how the driver is paid.
  back.Type = RateReturnType::None;
  rate.Return = back;
  const RateRow row = RateRowOf(rate, RateTariffOf("STD", TariffDirection::Cost));
  EXPECT_EQ(records.Cell(row, "kind"), "Standard cost");
  EXPECT_EQ(records.Cell(row, "party"), "\u2014 tenant standard");
  EXPECT_EQ(records.Cell(row, "tariff"), "STD \u00b7 Standard \u00b7 Cost");
  EXPECT_EQ(records.Cell(row, "rank"), "4");
  EXPECT_EQ(records.Cell(row, "return_label"), "Its own leg");
  EXPECT_EQ(records.Cell(row, "price"), "350 flat");
  EXPECT_EQ(records.Summary(row),
            "Standard cost rate \u00b7 tenant standard. Zone \u2192 Terminal, rank 4. One leg \u2014 the "
            "driver is paid "
            "per leg.");

  markup::MainViewPair pair;
  pair.Label = "Rank";
  // Only the label is set on this pair, so the label alone is enough to select the rank.
  EXPECT_EQ(records.Pair(row, pair), "4 \u00b7 R-17");
  const RateRow unranked =
      RateRowOf(RateOf("R3", "STD", RateEndOf(RateEndpointType::Port, "USLAX"), std::nullopt), std::nullopt);
  // Without a destination there is no rank, and the shared constant takes the place of the number.
  EXPECT_EQ(records.Pair(unranked, pair), RatesPage::RateRecords::NotRanked);
  pair.Label = "State";
  pair.Key = "status";
  pair.Literal = "Live";
  EXPECT_EQ(records.Pair(row, pair), "Live");
  // The literal is still "Live" from the check above, so this shows that a literal does not stand
  // in for an unknown key.
  pair.Key = "unknown";
  EXPECT_FALSE(records.Pair(row, pair).has_value());
}

// Search ignores case and looks at more than one field: "ab" finds the charge code AB12 in one row
// and the origin label Cabo in another.
TEST(RatesPageTexts, SearchAndDerived) {
  RatesPage::RateRecords records;
  RateRow a = RateRowOf(RateOf("R1", "t1", std::nullopt, std::nullopt), std::nullopt);
  a.Rate->ChargeCode = "AB12";
  RateRow b = RateRowOf(RateOf("R2", "T1", std::nullopt, std::nullopt), std::nullopt);
  b.OriginLabel = "Cabo";
  // The third row keeps the helper's labels and charge, none of which contain "ab", so it must not
  // match.
  RateRow c = RateRowOf(RateOf("R3", "t1", std::nullopt, std::nullopt), std::nullopt);
  // A query of spaces only counts as no filter.
  EXPECT_TRUE(records.Matches(c, "   "));
  EXPECT_TRUE(records.Matches(a, "ab"));
  EXPECT_TRUE(records.Matches(b, "ab"));
  EXPECT_FALSE(records.Matches(c, "ab"));
  // Tariff ids are compared with case: t1, T1 and t1 make two distinct tariffs in three rows.
  EXPECT_EQ(records.Derived("tariffs", {tirsane::Item(a), tirsane::Item(b), tirsane::Item(c)}), "2");
  EXPECT_EQ(records.Derived("countInKind", {tirsane::Item(a), tirsane::Item(b)}), "2");
  // An unknown name gives a dash here, whereas an unknown column key throws.
  EXPECT_EQ(records.Derived("other", {}), "\u2014");
}

TEST(RatesPageTexts, TheHeaderCommandAsksForTariffs) {
  auto rates = std::make_shared<FakeRates>();
  RatesPage page(rates, rates);
  int asked = 0;
  auto sub = page.TariffsRequested.SubscribeScoped([&] { ++asked; });
  // Another command goes first to show that it raises nothing; only the second call may count,
  // which leaves asked at 1.
  page.View()->Frame()->CommandInvoked.Invoke("export");
  page.View()->Frame()->CommandInvoked.Invoke(RatesPage::TariffsCommand());
  EXPECT_EQ(asked, 1);
  // The list page accepts null ports and explains itself in the empty message, while the editor
  // refuses them.
  RatesPage bare(nullptr, nullptr);
  EXPECT_EQ(bare.View()->List()->EmptyMessage(), "No database is connected, so there are no rates to list.");
  EXPECT_EQ(page.View()->List()->EmptyMessage(), "No rate in this segment yet.");
}

// The test framework builds a new fixture for every test, so changes to the fake's choices, rates
// or refusals do not carry over.
class RateEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto tariffs = std::make_shared<std::vector<std::optional<Tariff>>>();
    // STD has no party and is the standard income tariff; VEN has one and is a vendor cost tariff.
    // Tests choose between them by id.
    tariffs->push_back(RateTariffOf("STD", TariffDirection::Income));
    tariffs->push_back(RateTariffOf("VEN", TariffDirection::Cost, "O-9"));
    rates->choices.Tariffs = tariffs;
    // The element type is spelled out because it cannot be deduced from a braced list.
    rates->choices.Terminals = ListOf<Terminal>({TerminalOf("T1", "Pier 400", "USLAX")});
    rates->choices.Ports = ListOf<modules::haulvane::Place>({PlaceOf("USLAX", "Los Angeles")});
    Zone zone;
    zone.Id = "Z4";
    zone.Name = "Inland Empire";
    rates->choices.Zones = ListOf<Zone>({zone});
    ChargeCodeSummary charge;
    charge.Code = "DRAY";
    charge.Name = "Drayage";
    rates->choices.Charges = ListOf<ChargeCodeSummary>({charge});
    // These pairs map ids to names. A rate stores only the id Z4, yet the editor's title reads
    // Inland Empire.
    rates->names.Zones =
        std::make_shared<const std::vector<std::pair<std::string, base::wire::NullableText>>>(
            std::vector<std::pair<std::string, base::wire::NullableText>>{
                {"Z4", std::string("Inland Empire")}});
    rates->names.Terminals =
        std::make_shared<const std::vector<std::pair<std::string, base::wire::NullableText>>>(
            std::vector<std::pair<std::string, base::wire::NullableText>>{{"T1", std::string("Pier 400")}});
  }
  // Returns an editor whose load has finished, so tests can read fields at once. Anything the load
  // should see, such as rates->all, must be set before the call.
  std::shared_ptr<RateEditorPage> Editor(std::optional<Rate> rate, std::optional<std::string> preset = {}) {
    auto editor = std::make_shared<RateEditorPage>(rates, std::move(rate), std::move(preset), rates);
    // It has to be the dispatcher that RunOn drains, and it has to be set before the load starts.
    editor->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    // This is EXPECT and not ASSERT because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // Selects by visible text. Text that is not in the list leaves the selection as it was without
  // failing here, so a wrong label shows up only in later expectations.
  static void Pick(tirsane::ComboBox& box, const std::string& text) {
    for (std::size_t i = 0; i < box.Items().size(); ++i)
      if (box.Items()[i] == text) box.SetSelectedIndex(static_cast<int>(i));
  }
  template <class T>
  static std::shared_ptr<T> Field(const RateEditorPage& page, const std::string& key) {
    return page.Form()->Field<T>(key);
  }

  std::shared_ptr<FakeRates> rates = std::make_shared<FakeRates>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

// With both ports null the message names saves, which fixes the order of the checks; once saves is
// given, the next one names service.
TEST_F(RateEditorTest, PortsAreCheckedSavesFirst) {
  try {
    RateEditorPage page(nullptr, std::nullopt, std::nullopt, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("'saves'"), std::string::npos);
  }
  try {
    RateEditorPage page(nullptr, std::nullopt, std::nullopt, rates);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("'service'"), std::string::npos);
  }
}

TEST_F(RateEditorTest, ANewRateFromATariff) {
  // The preset id selects the tariff on load, and its direction and party decide the subline and
  // the rate kind below.
  auto editor = Editor(std::nullopt, std::string("VEN"));
  EXPECT_EQ(Field<tirsane::LookupBox>(*editor, "tariff")->SelectedId(), "VEN");
  EXPECT_EQ(editor->Title(), "New rate");
  EXPECT_EQ(editor->Subline(), "Cost rate: what a vendor is paid to move one container between these ends.");
  EXPECT_EQ(editor->Status(), "Draft");
  EXPECT_EQ(editor->RowText("Charge", "Rate kind"), "Vendor cost");
  // The origin gets a type but no city, and no id is entered, so the status is still Draft after
  // the destination is complete.
  Pick(*Field<tirsane::ComboBox>(*editor, "origin.type"), "City");
  Pick(*Field<tirsane::ComboBox>(*editor, "dest.type"), "Terminal");
  Pick(*Field<tirsane::LookupBox>(*editor, "dest.facility"), "Pier 400");
  EXPECT_EQ(editor->Status(), "Draft");
}

// Fills in a new rate step by step, then checks the texts derived from it. The zone gives SD and
// the terminal CY, so the status reads SD / CY.
TEST_F(RateEditorTest, ZoneToTerminalRoundTrip) {
  auto editor = Editor(std::nullopt, std::string("STD"));
  Field<tirsane::TextBox>(*editor, "id")->SetText("R-77");
  Pick(*Field<tirsane::ComboBox>(*editor, "origin.type"), "Zone");
  Pick(*Field<tirsane::LookupBox>(*editor, "origin.zone"), "Inland Empire");
  Pick(*Field<tirsane::ComboBox>(*editor, "dest.type"), "Terminal");
  Pick(*Field<tirsane::LookupBox>(*editor, "dest.facility"), "Pier 400");
  Pick(*Field<tirsane::ComboBox>(*editor, "return.type"), "Same as origin");
  EXPECT_EQ(editor->RowText("Origin", "Receipt type"),
            "SD \u00b7 store door \u2014 the box travels to or from a door");
  EXPECT_EQ(editor->RowText("Destination", "Delivery type"),
            "CY \u00b7 container yard \u2014 the box is picked up or dropped at a terminal or port");
  // The port is not entered anywhere: it comes from the chosen terminal's port code. A zone has
  // none, hence the dash for the origin.
  EXPECT_EQ(editor->RowText("Destination", "Port"), "USLAX");
  EXPECT_EQ(editor->RowText("Origin", "Port"), "\u2014");
  // Same as origin is resolved to the name of the origin's zone, so the text depends on both
  // fields.
  EXPECT_EQ(editor->RowText("Return", "Empty goes"), "back to Inland Empire \u00b7 round trip");
  EXPECT_EQ(editor->RowText("Charge", "Rate kind"), "Standard income \u2014 the fallback");
  EXPECT_EQ(editor->Title(), "R-77 \u00b7 Inland Empire \u2192 Pier 400");
  EXPECT_EQ(editor->Status(), "SD / CY");

  // Moving the destination to the origin's own zone leaves both ends equal, and the status changes
  // from SD / CY to Blocked.
  Pick(*Field<tirsane::ComboBox>(*editor, "dest.type"), "Zone");
  Pick(*Field<tirsane::LookupBox>(*editor, "dest.zone"), "Inland Empire");
  EXPECT_EQ(editor->Status(), "Blocked");
}

TEST_F(RateEditorTest, ScaleAmountsAsTyped) {
  auto editor = Editor(std::nullopt);
  Pick(*Field<tirsane::ComboBox>(*editor, "price.basis"), "Container scale");
  // Five sizes are typed and two survive: 1,200 and 95.5. The empty, zero and negative entries are
  // left out when the form is read.
  Field<markup::ScaleTable>(*editor, "price.scale")
      ->SetValue({{"20GP", "1,200"}, {"40GP", "95.5"}, {"40HC", ""}, {"45HC", "0"}, {"40RH", "-1"}});
  const Rate read = editor->Read();
  ASSERT_TRUE(read.Price && read.Price->Scale);
  ASSERT_EQ(read.Price->Scale->size(), 2u);
  EXPECT_EQ((*read.Price->Scale)[0]->Amount, base::Decimal(1200));
  EXPECT_EQ((*read.Price->Scale)[1]->Amount, base::Decimal::Parse("95.5"));
  // Only the chosen basis is read, so a scale price carries no flat amount.
  EXPECT_FALSE(read.Price->Flat.has_value());

  // Amount trims spaces, drops thousands commas and takes a minus on either side, so "3-" gives
  // -3. Letters and exponents give no value. Negative numbers do parse here; it is the reading of
  // the scale that leaves them out.
  struct Case {
    const char* text;
    std::optional<const char*> amount;
  } cases[] = {{"", std::nullopt}, {"  12.5 ", "12.5"},   {"1,250.00", "1250.00"}, {"-3", "-3"},
               {"3-", "-3"},       {"abc", std::nullopt}, {"1e3", std::nullopt},   {".5", "0.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto amount = RateEditorPage::Amount(c.text);
    // This must be fatal: the comparison below dereferences the expected text, which is present
    // only if both sides agree that there is an amount.
    ASSERT_EQ(amount.has_value(), c.amount.has_value());
    if (amount) {
      EXPECT_EQ(*amount, base::Decimal::Parse(*c.amount));
    }
  }
}

// Two rates clash when tariff, charge and ends agree and their periods meet. The copy differs in
// the case of its charge code, which must not hide the clash.
TEST_F(RateEditorTest, ADuplicateButNeverItself) {
  Rate mine = RateOf("R1", "STD", RateEndOf(RateEndpointType::Port, "USLAX"),
                     RateEndOf(RateEndpointType::Zone, "Z4"));
  mine.From = base::DateOnly(2024, 1, 1);
  mine.To = base::DateOnly(2024, 3, 1);
  Rate other = mine;
  other.Id = "R2";
  other.ChargeCode = "dray";
  // The first rate ends on 1 March 2024 and the second starts that same day without an end. They
  // count as overlapping, so the last day belongs to the period.
  other.From = base::DateOnly(2024, 3, 1);
  other.To = std::nullopt;
  // With only the edited rate in the list the status is the normal CY / SD, so a rate is not
  // compared with itself.
  rates->all = {mine};
  EXPECT_EQ(Editor(mine)->Status(), "CY / SD");
  rates->all = {mine, other};
  auto editor = Editor(mine);
  EXPECT_EQ(editor->Status(), "Duplicate");
  EXPECT_EQ(editor->Title(), "R1 \u00b7 USLAX \u2192 Inland Empire");
  // The id of an existing rate is locked.
  EXPECT_FALSE(Field<tirsane::TextBox>(*editor, "id")->IsEnabled());
  // Only the twelve listed fields re-derive the header.
  Pick(*Field<tirsane::LookupBox>(*editor, "charge"), "DRAY \u00b7 Drayage");
  rates->saveRefusal = "Rate 'R1' overlaps 'R2'.";
  // A refusal is an answer and not a fault, so the task completes normally and the text is found
  // in LastRefusal.
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  EXPECT_EQ(editor->LastRefusal(), "Rate 'R1' overlaps 'R2'.");
  // The save reached the port although the status was Duplicate: that status does not stop a save,
  // and the refusal came from the port.
  ASSERT_EQ(rates->saved.size(), 1u);
  // The change stamp goes back as it was loaded.
  EXPECT_EQ(rates->saved[0].ChangedAt, mine.ChangedAt);
}

// The three rows cover a standard tariff with a flat price, a vendor tariff with a scale, and a
// rate whose tariff is missing with a mile price.
TEST_F(RateEditorTest, Pictures) {
  RateRow standard = RateRowOf(RateOf("R-1001", "STD", RateEndOf(RateEndpointType::Terminal, "T1"),
                                      RateEndOf(RateEndpointType::Zone, "Z4")),
                               RateTariffOf("STD", TariffDirection::Income));
  RateRow vendor =
      RateRowOf(RateOf("R-1002", "VEN", RateEndOf(RateEndpointType::Zone, "Z4"),
                       RateEndOf(RateEndpointType::Terminal, "T1")),
                RateTariffOf("VEN", TariffDirection::Cost, "O-9", "spring list"), "Harbor Trucking");
  vendor.Rate->Price = RatePriceOf(PriceBasis::ContainerScale, nullptr, {{"20GP", "300"}, {"40HC", "350.5"}},
                                   nullptr, nullptr);
  vendor.ReturnLabel = "Pier 400";
  RateRow loose = RateRowOf(
      RateOf("R-1003", "gone", RateEndOf(RateEndpointType::Port, "USLAX"), std::nullopt), std::nullopt);
  loose.Rate->Price = RatePriceOf(PriceBasis::PerMile, nullptr, {}, "3.25", "150");
  rates->rows = {standard, vendor, loose};
  auto page = std::make_shared<RatesPage>(rates, rates);
  page->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // Items exist only after the requery, so the selection has to follow it.
  page->View()->List()->SetSelectedItem(page->View()->List()->Items().at(1));
  SavePage(page, "haulvane-rates.png");

  Rate mine = *vendor.Rate;
  Rate other = mine;
  // Only the id differs, so the copy clashes with the edited rate and the picture shows the
  // Duplicate state.
  other.Id = "R-0999";
  rates->all = {mine, other};
  auto editor = Editor(mine);
  EXPECT_EQ(editor->Status(), "Duplicate");
  // The editor is placed again at a height of 1400, taller than the 820 it was loaded with.
  SavePage(editor, "haulvane-rate-editor.png", 1280, 1400);
}

}  // namespace
}  // namespace haulvane_network_test
