/*
 * Drives a property grid over a small sample object and checks which rows and editors it makes,
 * what an edit writes back, and what the footer and the change event then say. Descriptors for the
 * sample types are written by hand, and RegisterOnce puts their properties into the shared
 * InspectableTypes table, which has to happen before a grid is given one of those objects. The
 * fixture keeps the sample, the grid and the names raised by PropertyValueChanged, so a test edits
 * through an editor or a dialog and then compares them. The last tests cover read-only text, the
 * collection pane and colour text without the fixture.
 */
#include "tirsane/catalog/PropertyGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PropertyGridTestAccess.h"
#include "base/Exceptions.h"
#include "tirsane/catalog/CollectionEditorPane.h"
#include "tirsane/catalog/ColorEditor.h"
#include "tirsane/catalog/ColorText.h"
#include "tirsane/catalog/GroupHeader.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyGridRow.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ColorPicker.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ListView.h"
#include "tirsane/editor/TextArea.h"

namespace tirsane {

namespace {
// The numbers 0 and 1 that these take by position are repeated by hand in the member table of
// TypeOf<Shade>, so a new order here has to be made there too.
enum class Shade { Light, Dark };

struct Part {
  std::string Text;
};

// The defaults are part of the tests: Tone starts at Dark so that picking index 0 is a real
// change, Tags has the three entries behind "Edit… (3)", and Name matches the first of the choices
// offered later.
struct Sample {
  bool Flag = false;
  std::int32_t Count = 0;
  float Ratio = 0;
  std::optional<float> Opacity;
  std::optional<std::int32_t> Limit;
  std::string Name = "crane";
  gfx::Color Tint = 0xFF000000u;
  std::optional<gfx::Color> Accent;
  Shade Tone = Shade::Dark;
  std::chrono::year_month_day Due{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{16}};
  std::vector<std::string> Tags = {"north", "east", "west"};
  std::vector<std::shared_ptr<Part>> Parts;
};

// Has a descriptor but no properties in the table, which is the case where the grid answers "No
// inspectable properties".
struct Unregistered {};
// Holds nothing, because its one property, Stops, is made up by the getter on each read.
struct Frozen {};
}  // namespace

// An explicit specialisation has to be declared before the first use that would otherwise
// instantiate the primary template, so these come ahead of the Member calls that ask for them.
template <>
const TypeDescriptor& TypeOf<gfx::Color>();
template <>
const TypeDescriptor& TypeOf<std::chrono::year_month_day>();
template <>
const TypeDescriptor& TypeOf<gfx::Rect>();
template <>
const TypeDescriptor& TypeOf<gfx::Size>();

// The function-local static gives the type one descriptor at one address for the whole run. The
// property lambdas keep references to such descriptors, so a descriptor built anew on each call
// would not do.
template <>
const TypeDescriptor& TypeOf<Shade>() {
  // The numbers must equal the enumerators' own values: Shade::Dark is 1 and appears as "Dark" at
  // index 1 of the combo box.
  static constexpr EnumMember kMembers[] = {{"Light", 0}, {"Dark", 1}};
  static const TypeDescriptor d = TypeDescriptor::Enumeration("Shade", kMembers);
  return d;
}
template <>
const TypeDescriptor& TypeOf<Part>() {
  static const TypeDescriptor d = TypeDescriptor::Class("Part", nullptr);
  return d;
}
// No C++ type stands behind this descriptor. It serves as the base of Sample, so that the grid has
// an inherited property, Origin, to list under a second group.
const TypeDescriptor& SampleBaseType() {
  static const TypeDescriptor d = TypeDescriptor::Class("SampleBase", nullptr);
  return d;
}
template <>
const TypeDescriptor& TypeOf<Sample>() {
  static const TypeDescriptor d = TypeDescriptor::Class("Sample", &SampleBaseType());
  return d;
}
template <>
const TypeDescriptor& TypeOf<Frozen>() {
  static const TypeDescriptor d = TypeDescriptor::Class("Frozen", nullptr);
  return d;
}
template <>
const TypeDescriptor& TypeOf<Unregistered>() {
  static const TypeDescriptor d = TypeDescriptor::Class("Unregistered", nullptr);
  return d;
}

namespace {

using catalog_detail::FromDynamic;
using catalog_detail::OwnedList;
using catalog_detail::ToDynamic;

// AsObject is asked for Sample's descriptor before the unchecked cast. The pointer it returns is
// gone when this function ends, so the reference is good only while the target or another owner
// keeps the object alive.
Sample& Of(const DynamicValue& target) {
  return *static_cast<Sample*>(target.AsObject(TypeOf<Sample>()).get());
}

// A property over one member of Sample, through the catalogue's own conversions.
template <class T>
InspectableProperty Member(std::string name, T Sample::*member, const TypeDescriptor& type,
                           std::optional<std::string> description = std::nullopt, bool settable = true) {
  // Stays empty when the property is not settable, and the grid then gives the row no editor, as
  // the check on Kept shows.
  InspectableProperty::SetterFunction setter;
  if (settable)
    setter = [member, &type](const DynamicValue& target, const DynamicValue& value) {
      // The conversion runs before the assignment, so a value that FromDynamic refuses by throwing
      // leaves the member as it was.
      Of(target).*member = FromDynamic<T>(value, type);
    };
  // Both lambdas hold the descriptor by reference and live on after this call, so the type passed
  // in has to last as long as the property does.
  return InspectableProperty(
      TypeOf<Sample>(), std::move(name), type, std::move(description),
      [member, &type](const DynamicValue& target) { return ToDynamic(Of(target).*member, type); },
      std::move(setter));
}

// For containers the getter gives a live list over the member instead of a copy. OwnedList
// receives the owning object along with the container, and edits made through it land in the
// sample. That is why there is no setter, and why the row's edit button works all the same.
template <class C>
InspectableProperty OwnedMember(std::string name, C Sample::*member, const TypeDescriptor& type) {
  return InspectableProperty(
      TypeOf<Sample>(), std::move(name), type, std::nullopt,
      [member, &type](const DynamicValue& target) {
        return DynamicValue::List(
            std::make_shared<OwnedList<C>>(target.AsObject(TypeOf<Sample>()), Of(target).*member, type));
      },
      nullptr);
}

// Fills the table once per process, however many tests call it, because the initialiser of a local
// static runs a single time. Every test that selects a sample object has to come through here
// first.
void RegisterOnce() {
  static const bool done = [] {
    const auto& tags = TypeDescriptor::Collection("list", TypeOf<std::string>());
    const auto& parts = TypeDescriptor::Collection("list", TypeOf<Part>());
    // Kept reads the same field as Count but passes false for settable, which gives a read-only
    // row beside an editable one over the same value.
    std::vector<InspectableProperty> properties = {
        Member("Flag", &Sample::Flag, TypeOf<bool>(), "Whether the sample is flagged."),
        Member("Count", &Sample::Count, TypeOf<std::int32_t>()),
        Member("Ratio", &Sample::Ratio, TypeOf<float>()),
        Member("Opacity", &Sample::Opacity, TypeDescriptor::NullableOf(TypeOf<float>())),
        Member("Limit", &Sample::Limit, TypeDescriptor::NullableOf(TypeOf<std::int32_t>())),
        Member("Tint", &Sample::Tint, TypeOf<gfx::Color>()),
        Member("Accent", &Sample::Accent, TypeDescriptor::NullableOf(TypeOf<gfx::Color>())),
        Member("Tone", &Sample::Tone, TypeOf<Shade>()),
        Member("Due", &Sample::Due, TypeOf<std::chrono::year_month_day>()),
        OwnedMember("Tags", &Sample::Tags, tags),
        OwnedMember("Parts", &Sample::Parts, parts),
        Member("Kept", &Sample::Count, TypeOf<std::int32_t>(), std::nullopt, false),
        InspectableProperty(
            TypeOf<Sample>(), "Name", TypeOf<std::string>(), "The sample's name.",
            [](const DynamicValue& target) { return DynamicValue(Of(target).Name); },
            [](const DynamicValue& target, const DynamicValue& value) {
              // Converts and checks before storing, so a refused text such as "a/b" leaves the old
              // name in place. The message thrown here is the one the footer repeats after "could
              // not set:".
              auto text = FromDynamic<std::string>(value, TypeOf<std::string>());
              if (text.find('/') != std::string::npos)
                throw base::ArgumentException("A name cannot contain '/'.", "value");
              Of(target).Name = text;
            }),
        InspectableProperty(
            SampleBaseType(), "Origin", TypeOf<std::string>(), std::nullopt,
            [](const DynamicValue&) { return DynamicValue("base"); }, nullptr),
        InspectableProperty(
            TypeOf<Part>(), "Text", TypeOf<std::string>(), std::nullopt,
            [](const DynamicValue& target) {
              return DynamicValue(static_cast<Part*>(target.AsObject(TypeOf<Part>()).get())->Text);
            },
            [](const DynamicValue& target, const DynamicValue& value) {
              static_cast<Part*>(target.AsObject(TypeOf<Part>()).get())->Text =
                  FromDynamic<std::string>(value, TypeOf<std::string>());
            }),
    };
    // A list handed out as a copy: the dialog cannot edit it in place.
    properties.emplace_back(
        TypeOf<Frozen>(), "Stops", tags, std::nullopt,
        [&tags](const DynamicValue&) {
          // tags is itself a reference, so capturing it by reference binds to the descriptor it
          // names and stays good after the registration lambda has returned.
          return DynamicValue::List(std::make_shared<catalog_detail::SnapshotList>(
              std::vector<DynamicValue>{DynamicValue("x"), DynamicValue("y")}, tags));
        },
        nullptr);
    // The factory is what the collection editor uses to make a new item: a Part whose text is
    // empty.
    const std::pair<const TypeDescriptor*, InspectableTypes::Factory> factories[] = {
        {&TypeOf<Part>(), [] { return DynamicValue::Reference(std::make_shared<Part>()); }}};
    const std::pair<const TypeDescriptor*, std::vector<DynamicValue>> values[] = {
        {&TypeOf<Shade>(), {DynamicValue::Of(Shade::Light), DynamicValue::Of(Shade::Dark)}}};
    InspectableTypes::Add(properties, factories, values);
    return true;
  }();
  (void)done;
}

class PropertyGridTest : public ::testing::Test {
 protected:
  // The order matters: the types are registered before the selection looks them up, and the frame
  // comes last because the tests take their click points from laid-out bounds.
  void SetUp() override {
    RegisterOnce();
    grid = harness.Add<PropertyGrid>(gfx::Rect::FromXYWH(10, 10, 420, 560));
    // Subscribed before the first selection, so a change raised merely by building the editors
    // would show up in changed.
    grid->PropertyValueChanged.Subscribe([this](const std::string& name) { changed.push_back(name); });
    grid->SetSelectedObject(DynamicValue::Reference(sample));
    harness.Frame();
  }

