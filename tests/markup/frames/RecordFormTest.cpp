/*
 * Builds record forms from JSON contracts and checks their tabs, fields, gates, footer state and
 * status moves. The helpers turn JSON text or the order fixture into a shared contract, and
 * RecordForm::Build makes a form of it for a new or an existing record. The tests write through
 * SetValue or straight through a control, then read back through ValueOf, RequiredMissing or the
 * footer's own controls, so both directions of the binding are covered. No form is shared between
 * tests. The keyboard test also draws the form in a scene first, because Tab order and outline
 * pixels depend on laid out bounds.
 */
#include "markup/frames/RecordForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace markup {
namespace {

// Build takes the contract as a shared pointer to const, so the parsed value is wrapped in one
// here and a test can pass it on without keeping it alive itself.
std::shared_ptr<const RecordFormContract> Contract(const std::string& json) {
  return std::make_shared<const RecordFormContract>(RecordFormContract::Parse(json));
}

// The build supplies the directory as a string macro. Tab names, section names, options and status
// moves expected by the order tests come from this JSON file, so a change there has to be matched
// here.
std::shared_ptr<const RecordFormContract> OrderFixture() {
  std::ifstream in(std::string(QX_MARKUP_TEST_DIR) + "/contracts/order.form.json");
  std::stringstream text;
  text << in.rdbuf();
  return Contract(text.str());
}

// One fields tab holding the given fields in one section.
std::string FieldsContract(const std::string& fields, const std::string& extra = "") {
  // The extra text lands between the label and the tabs, so it must be empty or end with its own
  // comma: "footer": "x", gives {"label": "Driver", "footer": "x", "tabs": ...}. The fields text
  // is a comma-separated run of objects without the brackets.
  return R"({"label": "Driver", )" + extra +
         R"("tabs": [{"label": "Main", "sections": [{"label": "Who", "fields": [)" + fields + "]}]}]}";
}

// Reads the text the user would see, from the label inside the footer component, so a hint that is
// computed but not passed on to the footer fails the test.
std::string Hint(const RecordForm& form) {
  return form.Frame()
      ->Frame()
      ->Components()
      .at("footer")
      ->Component()
      .Find<tirsane::Label>("hintLabel")
      ->Text();
}

// Asks the button itself rather than CanSave, because the two can differ: on an unchanged existing
// record the form allows saving while the frame still holds the button back.
bool SaveEnabled(const RecordForm& form) {
  return form.Frame()
      ->Frame()
      ->Components()
      .at("footer")
      ->Component()
      .Find<tirsane::Button>("saveButton")
      ->IsEnabled();
}

TEST(RecordFormTest, BuildsTheOrderFixture) {
  // The second argument says whether the record is new, which decides the read-only gates, the
  // first status and the moves on offer further down.
  auto form = RecordForm::Build(OrderFixture(), true);
  EXPECT_EQ(form->Frame()->TabLabels(),
            (std::vector<std::string>{"Order", "Containers", "Legs", "Bookings", "Parties"}));
  EXPECT_EQ(form->ActiveTab(), "Order");
  // The three sections are Customer, Route and Pricing, in that order; other tests reach them by
  // index.
  EXPECT_EQ(form->SectionFrames("Order").size(), 3u);
  // A tab that holds a collection has no sections, and asking for them gives an empty list rather
  // than an exception.
  EXPECT_TRUE(form->SectionFrames("Containers").empty());
  EXPECT_NE(form->Field<tirsane::TextBox>("reference"), nullptr);
  EXPECT_NE(form->Field<tirsane::LookupBox>("customerId"), nullptr);
  EXPECT_NE(form->Field<ScaleTable>("scale"), nullptr);
  EXPECT_EQ(form->Field<tirsane::ComboBox>("reference"), nullptr);  // another type
  // An unknown key and a wrong control type are both answered with null, so callers can probe for
  // a field.
  EXPECT_EQ(form->Field<tirsane::TextBox>("nothing"), nullptr);
  EXPECT_NE(form->Collection("Containers"), nullptr);
  EXPECT_NE(form->Parties("Parties"), nullptr);
  // The lookup takes its id field from what the options hold, and offers their add row.
  auto customer = form->Field<tirsane::LookupBox>("customerId");
  EXPECT_EQ(customer->IdField(), "organization_id");
  EXPECT_EQ(customer->DisplayTemplate(), "{code} · {name}");
  EXPECT_TRUE(customer->ShowAdd());
  std::vector<std::string> added;
  form->AddRequested.Subscribe(
      [&](const std::string& key, const RecordFormAdd& add) { added.push_back(key + "|" + add.Label); });
  // Raises the control's event by hand, as its add row would. The form passes it on with the
  // field's key and the contract's add entry, joined here as "customerId|New customer".
  customer->AddRequested.Invoke();
  EXPECT_EQ(added, std::vector<std::string>{"customerId|New customer"});
  // Read-only on create: the date; read-only on edit only: not the reference of a new record.
  EXPECT_FALSE(form->Field<tirsane::UiElement>("orderDate")->IsEnabled());
  EXPECT_TRUE(form->Field<tirsane::UiElement>("reference")->IsEnabled());
  // A new record shows the default status and offers no moves.
  auto badge = form->StatusBadge();
  // Asserted rather than expected, since the following lines dereference both pointers.
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->Current(), nullptr);
  EXPECT_EQ(badge->Current()->Value, "Draft");
  EXPECT_TRUE(badge->Transitions().empty());

