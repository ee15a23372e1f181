/*
 * These tests check a picker that shows postal codes grouped under states and cities, narrows them
 * by filters and search, and keeps the chosen codes. Tests edit Rows directly, and VisibleRows
 * brings the lines up to date before returning them. Choices made by the user, through a click,
 * Toggle or a removed chip, raise CodesChanged, whereas SetCodes from the host stays silent.
 * Layout must run before bounds, count texts or visibility are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

using Kind = PostalCodePickerRowKind;

PostalCodeRow Row(std::string state, std::string city, std::string code,
                  std::optional<std::string> county = {}) {
  PostalCodeRow row{std::move(state), std::move(city), std::move(code)};
  row.County = std::move(county);
  return row;
}

class PickerTest : public ::testing::Test {
 protected:
  PickerTest() {
    picker->SetBounds(gfx::Rect::FromXYWH(0, 0, 800, 0));
    // The rows are deliberately out of order, and Tampa has no county, so sorting and the missing
    // county text are covered by the shared data.
    picker->Rows() = {Row("FL", "Miami", "33102", "Miami-Dade"), Row("FL", "Miami", "33101", "Miami-Dade"),
                      Row("FL", "Aventura", "33180", "Miami-Dade"), Row("GA", "Atlanta", "30301", "Fulton"),
                      Row("FL", "Tampa", "33601")};
    changed = picker->CodesChanged.SubscribeScoped([this] { ++changes; });
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const auto& row : picker->VisibleRows()) labels.push_back(row.Label);
    return labels;
  }

  testing::ThemeScope theme;
  std::shared_ptr<PostalCodePicker> picker = std::make_shared<PostalCodePicker>();
  int changes = 0;
  // Declared last and so destroyed first, which ends the subscription before the counter and the
  // picker it uses are gone.
  base::EventSubscription changed;
};

TEST_F(PickerTest, EmptyPickerHasTheSmallestListAndOnlyTheAllItems) {
  picker->Rows().clear();
  picker->Layout();
  // Even with no lines the list keeps a height of 32, and the rest of the frame adds 41 to make
  // 73.
  EXPECT_EQ(picker->ListScroller()->Bounds().Height(), 32);
  EXPECT_EQ(picker->FrameBox()->Bounds().Height(), 73);
  EXPECT_EQ(picker->ShownCount()->Text(), "0 shown");
  EXPECT_EQ(picker->StateFilter()->Items(), std::vector<std::string>{"All states"});
  EXPECT_EQ(picker->CityFilter()->Items(), std::vector<std::string>{"All cities"});
  EXPECT_EQ(picker->Source(), "POSTAL");
}

TEST_F(PickerTest, LinesGroupByStateAndCityInOrdinalOrder) {
  // 99999 matches no row; it stays chosen but adds nothing to the selected counts of the states.
  picker->SetCodes(std::vector<std::string>{"33101", "30301", "99999"});
  const auto& rows = picker->VisibleRows();
  // A state line counts its codes and the chosen ones among them. A city line gives its county,
  // when known, and its number of codes.
  const std::vector<std::tuple<Kind, std::string, std::string, bool>> expected = {
      {Kind::State, "FL", "4 postal · 1 selected", false},
      {Kind::City, "Aventura", "Miami-Dade Co. · 1", false},
      {Kind::Code, "33180", "", false},
      {Kind::City, "Miami", "Miami-Dade Co. · 2", false},
      {Kind::Code, "33101", "", true},
      {Kind::Code, "33102", "", false},
      {Kind::City, "Tampa", "1", false},
      {Kind::Code, "33601", "", false},
      {Kind::State, "GA", "1 postal · 1 selected", false},
      {Kind::City, "Atlanta", "Fulton Co. · 1", false},
      {Kind::Code, "30301", "", true},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Only these four fields are compared; the code behind a line is checked separately below.
    EXPECT_EQ(std::tie(rows[i].Kind, rows[i].Label, rows[i].Meta, rows[i].Checked),
              std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i]),
                       std::get<3>(expected[i])))
        << i;
  }
  EXPECT_EQ(rows[4].Code, "33101");
  picker->Layout();
  EXPECT_EQ(picker->ShownCount()->Text(), "5 shown");
  // A chosen code no row has is counted but never shown.
  EXPECT_EQ(picker->SelectedCount()->Text(), "3");
  // Two states at 30, four cities at 28 and five codes at 32 give 60 + 112 + 160 = 332.
  EXPECT_EQ(picker->ListScroller()->Bounds().Height(), 2 * 30 + 4 * 28 + 5 * 32);
}

TEST_F(PickerTest, ChoosingAStateResetsTheCityAndNarrowsItsItems) {
  picker->Rebuild();
  EXPECT_EQ(picker->StateFilter()->Items(), (std::vector<std::string>{"All states", "FL", "GA"}));
  picker->CityFilter()->SetSelectedIndex(1);  // Atlanta
  EXPECT_EQ(Labels(), (std::vector<std::string>{"GA", "Atlanta", "30301"}));
  // Index 1 is FL. Atlanta is not in FL, so keeping the old city would leave an empty list.
  picker->StateFilter()->SetSelectedIndex(1);
  EXPECT_EQ(picker->CityFilter()->SelectedIndex(), -1);
  picker->Rebuild();
  EXPECT_EQ(picker->CityFilter()->Items(),
            (std::vector<std::string>{"All cities", "Aventura", "Miami", "Tampa"}));
  // A choice survives a refill while its item still exists.
  picker->CityFilter()->SetSelectedIndex(3);
  picker->Rows().push_back(Row("FL", "Boca Raton", "33431"));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"FL", "Tampa", "33601"}));
  EXPECT_EQ(picker->CityFilter()->SelectedItem(), "Tampa");
}

TEST_F(PickerTest, StatesSortByUtf16CodeUnits) {
  // A character above U+FFFF is a surrogate pair, which sorts before U+E000 and after U+D7FF.
  picker->Rows() = {Row("\uE000", "a", "1"), Row("\U0001F600", "b", "2"), Row("\uD7FF", "c", "3"),
                    Row("Z", "d", "4")};
  picker->Rebuild();
  // U+1F600 is the pair D83D DE00, and D83D lies between D7FF and E000. Comparing UTF-8 bytes
  // would put it last instead, as F0 follows EE.
  EXPECT_EQ(picker->StateFilter()->Items(),
            (std::vector<std::string>{"All states", "Z", "\uD7FF", "\U0001F600", "\uE000"}));
}

TEST_F(PickerTest, SearchMatchesCodeCityAndCountyIgnoringCase) {
  struct Case {
    const char* Query;
    std::vector<std::string> Codes;
  } cases[] = {{"fulton", {"30301"}},
               {"  33101 MIAMI ", {"33101"}},
               {"331", {"33180", "33101", "33102"}},
               {"dade", {"33180", "33101", "33102"}},
               {"nowhere", {}}};
  for (const Case& c : cases) {
    picker->Search()->SetText(c.Query);
    std::vector<std::string> codes;
    // State and city lines are passed over, so the result holds codes in display order, Aventura
    // before Miami.
    for (const auto& row : picker->VisibleRows())
      if (row.Kind == Kind::Code) codes.push_back(row.Code);
    EXPECT_EQ(codes, c.Codes) << c.Query;
  }
}

TEST_F(PickerTest, HeldNotesNameOtherZonesOnly) {
  picker->SetZone("North");
  PostalCodeRow row = Row("FL", "Miami", "33101");
  row.Holders = std::vector<std::string>{"North", "South", "", "South"};
  row.HeldSince = "March 2024";
  struct Case {
    std::optional<std::vector<std::string>> Holders;
    std::optional<std::string> HeldBy;
    const char* Note;
  } cases[] = {
      {std::vector<std::string>{"North", "South", "", "South"}, std::nullopt,
       "held by South since March 2024"},
      {std::vector<std::string>{"East", "South"}, std::nullopt, "held by East · South"},
      {std::nullopt, "West", "held by West since March 2024"},
      {std::nullopt, "North", ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    row.Holders = c.Holders;
    row.HeldBy = c.HeldBy;
    EXPECT_EQ(PostalCodePicker::HeldNote(row, picker->OtherHolders(row)), c.Note);
  }
  picker->Rows() = {row};
  picker->Rows()[0].HeldBy = "South";
  picker->Rows()[0].Holders.reset();
  EXPECT_TRUE(picker->VisibleRows()[2].Held);
  EXPECT_EQ(picker->VisibleRows()[2].Note, "held by South since March 2024");
}

TEST_F(PickerTest, ToggleChangesOnlyKnownCodesAndRaisesOnce) {
  // No row has this code, so nothing is chosen and no event is raised.
  EXPECT_FALSE(picker->Toggle("00000"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(picker->Toggle("33101"));
  EXPECT_TRUE(picker->Toggle("30301"));
  // Codes keep the order in which they were chosen, not the order of the list.
  EXPECT_EQ(picker->Codes(), (std::vector<std::string>{"33101", "30301"}));
  EXPECT_EQ(picker->SelectedList()->Tokens(), picker->Codes());
  EXPECT_TRUE(picker->Toggle("33101"));
  EXPECT_EQ(picker->Codes(), std::vector<std::string>{"30301"});
  // Three toggles succeeded, two adding and one removing, and each raised one event.
  EXPECT_EQ(changes, 3);

  picker->SetIsReadOnly(true);
  EXPECT_FALSE(picker->Toggle("33102"));
  picker->SetIsReadOnly(false);
  // The effective state is set directly, so no disabled parent is needed.
  UiElementTestApi(*picker).SetIsEffectivelyEnabled(false);
  EXPECT_FALSE(picker->Toggle("33102"));
  EXPECT_EQ(changes, 3);
}

TEST_F(PickerTest, SetCodesKeepsFirstOccurrencesWithoutAnEvent) {
  // The repeated 33101 is dropped at its second place. K1A is kept although no row has it.
  picker->SetCodes(std::vector<std::string>{"33101", "30301", "33101", "K1A"});
  EXPECT_EQ(picker->Codes(), (std::vector<std::string>{"33101", "30301", "K1A"}));
  EXPECT_EQ(picker->SelectedList()->Tokens(), picker->Codes());
  EXPECT_EQ(changes, 0);
  try {
    picker->SetCodes(nullptr);
    // Reached only if nothing was thrown; FAIL then returns from the test.
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "codes");
  }
  // Removing a chip, ignoring case, drops the code and tells the host.
  picker->SelectedList()->RemoveToken("k1a");
  EXPECT_EQ(picker->Codes(), (std::vector<std::string>{"33101", "30301"}));
  EXPECT_EQ(changes, 1);
}

TEST_F(PickerTest, FilterBandGivesWayOnNarrowPickers) {
  struct Case {
    float Width;
    float State, City;
    bool Count;
    float Search;  // 0 when hidden
  } cases[] = {{400, 110, 190, false, 0},
               {800, 110, 190, true, 320},
               {560, 110, 190, true, 126},
               {150, 110, 12, false, 0},
               {10, 0, 0, false, 0}};
  for (const Case& c : cases) {
    picker->SetBounds(gfx::Rect::FromXYWH(0, 0, c.Width, 0));
    picker->Layout();
    EXPECT_EQ(picker->StateFilter()->Bounds().Width(), c.State) << c.Width;
    EXPECT_EQ(picker->CityFilter()->Bounds().Width(), c.City) << c.Width;
    EXPECT_EQ(picker->ShownCount()->IsVisible(), c.Count) << c.Width;
    EXPECT_EQ(picker->Search()->IsVisible(), c.Search > 0) << c.Width;
    if (c.Search > 0) {
      EXPECT_EQ(picker->Search()->Bounds().Width(), c.Search) << c.Width;
    }
  }
}

TEST_F(PickerTest, ClicksToggleCodesLeftOfTheNoteOnly) {
  picker->Layout();
  PostalCodePicker::CodeList& list = *picker->List();
  const float top = list.Bounds().Top, left = list.Bounds().Left;
  // Lines: FL 0–30, Aventura 30–58, 33180 58–90.
  struct Case {
    // The cases build on each other. The first click chooses 33180 and the second, on the last
    // point inside, removes it again. From 154 on, x belongs to the note, and the state and city
    // lines do nothing, so the number stays 0.
    float X, Y;
    size_t Chosen;
  } cases[] = {{left + 40, top + 60, 1},
               {left + 153, top + 89, 0},
               {left + 154, top + 70, 0},
               {left + 40, top + 10, 0},
               {left + 40, top + 40, 0}};
  for (const Case& c : cases) {
    // OnClick is given no position, so it relies on the place of the press before it.
    list.OnPointerDown({{c.X, c.Y}});
    list.OnClick();
    EXPECT_EQ(picker->Codes().size(), c.Chosen) << c.X << "," << c.Y;
  }
}

TEST_F(PickerTest, SelectedListIsAChildOnlyWhileShown) {
  auto count = [&] {
    return std::count(picker->Children().begin(), picker->Children().end(), picker->SelectedList());
  };
  picker->SetShowSelectedList(true);
  // Asking twice must not add the list as a child twice.
  picker->SetShowSelectedList(true);
  EXPECT_EQ(count(), 1);
  picker->Layout();
  // The selected list is the lowest part while shown, so the picker ends where it ends; once
  // hidden, the frame is the lowest again.
  EXPECT_EQ(picker->Bounds().Bottom, picker->SelectedList()->Bounds().Bottom);
  picker->SetShowSelectedList(false);
  EXPECT_EQ(count(), 0);
  picker->Layout();
  EXPECT_EQ(picker->Bounds().Bottom, picker->FrameBox()->Bounds().Bottom);
}

TEST_F(PickerTest, ListDrawsOnlyTheLinesItsViewportShows) {
  // With these there are 405 codes, about 13,000 px of lines, so an offset of 5000 is well within
  // the scroll range.
  for (int i = 0; i < 400; ++i) picker->Rows().push_back(Row("TX", "Austin", std::to_string(73000 + i)));
  picker->SetMaxListHeight(200);
  picker->Layout();
  picker->ListScroller()->SetScrollOffset(5000);
  // The second Layout puts the list at its scrolled place before it is drawn.
  picker->Layout();
  auto surface = gfx::Surface::Create(800, 400);
  surface->Canvas().Clear(0xFF000000);
  // The list draws straight onto the bare canvas, so its own choice of lines is tested and not a
  // clip set by the scroller.
  picker->List()->OnDraw(surface->Canvas());
  // Lines above and below the viewport leave the canvas untouched.
  const gfx::Rect view = picker->ListScroller()->Bounds();
  EXPECT_EQ(surface->ReadPixel(40, static_cast<int>(view.Top) - 40), gfx::Color(0xFF000000));
  EXPECT_EQ(surface->ReadPixel(40, static_cast<int>(view.Bottom) + 40), gfx::Color(0xFF000000));
  // One pixel could fall on a gap, so the whole column through the viewport is searched for any
  // drawn color.
  bool inked = false;
  for (int y = static_cast<int>(view.Top); y < static_cast<int>(view.Bottom); ++y)
    inked |= surface->ReadPixel(40, y) != gfx::Color(0xFF000000);
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace tirsane::maps