  // Headers and labels fail the cast and are passed over. The reference is borrowed from the grid,
  // and Rebuild makes new rows, so look the row up again after one.
  PropertyGridRow& Row(const std::string& name) {
    for (const auto& row : PropertyGridTestAccess::Rows(*grid))
      if (auto* r = dynamic_cast<PropertyGridRow*>(row.get()); r && r->Property().Name() == name) return *r;
    throw std::runtime_error("no row " + name);
  }
  // Throws instead of returning null, which lets EXPECT_NO_THROW serve as the check on an editor's
  // class. A row without an editor ends up here too, since dynamic_cast of a null pointer gives
  // null.
  template <class T>
  T& EditorOf(const std::string& name) {
    auto* editor = dynamic_cast<T*>(Row(name).Editor().get());
    if (editor == nullptr) throw std::runtime_error("another editor on " + name);
    return *editor;
  }

  // Declared first and so destroyed last among the fixture's members.
  testing::ControlHarness harness{900, 700};
  std::shared_ptr<Sample> sample = std::make_shared<Sample>();
  std::shared_ptr<PropertyGrid> grid;
  std::vector<std::string> changed;
};

// Lists labels and group headers in row order and leaves property rows out. The prefix keeps a
// label and a group with the same text apart.
std::vector<std::string> Texts(const PropertyGrid& grid) {
  std::vector<std::string> texts;
  for (const auto& row : PropertyGridTestAccess::Rows(grid)) {
    if (auto* label = dynamic_cast<Label*>(row.get())) texts.push_back("label " + label->Text());
    if (auto* header = dynamic_cast<GroupHeader*>(row.get())) texts.push_back("group " + header->Title());
  }
  return texts;
}

// Tells three states apart: nothing selected, an object with no properties in the table, and an
// object whose properties are all filtered away. There is no fixture here, so the test registers
// the sample types itself.
TEST(PropertyGrid, EmptyStatesSayWhyNothingIsListed) {
  RegisterOnce();
  auto grid = std::make_shared<PropertyGrid>();
  EXPECT_EQ(Texts(*grid), std::vector<std::string>{"label No object selected"});

  // The header text comes as a label of its own ahead of the message.
  grid->SetHeaderText("ALL PROPERTIES");
  grid->SetSelectedObject(DynamicValue::Reference(std::make_shared<Unregistered>()));
  EXPECT_EQ(Texts(*grid),
            (std::vector<std::string>{"label ALL PROPERTIES", "label No inspectable properties"}));

  // A registered type whose properties are all hidden shows neither rows nor the label.
  grid->SetPropertyVisible([](const std::string&) { return false; });
  grid->SetSelectedObject(DynamicValue::Reference(std::make_shared<Sample>()));
  EXPECT_EQ(Texts(*grid), std::vector<std::string>{"label ALL PROPERTIES"});
}

// Uses a real control with two inspected ancestors. The rows under the first group are compared
// with DeclaredBy as whole lists, so a missing row and a changed order both fail.
TEST(PropertyGrid, GroupsRunFromTheMostDerivedTypeInTableOrder) {
  auto grid = std::make_shared<PropertyGrid>();
  grid->SetSelectedObject(DynamicValue::Reference(std::make_shared<ListView>()));
  std::vector<std::string> groups, listViewRows;
  // The rows are flat, with each header followed by its own properties, so the last header seen
  // tells which group a row belongs to. The walk relies on a header coming before the first
  // property row, as this is null until then.
  const GroupHeader* current = nullptr;
  for (const auto& row : PropertyGridTestAccess::Rows(*grid)) {
    if (auto* header = dynamic_cast<GroupHeader*>(row.get())) {
      current = header;
      groups.push_back(header->Title());
    } else if (auto* r = dynamic_cast<PropertyGridRow*>(row.get()); r && current->Title() == "ListView") {
      listViewRows.emplace_back(r->Property().Name());
    }
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"ListView", "Panel", "UiElement"}));
  std::vector<std::string> declared;
  for (const auto& p : *InspectableTypes::DeclaredBy(TypeOf<ListView>())) declared.emplace_back(p.Name());
  EXPECT_EQ(listViewRows, declared);
}