  // Switching tabs shows that tab's body.
  form->Frame()->Tabs()->SetSelectedIndex(1);
  // Index 1 is "Containers" in the label list checked at the top, and the frame's body must be the
  // very object that Collection returns.
  EXPECT_EQ(form->ActiveTab(), "Containers");
  EXPECT_EQ(form->Frame()->Body(), form->Collection("Containers"));
  EXPECT_THROW(RecordForm::Build(nullptr, true), base::ArgumentNullException);
}

TEST(RecordFormTest, TabsWithBlankOrRepeatedLabels) {
  // A label of two spaces counts as blank, so the form ends up with no tab and no first body
  // instead of a nameless tab.
  auto blank =
      RecordForm::Build(Contract(R"({"label": "X", "tabs": [{"label": "  ", "sections": []}]})"), true);
  EXPECT_TRUE(blank->Frame()->TabLabels().empty());
  EXPECT_EQ(blank->FirstTabBody(), nullptr);

  auto repeated = RecordForm::Build(Contract(R"({"label": "X", "tabs": [
        {"label": "A", "sections": [{"label": "One", "fields": []}, {"label": "Two", "fields": []}]},
        {"label": "A", "sections": [{"label": "Three", "fields": []}]}]})"),
                                    true);
  EXPECT_EQ(repeated->Frame()->TabLabels(), std::vector<std::string>{"A"});
  // The first "A" wins whole: its two sections remain. Merging both tabs would give three sections
  // and letting the later one win would give one.
  EXPECT_EQ(repeated->SectionFrames("A").size(), 2u);
}

TEST(RecordFormTest, ComboBoxOfLiteralOptions) {
  auto form = RecordForm::Build(OrderFixture(), true);
  auto service = form->Field<tirsane::ComboBox>("service");
  ASSERT_NE(service, nullptr);
  // Literal options become the items in contract order.
  EXPECT_EQ(service->Items(), (std::vector<std::string>{"Import", "Export"}));
  form->SetValue("service", "Export");
  EXPECT_EQ(form->ValueOf("service"), "Export");
  // "C" is not among the options, so the earlier "Export" is cleared instead of kept: the index
  // drops to -1 and the value reads as absent, not as the refused text.
  form->SetValue("service", "C");
  EXPECT_EQ(service->SelectedIndex(), -1);
  EXPECT_EQ(form->ValueOf("service"), std::nullopt);
}

