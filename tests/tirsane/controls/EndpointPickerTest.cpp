/*
 * Checks a picker that pairs a kind box with a lookup box and yields a value made of a kind and an
 * id. The tests set kinds, rows and values in different orders, then look at what the two boxes
 * show, what the picker refuses and which events it raised. Values set by code must stay silent,
 * while selections made in the inner boxes raise ValueChanged. A refusal or derived text appears
 * on a line below the boxes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/EndpointPicker.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

// The "_id" field matches the id field that a kind falls back to, so a lookup can find these rows
// by id without further setup.
LookupBox::Row Row(std::string id, std::string name) {
  return std::make_shared<DictionaryRow>(
      DictionaryRow::Fields{{"_id", std::move(id)}, {"name", std::move(name)}});
}

std::vector<std::shared_ptr<EndpointKind>> TerminalAndPort() {
  return {std::make_shared<EndpointKind>("terminal", "Terminal"),
          std::make_shared<EndpointKind>("port", "Port")};
}

// The harness is declared first because the picker's initialiser adds to it. The subscription
// captures this object's address, so an instance must stay where it was built.
struct EndpointPickerScene {
  SceneHarness h;
  std::shared_ptr<EndpointPicker> picker = h.Add<EndpointPicker>(Rect::FromXYWH(10, 10, 400, 28));
  // Keeps each raised value in order, so tests can check for missing and surplus events alike; an
  // empty optional would record a cleared value.
  std::vector<std::optional<EndpointValue>> raised;
  EndpointPickerScene() {
    picker->SetAutoSize(true);
    picker->ValueChanged.Subscribe([this](const std::optional<EndpointValue>& v) { raised.push_back(v); });
  }
};

TEST(EndpointValueTest, CompletenessEqualityAndText) {
  EXPECT_TRUE((EndpointValue{"port", "NLRTM"}).IsComplete());
  // A value is complete when it has both a kind and an id; either one missing makes it incomplete.
  EXPECT_FALSE((EndpointValue{"port", std::nullopt}).IsComplete());
  EXPECT_FALSE((EndpointValue{"", "x"}).IsComplete());
  EXPECT_EQ((EndpointValue{"port", "a"}), (EndpointValue{"port", "a"}));
  // Equality respects case, although the picker ignores case when it looks up which offered kind
  // to show.
  EXPECT_NE((EndpointValue{"port", "a"}), (EndpointValue{"Port", "a"}));
  EXPECT_EQ((EndpointValue{"port", "a"}).ToString(),
            "EndpointValue { Kind = port, Id = a, IsComplete = True }");
}

TEST(EndpointKindTest, KeyIsRequiredAndBlanksFallBack) {
  EXPECT_THROW(EndpointKind("  ", "Label"), base::ArgumentException);
  try {
    EndpointKind("", "");
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "kind");
  }
  // Blank means empty or whitespace here: the label " " falls back to the key, and the id field
  // "\t" to "_id".
  EndpointKind kind("yard", " ", {}, "", "\t");
  EXPECT_EQ(kind.Label(), "yard");
  EXPECT_EQ(kind.IdField(), "_id");
}

TEST(EndpointPickerTest, ValueThenKindsThenRowsEndsFullySelectedWithoutEvents) {
  EndpointPickerScene s;
  s.picker->SetValue(EndpointValue{"Terminal", "T2"});  // keys match ignoring case when shown
  EXPECT_TRUE(s.picker->Refusal());                     // no kinds yet
  s.picker->SetKinds(TerminalAndPort());
  EXPECT_FALSE(s.picker->Refusal());
  EXPECT_EQ(s.picker->KindBox().SelectedIndex(), 0);
  EXPECT_TRUE(s.picker->Lookup().IsEnabled());
  EXPECT_EQ(s.picker->Lookup().DisplayedText(), "T2");  // pending until the rows arrive

  // Rows reach the lookup only when SetRows names the held kind exactly.
  s.picker->SetRows("terminal", {Row("T1", "North"), Row("T2", "South")});
  EXPECT_TRUE(s.picker->Lookup().Rows().empty());
  s.picker->SetRows("Terminal", {Row("T1", "North"), Row("T2", "South")});
  s.h.Frame();
  // T2 is the second row, so the pending id resolves to index 1 as soon as accepted rows arrive.
  EXPECT_EQ(s.picker->Lookup().SelectedIndex(), 1);
  ASSERT_NE(s.picker->SelectedRow(), nullptr);
  EXPECT_EQ(s.picker->SelectedRow()->FieldText("name"), "South");
  // All the steps above came from code, so turning a pending value into a selected one must not
  // look like a user's change.
  EXPECT_TRUE(s.raised.empty());
}

TEST(EndpointPickerTest, AKindNotOfferedIsHeldShownAndRefused) {
  EndpointPickerScene s;
  s.picker->SetKinds(TerminalAndPort());
  s.picker->SetValue(EndpointValue{"depot", "D7"});
  s.h.Frame();
  // The unknown kind is kept rather than dropped: the message names it, the box displays it with
  // no index selected, and the lookup is disabled but still remembers "D7".
  EXPECT_EQ(s.picker->Refusal(), "'depot' is not a kind this field offers (Terminal, Port).");
  EXPECT_EQ(s.picker->Line().Text(), *s.picker->Refusal());
  EXPECT_TRUE(s.picker->Line().IsVisible());
  EXPECT_EQ(s.picker->Line().Color(), Theme::Current()->Colors.StatusFail);
  EXPECT_EQ(s.picker->KindBox().DisplayedText(), "depot");
  EXPECT_EQ(s.picker->KindBox().SelectedIndex(), -1);
  EXPECT_TRUE(s.picker->KindBox().IsError());
  EXPECT_FALSE(s.picker->Lookup().IsEnabled());
  EXPECT_EQ(s.picker->Lookup().PendingId(), "D7");
  EXPECT_EQ(s.picker->SelectedRow(), nullptr);
  // The boxes take 28 and the gap 4, which leaves 16 for the line. The height grows because the
  // fixture turned auto size on.
  EXPECT_EQ(s.picker->Bounds().Height(), 48);  // the line shows under the boxes

  // Choosing an offered kind clears the refusal and the id.
  s.picker->KindBox().SetSelectedIndex(1);
  EXPECT_FALSE(s.picker->Refusal());
  EXPECT_EQ(s.raised, (std::vector<std::optional<EndpointValue>>{EndpointValue{"port", std::nullopt}}));
}

TEST(EndpointPickerTest, UserChoicesRaiseValueChanged) {
  EndpointPickerScene s;
  auto kinds = TerminalAndPort();
  kinds[0]->Rows() = {Row("T1", "North"), Row("T2", "South")};
  s.picker->SetKinds(kinds);
  s.picker->SetValue(EndpointValue{"terminal", "T1"});
  s.h.Frame();

  s.picker->KindBox().SetSelectedIndex(0);  // the held kind again: nothing
  s.picker->Lookup().SetSelectedIndex(1);
  s.picker->KindBox().SetSelectedIndex(1);
  // Three selections give two events: picking the held kind again is ignored, the row gives T2,
  // and the new kind gives a value without an id.
  EXPECT_EQ(s.raised, (std::vector<std::optional<EndpointValue>>{EndpointValue{"terminal", "T2"},
                                                                 EndpointValue{"port", std::nullopt}}));
  EXPECT_FALSE(s.picker->Value()->IsComplete());
  EXPECT_TRUE(s.picker->Lookup().Rows().empty());

  s.picker->SetValue(EndpointValue{"", "x"});  // no kind: cleared
  EXPECT_FALSE(s.picker->Value());
  EXPECT_EQ(s.picker->KindBox().SelectedIndex(), -1);
  EXPECT_FALSE(s.picker->Lookup().IsEnabled());
  // Clearing through SetValue is silent, so the count stays at the two events from the selections.
  EXPECT_EQ(s.raised.size(), 2u);
}

TEST(EndpointPickerTest, LayoutSplitsTheBoxes) {
  EndpointPickerScene s;
  s.picker->SetDerivedText("Port of Rotterdam");
  s.h.Frame();
  // The 400 pixels split into 110 for the kind box, a gap of 8 and 282 for the lookup.
  EXPECT_EQ(s.picker->KindBox().Bounds(), Rect::FromXYWH(10, 10, 110, 28));
  EXPECT_EQ(s.picker->Lookup().Bounds(), Rect::FromLTRB(128, 10, 410, 38));
  EXPECT_EQ(s.picker->Line().Bounds().Top, 42);
  // Derived text leaves the line's colour unset, unlike a refusal, which uses the failure colour.
  EXPECT_EQ(s.picker->Line().Color(), std::nullopt);
  s.picker->SetBounds(Rect::FromXYWH(10, 10, 60, 28));
  s.h.Frame();
  // At 60 wide the kind box gives way first to the gap, 60 - 8 = 52, and the lookup is left with
  // zero width rather than a negative one.
  EXPECT_EQ(s.picker->KindBox().Bounds().Width(), 52);
  EXPECT_EQ(s.picker->Lookup().Bounds().Width(), 0);
}

}  // namespace
}  // namespace tirsane