TEST_F(PropertyGridTest, EachTypeGetsItsEditor) {
  EXPECT_EQ(Texts(*grid), (std::vector<std::string>{"group Sample", "group SampleBase"}));
  EXPECT_NO_THROW(EditorOf<CheckBox>("Flag"));
  EXPECT_NO_THROW(EditorOf<TextBox>("Opacity"));
  EXPECT_NO_THROW(EditorOf<TextBox>("Name"));
  EXPECT_NO_THROW(EditorOf<ColorEditor>("Tint"));
  EXPECT_NO_THROW(EditorOf<DatePicker>("Due"));
  // Neither property has a setter: Kept was registered with settable off and Origin with a null
  // function.
  EXPECT_EQ(Row("Kept").Editor(), nullptr);
  EXPECT_EQ(Row("Origin").Editor(), nullptr);

  // Whole numbers get no decimals and floats get two. The range ends at a million either way, well
  // short of what an int32 can hold.
  auto& count = EditorOf<NumericUpDown>("Count");
  EXPECT_EQ(count.Decimals(), 0);
  EXPECT_FLOAT_EQ(count.Minimum(), -1000000);
  EXPECT_FLOAT_EQ(count.Maximum(), 1000000);
  EXPECT_EQ(EditorOf<NumericUpDown>("Ratio").Decimals(), 2);

  auto& tone = EditorOf<ComboBox>("Tone");
  EXPECT_EQ(tone.Items(), (std::vector<std::string>{"Light", "Dark"}));
  EXPECT_EQ(tone.SelectedIndex(), 1);
  // From Dark, index 1, to Light, index 0. This is the single edit in the test, and so the single
  // event that the last check allows.
  tone.SetSelectedIndex(0);
  EXPECT_EQ(sample->Tone, Shade::Light);

  EXPECT_EQ(EditorOf<DatePicker>("Due").Format(), "ddd, MMM d, yyyy");
  // The number in brackets is the length of the list: three default tags and no parts.
  EXPECT_EQ(EditorOf<Button>("Tags").Text(), "Edit\u2026 (3)");
  EXPECT_EQ(EditorOf<Button>("Parts").Text(), "Edit\u2026 (0)");
  // Editors get their value before their handlers: making them changed nothing.
  EXPECT_TRUE(changed.size() == 1 && changed[0] == "Tone");
}