TEST(RecordFormTest, RequiredFieldsHoldSaveBack) {
  // The extra text goes into the contract as it stands, and the hint is what the footer must then
  // show while the name is missing.
  struct Case {
    const char* name;
    std::string extra;
    std::string hint;
  };
  const std::string fields = R"({"key": "name", "label": "Name", "control": "TextBox", "required": true})";
  // A save rule takes the place of the hint; without one the hint is made from the missing field's
  // label, "Name" giving "Name is required."
  for (const Case& c :
       {Case{"with a save rule", R"("saveRule": "Name the driver first.", )", "Name the driver first."},
        Case{"without one", "", "Name is required."}}) {
    // Both cases also carry a footer text, which must give way to the hint while something is
    // missing.
    auto form = RecordForm::Build(
        Contract(FieldsContract(fields, c.extra + R"("footer": "Drivers sync nightly.", )")), true);
    // Three spaces are a value to the text box but not to the required check, which treats blank
    // text as missing.
    form->SetValue("name", "   ");
    EXPECT_EQ(form->RequiredMissing(), std::vector<std::string>{"name"}) << c.name;
    EXPECT_EQ(Hint(*form), c.hint) << c.name;
    EXPECT_FALSE(SaveEnabled(*form)) << c.name;
    EXPECT_FALSE(form->CanSave()) << c.name;
    // The mark sits after the field's control in its cell.
    auto cell = form->Field<tirsane::UiElement>("name")->Parent();
    auto mark = std::dynamic_pointer_cast<tirsane::TextBlock>(cell->Children().back());
    // The cast gives null if the cell's last child is some other element, so this also checks
    // where the mark sits.
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Text(), "Required \u2014 Save waits for it.");
    EXPECT_TRUE(mark->IsVisible()) << c.name;

    form->SetValue("name", "Ada");
    // The same mark object is read again: it is hidden once the field is filled, not taken out of
    // the cell.
    EXPECT_FALSE(mark->IsVisible()) << c.name;
    // With nothing missing the footer text returns, also in the case that has a save rule.
    EXPECT_EQ(Hint(*form), "Drivers sync nightly.") << c.name;
    EXPECT_TRUE(SaveEnabled(*form)) << c.name;
  }
}

TEST(RecordFormTest, SaveStateWhenNothingIsRequired) {
  const std::string fields = R"({"key": "name", "label": "Name", "control": "TextBox"})";
  // An existing record: the form allows Save, the frame waits for the first change.
  auto existing =
      RecordForm::Build(Contract(FieldsContract(fields, R"("footer": "Drivers sync nightly.", )")), false);
  EXPECT_EQ(Hint(*existing), "Drivers sync nightly.");
  // Nothing is required here, so the disabled button comes from the record being unchanged; the
  // SetValue below counts as the change that releases it.
  EXPECT_FALSE(SaveEnabled(*existing));
  existing->SetValue("name", "Ada");
  EXPECT_TRUE(SaveEnabled(*existing));

  // Kept as the contracts state it: a new record with a save rule and nothing required waits.
  auto fresh =
      RecordForm::Build(Contract(FieldsContract(fields, R"("saveRule": "Name the driver first.", )")), true);
  // No field is missing, yet the save rule is shown and Save stays off, so here the rule itself
  // holds the new record back.
  EXPECT_EQ(Hint(*fresh), "Name the driver first.");
  EXPECT_FALSE(SaveEnabled(*fresh));
}

TEST(RecordFormTest, EnabledByAndReadOnlyGates) {
  // Two fields hang on the same condition, and "vin" is also read-only on edit, which shows how
  // the two gates combine.
  const std::string fields = R"(
    {"key": "kind", "label": "Kind", "control": "TextBox"},
    {"key": "plate", "label": "Plate", "control": "TextBox", "enabledWhen": "kind is set"},
    {"key": "vin", "label": "VIN", "control": "TextBox", "enabledWhen": "kind is set", "readOnlyOnEdit": true})";
  // The flag doubles as the expected state of "vin" once its condition is met: enabled on a new
  // record, disabled on an existing one.
  for (bool isNew : {true, false}) {
    auto form = RecordForm::Build(Contract(FieldsContract(fields)), isNew);
    auto plate = form->Field<tirsane::TextBox>("plate");
    auto vin = form->Field<tirsane::TextBox>("vin");
    // "kind" starts empty, so both conditions fail whatever the record's state.
    EXPECT_FALSE(plate->IsEnabled());
    EXPECT_FALSE(vin->IsEnabled());
    form->SetValue("kind", "truck");
    EXPECT_TRUE(plate->IsEnabled());
    EXPECT_EQ(vin->IsEnabled(), isNew) << "read-only on edit stays disabled";
    // A single space does not count as set, so the gate closes again after having been open.
    form->SetValue("kind", " ");
    EXPECT_FALSE(plate->IsEnabled());
  }
}

TEST(RecordFormTest, VisibilityHidesCellsAndEmptyRows) {
  // "voyage" is paired with "vessel" and shares its row, with opposite conditions on the service.
  // The condition of "note" names a key that no field has.
  const std::string fields = R"(
    {"key": "service", "label": "Service", "control": "ComboBox", "options": {"literal": ["Import", "Export"]}},
    {"key": "vessel", "label": "Vessel", "control": "TextBox", "width": 150, "visibleWhen": "service == 'Import'"},
    {"key": "voyage", "label": "Voyage", "control": "TextBox", "width": 150, "pair": true,
     "visibleWhen": "service == 'Export'"},
    {"key": "note", "label": "Note", "control": "TextBox", "visibleWhen": "nowhere is set"})";
  auto form = RecordForm::Build(Contract(FieldsContract(fields)), true);
  auto vesselCell = form->Field<tirsane::UiElement>("vessel")->Parent();
  // A field's parent is its cell and the cell's parent is its row; visibility is set on the cell
  // and follows for the row.
  auto row = vesselCell->Parent();
  EXPECT_FALSE(row->IsVisible());  // both cells fail
  form->SetValue("service", "Export");
  // One visible cell is enough to bring the row back, while the vessel cell in it stays hidden.
  EXPECT_TRUE(row->IsVisible());
  EXPECT_FALSE(vesselCell->IsVisible());
  EXPECT_TRUE(form->Field<tirsane::UiElement>("voyage")->Parent()->IsVisible());
  // A condition on an unknown key is reported as section, label and condition, and its cell is
  // left visible rather than hidden for good.
  EXPECT_EQ(form->Unbound(), std::vector<std::string>{"Who \u203a Note: nowhere is set"});
  EXPECT_TRUE(form->Field<tirsane::UiElement>("note")->Parent()->IsVisible());
}

TEST(RecordFormTest, EndpointTexts) {
  using Endpoint = std::optional<std::pair<std::string, std::optional<std::string>>>;
  struct Case {
    std::optional<std::string> text;
    Endpoint parsed;
  };
  // The text is split at its first colon, so "a:b:c" keeps "b:c" as the second part. A leading
  // colon does not split, which leaves ":T1" whole, and a trailing one gives a first part with
  // nothing after it. Empty and absent text both give no endpoint.
  const Case cases[] = {
      {"terminal:T1", Endpoint{{"terminal", "T1"}}},
      {":T1", Endpoint{{":T1", std::nullopt}}},
      {"terminal:", Endpoint{{"terminal", std::nullopt}}},
      {"depot", Endpoint{{"depot", std::nullopt}}},
      {"a:b:c", Endpoint{{"a", "b:c"}}},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecordForm::ParseEndpoint(c.text), c.parsed) << c.text.value_or("(none)");
  // The way back for a pair that has both parts, matching the first case above.
  EXPECT_EQ(RecordForm::EndpointText("terminal", "T1"), "terminal:T1");
}

TEST(RecordFormTest, ValuesReadBackAsWritten) {
  auto form = RecordForm::Build(OrderFixture(), false);
  // What is read can differ from what was written, because the value passes through the field's
  // control.
  struct Case {
    const char* key;
    std::optional<std::string> written;
    std::optional<std::string> read;
  };
  // A check box takes "true" in any case and with blanks around it, and reads "yes" as false. A
  // date must exist and have two-digit months and days: 2026-02-30 fails the first rule, 2026-2-28
  // the second. An unknown key is ignored on write and reads as absent.
  const Case cases[] = {
      {"reference", "PO-17", "PO-17"},
      {"reference", std::nullopt, std::nullopt},
      {"hazardous", " TRUE ", "true"},
      {"hazardous", "yes", "false"},
      {"orderDate", "2026-02-28", "2026-02-28"},
      {"orderDate", "2026-02-30", std::nullopt},
      {"orderDate", "2026-2-28", std::nullopt},
      {"customerId", "org-1", "org-1"},
      {"nothing", "x", std::nullopt},
  };
  // The cases run in order on one form, so the absent reference must clear "PO-17" and the
  // impossible date must clear the valid one before it.
  for (const Case& c : cases) {
    form->SetValue(c.key, c.written);
    EXPECT_EQ(form->ValueOf(c.key), c.read) << c.key << " " << c.written.value_or("(none)");
  }
}