TEST_F(PropertyGridTest, StringListDialogEditsTheListInPlace) {
  harness.Click(testing::Centre(EditorOf<Button>("Tags").Bounds()));
  ASSERT_EQ(harness.scene.Dialogs().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<Dialog>(harness.scene.Dialogs()[0].Element);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Title(), "Tags \u2014 one item per line");
  // A cast to a reference throws when the content is some other element, which ends the test here
  // with no null check needed.
  auto& area = dynamic_cast<TextArea&>(*dialog->Content());
  EXPECT_EQ(area.Text(), "north\neast\nwest");
  EXPECT_FLOAT_EQ(area.Bounds().Height(), 200);
  // Mixes in blank lines and CRLF line ends: the text splits into a, an empty line, b and an empty
  // end, and the empty ones are dropped, leaving a and b.
  area.SetText("a\r\n\r\nb\r\n");
  // Lays the dialog out again after the text change, so the button bounds used for the click are
  // current.
  harness.Frame();
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  // The second button applies the text and closes the dialog. The event is raised once for the
  // whole edit, not once for each line.
  harness.Click(testing::Centre(dialog->Buttons()[1]->Bounds()));
  EXPECT_EQ(sample->Tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(EditorOf<Button>("Tags").Text(), "Edit\u2026 (2)");
  EXPECT_EQ(changed, std::vector<std::string>{"Tags"});
  EXPECT_TRUE(harness.scene.Dialogs().empty());
}

// The list is read-only, but the refusal comes when the dialog applies its text, not when it
// opens. The dialog still closes, the reason goes to the footer, no event is raised and the count
// stays at two.
TEST_F(PropertyGridTest, AListThatCannotBeEditedInPlaceSaysSo) {
  grid->SetSelectedObject(DynamicValue::Reference(std::make_shared<Frozen>()));
  harness.Frame();
  harness.Click(testing::Centre(EditorOf<Button>("Stops").Bounds()));
  ASSERT_EQ(harness.scene.Dialogs().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<Dialog>(harness.scene.Dialogs()[0].Element);
  harness.Frame();
  harness.Click(testing::Centre(dialog->Buttons()[1]->Bounds()));
  EXPECT_TRUE(harness.scene.Dialogs().empty());
  EXPECT_EQ(grid->FooterText(), "Stops \u2014 could not set: Collection is read-only.");
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(EditorOf<Button>("Stops").Text(), "Edit\u2026 (2)");
}

TEST_F(PropertyGridTest, ChoicesAndGroupStylesApplyAtTheNextRebuild) {
  grid->SetPropertyChoices([](const std::string& name) {
    return name == "Name" ? std::vector<std::string>{"crane", "gantry"} : std::vector<std::string>{};
  });
  grid->SetGroupStyle([](const std::string& type) -> PropertyGrid::GroupLook {
    if (type == "Sample") return std::make_pair(IconGlyph::Star, gfx::Color(0xFFAA0000u));
    return std::nullopt;
  });
  // Nothing has been rebuilt since the choices were set, so the row still has the text box made
  // during SetUp.
  EXPECT_NO_THROW(EditorOf<TextBox>("Name"));
  grid->Rebuild();
  // Looked up afresh, because the rebuild replaced the row. The current name "crane" is the first
  // choice, hence index 0.
  auto& name = EditorOf<ComboBox>("Name");
  EXPECT_EQ(name.SelectedIndex(), 0);
  name.SetSelectedIndex(1);
  EXPECT_EQ(sample->Name, "gantry");
  // An index of -1 means no choice: it writes nothing and raises nothing, so the name stays
  // "gantry" and changed keeps its one entry.
  name.SetSelectedIndex(-1);
  EXPECT_EQ(sample->Name, "gantry");
  EXPECT_EQ(changed, std::vector<std::string>{"Name"});

  // One flag for each header in row order: the style function gave Sample a look and returned
  // nullopt for SampleBase.
  std::vector<bool> styled;
  for (const auto& row : PropertyGridTestAccess::Rows(*grid))
    if (auto* header = dynamic_cast<GroupHeader*>(row.get())) styled.push_back(header->Style().has_value());
  EXPECT_EQ(styled, (std::vector<bool>{true, false}));
}

TEST_F(PropertyGridTest, NullableNumbersReadTypedText) {
  // The two optionals are the values expected after typing, and each is compared only in the cases
  // that name its property. raised says whether the event fires, and footer is the complete text
  // expected.
  struct Case {
    const char* property;
    const char* typed;
    std::optional<float> opacity;
    std::optional<std::int32_t> limit;
    bool raised;
    const char* footer;
  };
  // Spaces are trimmed, a comma is read as a thousands separator, and empty text sets none. Halves
  // go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Failures come in two kinds: "abc" is
  // no number and is passed over in silence, while 1e12 and NaN are read as numbers that no int32
  // can hold, and that refusal is shown in the footer.
  const Case cases[] = {
      {"Opacity", " 0.75 ", 0.75f, std::nullopt, true, "Opacity \u2014 (no description)"},
      {"Opacity", "", std::nullopt, std::nullopt, true, "Opacity \u2014 (no description)"},
      {"Opacity", "abc", 0.5f, std::nullopt, false, ""},
      {"Opacity", "1,000.5", 1000.5f, std::nullopt, true, "Opacity \u2014 (no description)"},
      {"Limit", "2.5", 0.5f, 2, true, "Limit \u2014 (no description)"},
      {"Limit", "3.5", 0.5f, 4, true, "Limit \u2014 (no description)"},
      {"Limit", "1e12", 0.5f, 9, false,
       "Limit \u2014 could not set: The number must be a whole number from -2147483648 to 2147483647."},
      {"Limit", "NaN", 0.5f, 9, false,
       "Limit \u2014 could not set: The number must be a whole number from -2147483648 to 2147483647."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " '" + c.typed + "'");
    // Each case starts again from 0.5 and 9. The rebuild makes a new text box from these values
    // and clears the footer of the case before, which "abc" depends on, as it expects an empty
    // one.
    sample->Opacity = 0.5f;
    sample->Limit = 9;
    grid->Rebuild();
    changed.clear();
    EditorOf<TextBox>(c.property).SetText(c.typed);
    EXPECT_EQ(sample->Opacity, std::string(c.property) == "Opacity" ? c.opacity : 0.5f);
    if (std::string(c.property) == "Limit") {
      EXPECT_EQ(sample->Limit, c.limit);
    }
    EXPECT_EQ(changed.size(), c.raised ? 1u : 0u);
    EXPECT_EQ(grid->FooterText(), c.footer);
  }
  // The other direction, from value to text. 0.25 has an exact float form, so its text does not
  // depend on rounding.
  sample->Opacity = 0.25f;
  grid->Rebuild();
  EXPECT_EQ(EditorOf<TextBox>("Opacity").Text(), "0.25");
}

TEST_F(PropertyGridTest, ColourFieldAppliesOnEnter) {
  auto& tint = EditorOf<ColorEditor>("Tint");
  EXPECT_EQ(tint.HexBox()->Text(), "#ff000000");
  EXPECT_EQ(tint.HexBox()->Placeholder(), "#AARRGGBB");
  // Gives the box the focus, so that the Enter key sent below reaches it.
  harness.Click(testing::Centre(tint.HexBox()->Bounds()));
  // Three digits are doubled and get full alpha, so #F00 is stored as 0xFFFF0000, and Enter also
  // rewrites the box in the long form.
  tint.HexBox()->SetText("#F00");
  harness.Key(Key::Enter);
  EXPECT_EQ(sample->Tint, gfx::Color(0xFFFF0000u));
  EXPECT_EQ(tint.HexBox()->Text(), "#ffff0000");
  EXPECT_EQ(changed, std::vector<std::string>{"Tint"});

  // Neither empty text nor five digits is a colour for a property that cannot be none, so the
  // value and the event count stay as they were.
  tint.HexBox()->SetText("");
  tint.ApplyHex();
  tint.HexBox()->SetText("#12345");
  tint.ApplyHex();
  EXPECT_EQ(sample->Tint, gfx::Color(0xFFFF0000u));
  EXPECT_EQ(changed.size(), 1u);

  // Accent can be none, so blank text has a meaning here: it clears the colour, where empty text
  // on Tint was ignored. The placeholder differs for the same reason.
  sample->Accent = gfx::Color(0xFF00FF00u);
  grid->Rebuild();
  auto& accent = EditorOf<ColorEditor>("Accent");
  EXPECT_EQ(accent.HexBox()->Placeholder(), "(theme)");
  accent.HexBox()->SetText("  ");
  accent.ApplyHex();
  EXPECT_EQ(sample->Accent, std::nullopt);
  EXPECT_EQ(accent.CurrentColor(), std::nullopt);
}

TEST_F(PropertyGridTest, SwatchOpensThePickerAndPickingSets) {
  harness.Frame();
  auto& tint = EditorOf<ColorEditor>("Tint");
  harness.Click(testing::Centre(tint.SwatchRect()));
  ASSERT_TRUE(tint.PickerFlyout().IsOpen());
  // Raises the picker's event directly in place of a mouse move over it. The editor has to set the
  // property and bring its hex box into line.
  tint.Picker()->ColorChanged.Invoke(gfx::Color(0xFF336699u));
  EXPECT_EQ(sample->Tint, gfx::Color(0xFF336699u));
  EXPECT_EQ(tint.HexBox()->Text(), "#ff336699");
  // The harness's scene goes before its root's elements, so the flyout closes while both live.
  tint.PickerFlyout().Hide();
}

TEST_F(PropertyGridTest, RefusedValuesShowInTheFooterAndRaiseNothing) {
  // The setter throws on the slash. The footer then shows the exception's message with its
  // parameter name, while the sample and the event list are left alone.
  EditorOf<TextBox>("Name").SetText("a/b");
  EXPECT_EQ(grid->FooterText(), "Name \u2014 could not set: A name cannot contain '/'. (Parameter 'value')");
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(sample->Name, "crane");

  // An accepted value replaces the error in the footer with the description, so no outdated
  // message is left standing.
  EditorOf<TextBox>("Name").SetText("gantry");
  EXPECT_EQ(sample->Name, "gantry");
  EXPECT_EQ(grid->FooterText(), "Name \u2014 The sample's name.");
  EXPECT_EQ(changed, std::vector<std::string>{"Name"});
}

TEST_F(PropertyGridTest, ClickingARowShowsItsDescription) {
  // The point is near the row's left edge at half height. A read-only row answers to the click
  // just as an editable one does.
  harness.Click({Row("Kept").Bounds().Left + 10, Row("Kept").Bounds().MidY()});
  EXPECT_EQ(grid->FooterText(), "Kept \u2014 (no description)");
  harness.Click({Row("Flag").Bounds().Left + 10, Row("Flag").Bounds().MidY()});
  EXPECT_EQ(grid->FooterText(), "Flag \u2014 Whether the sample is flagged.");
}

TEST_F(PropertyGridTest, CollectionEditorMovesAddsAndRemoves) {
  // The parts go straight into the vector without the grid's knowledge, so the rebuild and the
  // frame below are needed before the button is used.
  for (const char* text : {"a", "b", "c"}) sample->Parts.push_back(std::make_shared<Part>(Part{text}));
  grid->Rebuild();
  harness.Frame();
  harness.Click(testing::Centre(EditorOf<Button>("Parts").Bounds()));
  ASSERT_EQ(harness.scene.Dialogs().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<Dialog>(harness.scene.Dialogs()[0].Element);
  EXPECT_EQ(dialog->Title(), "Parts \u2014 Part collection");
  auto& pane = dynamic_cast<CollectionEditorPane&>(*dialog->Content());
  // Reads the sample and not the pane, so each check shows that the step reached the vector
  // itself. An empty text is written as "_".
  auto order = [&] {
    std::string s;
    for (const auto& p : sample->Parts) s += p->Text.empty() ? "_" : p->Text;
    return s;
  };
  EXPECT_EQ(pane.Items()->Items(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(pane.Items()->SelectedIndex(), 0);

  // A move outward at either end does nothing: a is already first, and c, at index 2, already
  // last. Moving c up swaps it with b, and the selection goes with the item to index 1.
  pane.Move(-1);
  EXPECT_EQ(order(), "abc");
  pane.Items()->SetSelectedIndex(2);
  pane.Move(1);
  EXPECT_EQ(order(), "abc");
  pane.Move(-1);
  EXPECT_EQ(order(), "acb");
  EXPECT_EQ(pane.Items()->SelectedIndex(), 1);

  // The order is now a, c, b, so this removes b, and the selection falls back to index 1, the new
  // last item. The nested grid has to show that same Part.
  pane.Items()->SetSelectedIndex(2);
  pane.Remove();
  EXPECT_EQ(order(), "ac");
  EXPECT_EQ(pane.Items()->SelectedIndex(), 1);
  EXPECT_EQ(pane.ItemGrid()->SelectedObject(), DynamicValue::Reference(sample->Parts[1]));

  // The new item comes from the registered factory. Its empty text reads "_" in order() and falls
  // back to the type name in the list box.
  pane.Add();
  EXPECT_EQ(order(), "ac_");
  EXPECT_EQ(pane.Items()->Items().back(), "Part");
  EXPECT_EQ(pane.Items()->SelectedIndex(), 2);

  // Labels follow edits made in the nested grid.
  for (const auto& row : PropertyGridTestAccess::Rows(*pane.ItemGrid()))
    if (auto* r = dynamic_cast<PropertyGridRow*>(row.get()); r && r->Property().Name() == "Text")
      dynamic_cast<TextBox&>(*r->Editor()).SetText("d");
  EXPECT_EQ(pane.Items()->Items(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(pane.Items()->SelectedIndex(), 2);

  harness.Frame();
  // The first button closes this dialog. Each step above was applied as it was made, yet changed
  // holds a single "Parts" entry for the whole session.
  harness.Click(testing::Centre(dialog->Buttons()[0]->Bounds()));
  EXPECT_TRUE(harness.scene.Dialogs().empty());
  EXPECT_EQ(EditorOf<Button>("Parts").Text(), "Edit\u2026 (3)");
  EXPECT_EQ(changed, std::vector<std::string>{"Parts"});
}

TEST(PropertyGridRow, ReadOnlyValuesShowTheirTextForm) {
  const auto& strings = TypeDescriptor::Collection("list", TypeOf<std::string>());
  const auto list = DynamicValue::List(std::make_shared<catalog_detail::SnapshotList>(
      std::vector<DynamicValue>{DynamicValue("a"), DynamicValue("b")}, strings));
  struct Case {
    const char* name;
    DynamicValue value;
    const TypeDescriptor* type;
    std::string text;
  };
  // The text depends on the declared type as well as the value: the same two-item list reads
  // List<string> under its own type and List<?> when declared as any value. Whole floats are
  // written without a decimal part, as Left = 1 beside Bottom = 4.5.
  const Case cases[] = {
      {"none", DynamicValue(), &TypeOf<std::string>(), "null"},
      {"float", DynamicValue(2.5f), &TypeOf<float>(), "2.5"},
      {"enumeration", DynamicValue::Of(Shade::Dark), &TypeOf<Shade>(), "Dark"},
      {"colour", DynamicValue::Boxed(gfx::Color(0xFFFF0000u)), &TypeOf<gfx::Color>(), "#ffff0000"},
      {"rectangle", DynamicValue::Boxed(gfx::Rect::FromLTRB(1, 2, 3, 4.5f)), &TypeOf<gfx::Rect>(),
       "Rect { Left = 1, Top = 2, Right = 3, Bottom = 4.5 }"},
      {"size", DynamicValue::Boxed(gfx::Size{3, 4}), &TypeOf<gfx::Size>(), "Size { Width = 3, Height = 4 }"},
      {"list", list, &strings, "List<string> (2)"},
      {"list as any value", list, &TypeDescriptor::Any(), "List<?> (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PropertyGridRow::FormatReadOnly(c.value, *c.type), c.text);
  }
}

TEST(CollectionEditorPane, RemovingTheOnlyItemLeavesNoSelection) {
  RegisterOnce();
  auto parts = std::make_shared<Sample>();
  parts->Parts.push_back(std::make_shared<Part>(Part{"only"}));
  const auto& type = TypeDescriptor::Collection("list", TypeOf<Part>());
  auto pane = std::make_shared<CollectionEditorPane>(
      std::make_shared<OwnedList<std::vector<std::shared_ptr<Part>>>>(parts, parts->Parts, type),
      TypeOf<Part>());
  EXPECT_EQ(pane->Items()->SelectedIndex(), 0);
  pane->Remove();
  EXPECT_TRUE(parts->Parts.empty());
  EXPECT_EQ(pane->Items()->SelectedIndex(), -1);
  EXPECT_EQ(Texts(*pane->ItemGrid()), std::vector<std::string>{"label No object selected"});
  // With the selection at -1 both calls have no item to work on and have to return without
  // touching the list.
  pane->Remove();
  pane->Move(1);
  EXPECT_TRUE(parts->Parts.empty());

  // A list handed out as a copy is shown but not edited.
  auto copy = std::make_shared<CollectionEditorPane>(
      std::make_shared<catalog_detail::SnapshotList>(
          std::vector<DynamicValue>{DynamicValue::Reference(std::make_shared<Part>(Part{"x"})),
                                    DynamicValue::Reference(std::make_shared<Part>(Part{"y"}))},
          type),
      TypeOf<Part>());
  // With two items and index 0 selected, all three calls would change a list that allowed it, so
  // the unchanged x, y shows that the pane respects a read-only list.
  copy->Add();
  copy->Move(1);
  copy->Remove();
  EXPECT_EQ(copy->Items()->Items(), (std::vector<std::string>{"x", "y"}));
}

TEST(ColorText, ReadsTheShortAndLongFormsAndWritesLowerCaseArgb) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> argb;
  };
  // The digit count picks the form: three are RGB, four ARGB, six RRGGBB and eight AARRGGBB. Short
  // digits are doubled, so #8F00 becomes 88 FF 00 00, and a missing alpha becomes FF. One leading
  // # is optional, while a second one, other lengths and letters beyond F give none.
  const Case cases[] = {
      {"#F00", 0xFFFF0000u},    {"f00", 0xFFFF0000u},          {"#8F00", 0x88FF0000u},
      {"#00ff00", 0xFF00FF00u}, {"#80FF0000", 0x80FF0000u},    {"", std::nullopt},
      {"#", std::nullopt},      {"#12345", std::nullopt},      {"#GGG", std::nullopt},
      {"##F00", std::nullopt},  {"#FF00000000", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ParseColorText(c.text);
    // Has to be fatal, because the comparison below reads c.argb and may do so only when both
    // sides hold a value.
    ASSERT_EQ(parsed.has_value(), c.argb.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->Argb, *c.argb);
    }
  }
  // Writing gives all eight digits, so the leading zero of the alpha 0A is kept.
  EXPECT_EQ(FormatColorText(gfx::Color(0x0AB0C0FFu)), "#0ab0c0ff");
}

}  // namespace
}  // namespace tirsane