TEST(RecordFormTest, HostElementsInSectionsAndTabs) {
  auto form = RecordForm::Build(OrderFixture(), true);
  auto stack =
      std::dynamic_pointer_cast<tirsane::StackPanel>(form->SectionFrames("Order")[1]->Children().front());
  // The stack already holds the section's own content, so the checks count from here instead of
  // from zero.
  const std::size_t before = stack->Children().size();
  auto first = std::make_shared<tirsane::Label>();
  auto second = std::make_shared<tirsane::Label>();
  form->ShowInSection("Route", first);
  form->ShowInSection("Route", second);
  // Two calls add one child: a section has a single place for a host element, and the second
  // element replaces the first inside its wrapper.
  ASSERT_EQ(stack->Children().size(), before + 1);
  EXPECT_EQ(stack->Children().back()->Children().front(), second);
  form->ShowInSection("Route", nullptr);
  // A null element takes the wrapper away too, so no empty child is left in the stack.
  EXPECT_EQ(stack->Children().size(), before);
  try {
    form->ShowInSection("Nowhere", first);
    // Reached when nothing was thrown. The exception is caught by hand because its whole message
    // is compared, including the list of valid names.
    ADD_FAILURE();
  } catch (const base::ArgumentException& e) {
    EXPECT_STREQ(
        e.what(),
        "This form has no section 'Nowhere' to show an element in; its sections are 'Customer', 'Route', "
        "'Pricing'. (Parameter 'sectionLabel')");
  }
  EXPECT_THROW(form->ShowInSection(std::nullopt, first), base::ArgumentNullException);

  auto carried = std::make_shared<tirsane::Label>();
  // The body is set while "Order" is still the active tab, and must appear once "Legs", at index
  // 2, is selected.
  form->SetTabBody("Legs", carried);
  form->Frame()->Tabs()->SetSelectedIndex(2);
  EXPECT_EQ(form->Frame()->Body(), carried);
  try {
    form->SetTabBody("Nope", carried);
    ADD_FAILURE();
  } catch (const base::ArgumentException& e) {
    EXPECT_STREQ(e.what(),
                 "'Nope' is not one of this record's tabs (Order, Containers, Legs, Bookings, Parties). "
                 "(Parameter 'tab')");
  }
}

TEST(RecordFormTest, PartiesCountAndMirrorTheirField) {
  auto form = RecordForm::Build(OrderFixture(), false);
  auto parties = form->Parties("Parties");
  // The booker mirrors the customer field, so the field is what counts as missing.
  EXPECT_EQ(form->RequiredMissing(), (std::vector<std::string>{"reference", "customerId"}));
  // Both lookups get the same row, which carries its id under organization_id, the id field the
  // customer lookup uses.
  auto rows = std::vector<tirsane::LookupBox::Row>{std::make_shared<tirsane::DictionaryRow>(
      tirsane::DictionaryRow::Fields{{"organization_id", "org-1"}, {"name", "Acme"}})};
  form->Field<tirsane::LookupBox>("customerId")->Rows() = rows;
  parties->Organization("booker")->Rows() = rows;
  // The mirror is checked in both directions: the field written here reaches the booker, and
  // clearing the booker empties the field.
  form->SetValue("customerId", "org-1");
  EXPECT_EQ(parties->Organization("booker")->SelectedId(), "org-1");
  parties->Organization("booker")->SetSelectedId(std::nullopt);
  EXPECT_EQ(form->ValueOf("customerId"), std::nullopt);

  // Existing records offer the moves of their status.
  form->ShowStatus("Draft", nullptr);
  auto badge = form->StatusBadge();
  ASSERT_EQ(badge->Transitions().size(), 2u);
  EXPECT_EQ(badge->Transitions()[0]->Value, "Booked");
  EXPECT_EQ(badge->Transitions()[0]->Verb, "Book");
  EXPECT_EQ(badge->Transitions()[1]->Value, "Cancelled");
  std::vector<std::string> moves;
  form->TransitionRequested.Subscribe([&](const std::string& to) { moves.push_back(to); });
  // Raises the badge's event with its first move; the form hands on the target value "Booked"
  // rather than the verb "Book".
  badge->TransitionRequested.Invoke(badge->Transitions()[0]);
  EXPECT_EQ(moves, std::vector<std::string>{"Booked"});
}

TEST(RecordFormTest, PostalCodePickerFields) {
  // The key "codes" is used twice, by the picker and by a chip list derived from it. Asking for
  // the key with the picker's type must still find the picker.
  const std::string fields = R"(
    {"key": "codes", "label": "Codes", "control": "PostalCodePicker", "required": true,
     "options": {"source": "ZIP"}},
    {"key": "codes", "label": "Chosen", "control": "ChipList", "derive": "codes"},
    {"key": "fixed", "label": "Fixed", "control": "PostalCodePicker", "readOnly": true})";
  auto form = RecordForm::Build(Contract(FieldsContract(fields)), false);
  auto picker = form->Field<tirsane::maps::PostalCodePicker>("codes");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Source(), "ZIP");
  EXPECT_FALSE(picker->IsReadOnly());
  // With no options given, the source falls back to "POSTAL".
  EXPECT_EQ(form->Field<tirsane::maps::PostalCodePicker>("fixed")->Source(), "POSTAL");
  EXPECT_TRUE(form->Field<tirsane::maps::PostalCodePicker>("fixed")->IsReadOnly());
  // The chip list shows the picker's own list of chosen codes, which the picker no longer shows.
  EXPECT_FALSE(picker->ShowSelectedList());
  EXPECT_NE(picker->SelectedList()->Parent(), picker.get());
  // Together with the line above this shows that the list was moved to another parent, not merely
  // hidden or detached.
  EXPECT_NE(picker->SelectedList()->Parent(), nullptr);

  EXPECT_EQ(form->RequiredMissing(), std::vector<std::string>{"codes"});
  picker->Rows() = {{"TX", "Austin", "78701"}};
  // The choice is made on the control, not through SetValue, and must still clear the missing
  // field and mark the frame as changed.
  ASSERT_TRUE(picker->Toggle("78701"));
  EXPECT_TRUE(form->RequiredMissing().empty());
  EXPECT_TRUE(form->Frame()->IsDirty());
}

}  // namespace
}  // namespace markup

namespace markup {
namespace {

// The order form as a keyboard user meets it: Tab visits every enabled focusable element once, in the
// tree's order (the header's status badge, the tab strip, then the fields top to bottom, the footer
// last), Shift+Tab walks back, and a focused text box draws its 2 px accent outline. Combo boxes and
// check boxes are stops, date pickers take no keyboard focus, and a field in a hidden cell is no stop:
// Tab never lands where nothing can be seen.
TEST(RecordFormTest, TabVisitsTheOrderFormsFocusableElementsInOrderWithTheTextBoxOutline) {
  auto form = RecordForm::Build(OrderFixture(), true);  // a new order: "Reference" can be typed
  form->Frame()->LoadRecord([&] {
    form->SetValue("service", "Import");  // "Vessel" is enabled once a service is set
    form->SetValue("vessel", "MSC Aurora");
  });
  tirsane::UiScene scene;
  const auto& root = form->Frame()->Frame()->Root();
  // The root has the surface's size and starts at its origin, so element bounds can be used
  // directly as pixel positions later.
  root->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  scene.SetRoot(root);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // Several rounds of fitting the width and drawing let the layout settle. The walk below skips
  // elements with empty bounds, so reading them too early could lose stops.
  for (int i = 0; i < 6; ++i) {
    form->Frame()->ApplyWidth(1280);
    scene.Render(surface->Canvas(), 0.1f);
  }

  // The candidates in tree order, as the scene collects them.
  std::vector<tirsane::UiElement*> expected;
  // A lambda cannot name itself, so it is passed in as its own first argument to recurse.
  auto collect = [&](auto& self, tirsane::UiElement& e) -> void {
    // Returning here cuts off the whole subtree, so nothing inside a hidden or disabled parent is
    // collected.
    if (!e.IsEffectivelyEnabled() || !e.IsVisible()) return;
    // An element is added before its children are walked, which gives parent-first tree order.
    if (e.IsFocusable() && !e.Bounds().IsEmpty()) expected.push_back(&e);
    for (const auto& child : e.Children()) self(self, *child);
  };
  collect(collect, *root);
  // Guards against a walk that finds almost nothing, since two short or empty lists would compare
  // equal below.
  ASSERT_GE(expected.size(), 4u);

  std::vector<tirsane::UiElement*> visited;
  // Nothing has focus yet, so the first Tab must land on the first candidate, and one press per
  // candidate visits them all.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    scene.KeyDown({tirsane::Key::Tab});
    visited.push_back(scene.Focused());
  }
  EXPECT_EQ(visited, expected);
  // One press beyond the last stop wraps to the first, and Shift+Tab from there wraps back to the
  // last.
  scene.KeyDown({tirsane::Key::Tab});
  EXPECT_EQ(scene.Focused(), expected.front());
  scene.KeyDown({tirsane::Key::Tab, tirsane::KeyModifiers::Shift});
  EXPECT_EQ(scene.Focused(), expected.back());

  auto vessel = form->Field<tirsane::TextBox>("vessel");
  ASSERT_NE(vessel, nullptr);
  // "Vessel"'s cell stays hidden until a customer is chosen.
  EXPECT_EQ(std::find(expected.begin(), expected.end(), vessel.get()), expected.end());
  // A picker is a Tab stop, Enter or Alt+Down opening its list.
  for (const char* picker : {"customerId", "service"})
    EXPECT_NE(std::find_if(expected.begin(), expected.end(),
                           [&](auto* e) { return e == form->Field<tirsane::ComboBox>(picker).get(); }),
              expected.end())
        << picker;
  // A check box is a Tab stop of its own, Space ticking it.
  EXPECT_NE(std::find(expected.begin(), expected.end(), form->Field<tirsane::CheckBox>("hazardous").get()),
            expected.end());

  // The outline: the left edge's middle pixel of "Reference" is the accent while the box has focus and
  // the theme's border colour once it has not.
  auto reference = form->Field<tirsane::TextBox>("reference");
  ASSERT_NE(reference, nullptr);
  // The search loop further down can reach the box only if it is a stop at all.
  ASSERT_NE(std::find(expected.begin(), expected.end(), reference.get()), expected.end());
  const auto& colors = tirsane::Theme::Current()->Colors;
  // Reads from the last drawn frame, so a Render must come between a focus change and this call.
  // The bounds are fetched anew because scrolling moves the box.
  const auto edge = [&] {
    const auto b = reference->Bounds();
    return surface->ReadPixel(static_cast<int>(b.Left), static_cast<int>(b.MidY())).Argb;
  };
  // Tab scrolls the form to the box it reaches, so its edge is read where it is drawn then; losing the
  // focus leaves it there.
  for (std::size_t i = 0; i < expected.size() && scene.Focused() != reference.get(); ++i)
    scene.KeyDown({tirsane::Key::Tab});
  // The loop gives up after one full round, so this tells a box that was reached from one that was
  // not.
  ASSERT_EQ(scene.Focused(), reference.get());
  scene.Render(surface->Canvas(), 0.1f);
  EXPECT_EQ(edge(), colors.Accent.Argb);
  scene.SetFocus(nullptr);
  scene.Render(surface->Canvas(), 0.1f);
  EXPECT_NE(edge(), colors.Accent.Argb);
}

}  // namespace
}  // namespace markup
