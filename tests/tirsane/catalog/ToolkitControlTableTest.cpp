/*
 * Walks the toolkit's tables of controls, properties, inspectable rows, item factories and enum
 * values, and holds the rows to common rules instead of testing controls one at a time. Accessors
 * run against real objects from MakeOwner: they are read, written back, given wrong targets and
 * values, and compared with their twin in the other table. Exact counts, names and positions pin
 * the tables, so adding or dropping a row means changing numbers here. The last two tests draw
 * elements in a scene, change them from a second thread and look for each change in what the
 * thread guard recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CatalogTargets.h"
#include "base/InvalidCastException.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {
namespace {

using testing::CatalogClass;
using testing::MakeOwner;

// Folds case for the uniqueness checks. The lambda takes an unsigned char because std::tolower is
// undefined for most negative values, which a plain char can hold.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The getter's value is of the row's type; none only where the type admits it.
bool OfType(const TypeDescriptor& type, const DynamicValue& value) {
  // None carries no type to compare, so it is settled first: a reference type admits it, a value
  // type only when it is nullable.
  if (value.IsNone()) return !type.IsValueType() || type.IsNullable();
  const TypeDescriptor* held = value.Type();
  switch (type.Kind()) {
    case TypeKind::Any:
      return true;
    case TypeKind::Nullable:
      // A nullable row hands out the bare element, so a float? that holds something gives a value
      // of type float.
      return held == type.ElementType();
    case TypeKind::Collection:
      // Compared by its parts, so a list with the right elements but another collection word is
      // still refused.
      return held->IsList() && held->ElementType() == type.ElementType() &&
             held->CollectionWord() == type.CollectionWord();
    case TypeKind::Class:
      return held->DerivesFrom(type);
    default:
      return held == &type;
  }
}

// Functions come back as fresh wrappers, so they compare by presence.
bool SameValue(const DynamicValue& a, const DynamicValue& b) {
  // A function on one side is enough to come here, and against none it then fails on presence.
  if (a.IsFunction() || b.IsFunction()) return a.IsNone() == b.IsNone() && a.Type() == b.Type();
  return a == b;
}

// Setters that normalise what they store are checked to be idempotent instead.
const std::set<std::string> kNormalising = {"Calendar.DisplayMonth"};

// True for the exception asked for or one derived from it. Another exception and no exception at
// all both give false, so the calling check fails in either case.
template <class Exception, class F>
bool Throws(F&& f) {
  try {
    f();
  } catch (const Exception&) {
    return true;
  } catch (...) {
    return false;
  }
  return false;
}

// Gives a target that the owner's accessors must refuse. Another element would not do for element
// owners, because UiElement's rows accept every element, so these get a TabItem, and all other
// owners get an Ellipse.
DynamicValue UnrelatedTarget(const TypeDescriptor& owner) {
  if (owner.IsElementClass()) return MakeOwner(*CatalogClass("TabItem"));
  return MakeOwner(*CatalogClass("Ellipse"));
}

TEST(ToolkitControlTable, EveryRowKeepsTheAccessorContract) {
  // One object for each owner, made at its first row and shared by the rest of its rows, and used
  // again in part (5). Each check therefore puts back the value it changed.
  std::map<const TypeDescriptor*, DynamicValue> targets;
  std::set<const TypeDescriptor*> owners;
  for (const auto& row : ToolkitControlTable::Inspectables()) {
    const std::string where = row.ToString();
    SCOPED_TRACE(where);
    const TypeDescriptor& type = row.PropertyType();
    owners.insert(&row.Owner());
    // try_emplace adds an empty value for a new owner and says whether it did, so MakeOwner runs
    // once for each owner.
    auto [it, added] = targets.try_emplace(&row.Owner());
    if (added) it->second = MakeOwner(row.Owner());
    const DynamicValue& target = it->second;
    ASSERT_FALSE(target.IsNone());

    // (1) The getter gives a value of the row's type.
    const DynamicValue value = row.GetValue(target);
    EXPECT_TRUE(OfType(type, value)) << "read " << value.ToString().value_or("none");

    // (3) Wrong and missing targets fail, for the getter and the setter.
    const DynamicValue unrelated = UnrelatedTarget(row.Owner());
    // The two failures are kept apart: a target of the wrong class is an invalid cast, a missing
    // one a null argument.
    EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.GetValue(unrelated); }));
    EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.GetValue(DynamicValue()); }));
    if (!row.HasSetter()) {
      // SetValue can be called on a row without a setter and has to refuse. The remaining checks
      // all write, so the row is finished after this.
      EXPECT_TRUE(Throws<base::InvalidOperationException>([&] { row.SetValue(target, value); }));
      continue;
    }
    EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.SetValue(unrelated, value); }));
    EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.SetValue(DynamicValue(), value); }));

    // (2) A setter takes back what its getter gave.
    row.SetValue(target, value);
    const DynamicValue again = row.GetValue(target);
    // Here the first write may alter the value, so the second reading is the one that has to
    // survive another write unchanged.
    if (kNormalising.contains(where)) {
      row.SetValue(target, again);
      EXPECT_TRUE(SameValue(row.GetValue(target), again));
    } else {
      EXPECT_TRUE(SameValue(again, value)) << "read back " << again.ToString().value_or("none");
    }

    // (4) Conversions.
    if (type.IsValueType() && !type.IsNullable()) {
      // A refused write must leave the property alone, so the refusal is followed by another read.
      EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.SetValue(target, DynamicValue()); }));
      EXPECT_TRUE(SameValue(row.GetValue(target), again));
    }
    // There is no silent widening: the int32 1 is refused by a float row, although C++ itself
    // would convert it.
    if (&type == &TypeOf<float>()) {
      EXPECT_TRUE(
          Throws<base::InvalidCastException>([&] { row.SetValue(target, DynamicValue(std::int32_t{1})); }));
      EXPECT_TRUE(SameValue(row.GetValue(target), again));
    }
    // Enum rows, by contrast, do take a plain int32: 1 reads back as the enum value numbered 1.
    // The earlier value is then restored for the rows that share the target.
    if (type.IsEnum()) {
      row.SetValue(target, DynamicValue(std::int32_t{1}));
      EXPECT_EQ(row.GetValue(target), DynamicValue::Enum(type, 1));
      row.SetValue(target, again);
    }
    if (type.IsNullable()) {
      // None has to be stored as none, not turned into a default of the element type.
      row.SetValue(target, DynamicValue());
      EXPECT_TRUE(row.GetValue(target).IsNone());
      row.SetValue(target, again);
    }
  }

  // (5) Every property row has its inspectable twin; its element accessors check their targets too.
  std::size_t settableProperties = 0;
  for (const auto& row : ToolkitControlTable::Properties()) {
    SCOPED_TRACE(row.Owner->Name() + "." + std::string(row.Name));
    // Settable is a bool, so adding it counts the rows that have it.
    settableProperties += row.Settable;
    EXPECT_EQ(row.Settable, static_cast<bool>(row.Setter));
    // The twin is found by owner address and name, and then has to agree on type, description and
    // settability.
    auto twin = std::find_if(
        ToolkitControlTable::Inspectables().begin(), ToolkitControlTable::Inspectables().end(),
        [&](const InspectableProperty& p) { return &p.Owner() == row.Owner && p.Name() == row.Name; });
    ASSERT_NE(twin, ToolkitControlTable::Inspectables().end());
    EXPECT_EQ(&twin->PropertyType(), row.PropertyType);
    EXPECT_EQ(twin->Description(),
              row.Description ? std::optional<std::string>(*row.Description) : std::nullopt);
    EXPECT_EQ(twin->HasSetter(), row.Settable);
    // An object for this owner is sure to be in the map, because the twin just found was among the
    // rows walked by the first loop.
    auto element = targets.at(row.Owner).AsElement();
    ASSERT_TRUE(element);
    EXPECT_TRUE(SameValue(row.Getter(element.get()), twin->GetValue(targets.at(row.Owner))));
    EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { row.Getter(nullptr); }));
    // UiElement's own accessors accept every element, so there is no wrong element to try on them.
    if (row.Owner != &TypeOf<UiElement>()) {
      // An Ellipse is the wrong element for all owners but Ellipse itself, which gets an Arc.
      auto other = MakeOwner(*CatalogClass(row.Owner->Name() == "Ellipse" ? "Arc" : "Ellipse")).AsElement();
      EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.Getter(other.get()); }));
      if (row.Setter) {
        // The none passed as the value does not matter: the target has to be checked first, so the
        // cast error is the one expected.
        EXPECT_TRUE(Throws<base::InvalidCastException>([&] { row.Setter(other.get(), DynamicValue()); }));
      }
    }
  }

  std::size_t settableInspectables = 0, values = 0;
  for (const auto& row : ToolkitControlTable::Inspectables()) settableInspectables += row.HasSetter();
  for (const auto& row : ToolkitControlTable::EnumValues()) values += row.Values.size();
  char line[256];
  // snprintf cuts a line that is too long instead of writing past the buffer, and the comparison
  // below would then fail.
  std::snprintf(
      line, sizeof line,
      "%zu controls, %zu property rows (%zu settable), %zu inspectable rows (%zu settable) over %zu owners, "
      "%zu item factories, %zu value lists (%zu values)",
      ToolkitControlTable::Controls().size(), ToolkitControlTable::Properties().size(), settableProperties,
      ToolkitControlTable::Inspectables().size(), settableInspectables, owners.size(),
      ToolkitControlTable::ItemFactories().size(), ToolkitControlTable::EnumValues().size(), values);
  std::printf("%s\n", line);
  // One string pins all the totals, so a row added, dropped or made read-only shows up in a single
  // readable difference. The gap between 485 and 465 is the 20 unsettable rows that the sorting
  // test counts again.
  EXPECT_STREQ(
      line,
      "95 controls, 485 property rows (465 settable), 799 inspectable rows (583 settable) over 113 owners, "
      "9 item factories, 24 value lists (207 values)");
}

TEST(ToolkitControlTable, FactoriesMakeDistinctParentlessElementsOfTheirClass) {
  std::set<std::string> names;
  for (const auto& row : ToolkitControlTable::Controls()) {
    SCOPED_TRACE(std::string(row.Name));
    // insert reports false for a name already present, so two names that differ only in case fail
    // as well.
    EXPECT_TRUE(names.insert(Lower(row.Name)).second);
    EXPECT_EQ(row.Type->Name(), row.Name);
    // Both elements are held at once. If the first were released before the second call, its
    // address could be used again and the two would look like one.
    auto first = row.Factory();
    auto second = row.Factory();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), nullptr);
    // Compares descriptor addresses, so the factory must make exactly this class and not one
    // derived from it.
    EXPECT_EQ(&ClassOf(*first), row.Type);
  }
  EXPECT_EQ(ToolkitControlTable::Controls().front().Name, "AppBar");
}

// Positions are 1-based, as the list is published; the list is not alphabetical.
TEST(ToolkitControlTable, ControlsKeepThePublishedOrder) {
  const auto controls = ToolkitControlTable::Controls();
  // Has to be fatal, because the loop below indexes as far as position 95.
  ASSERT_EQ(controls.size(), 95u);
  const struct {
    std::size_t Position;
    const char* Name;
  } cases[] = {{1, "AppBar"},      {40, "LookupBox"},        {41, "LayerPanel"}, {43, "MapWarningsStrip"},
               {44, "StreetView"}, {54, "PostalCodePicker"}, {55, "Barcode"},    {56, "PageNumber"},
               {57, "PrintDate"},  {68, "Separator"},        {69, "Line"},       {75, "Ellipse"},
               {95, "WrapPanel"}};
  // Position 1 is index 0, so the last case, 95, reads index 94.
  for (const auto& c : cases) EXPECT_EQ(controls[c.Position - 1].Name, c.Name) << c.Position;
}

// The numbers are exact, so a row that gains a description fails here just as one that loses it
// does. Change the count along with the row.
TEST(ToolkitControlTable, UndocumentedRowsAreCounted) {
  std::size_t properties = 0, inspectables = 0;
  for (const auto& row : ToolkitControlTable::Properties()) properties += !row.Description;
  for (const auto& row : ToolkitControlTable::Inspectables()) inspectables += !row.Description();
  EXPECT_EQ(properties, 39u);
  EXPECT_EQ(inspectables, 235u);
}

TEST(ToolkitControlTable, PropertyTableIsSortedUniqueAndOnlyListsAreUnsettable) {
  const auto rows = ToolkitControlTable::Properties();
  std::set<std::pair<std::string, std::string>> seen;
  std::size_t unsettable = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.Owner->Name() + "." + std::string(row.Name));
    // Uniqueness ignores case, while the order checked below goes by exact characters.
    EXPECT_TRUE(seen.emplace(Lower(row.Owner->Name()), Lower(row.Name)).second);
    if (i > 0) {
      const auto& before = rows[i - 1];
      // Sorted by owner and then by name. The comparison is strict, so two equal neighbours would
      // fail as well.
      EXPECT_LT(std::make_pair(std::string_view(before.Owner->Name()), before.Name),
                std::make_pair(std::string_view(row.Owner->Name()), row.Name));
    }
    if (!row.Settable) {
      ++unsettable;
      // A row without a setter has to be a list, whose content is changed through the object the
      // getter returns. A settable row may be a collection too, but not one with the word "list".
      EXPECT_TRUE(row.PropertyType->IsList());
    } else {
      EXPECT_FALSE(row.PropertyType->IsList() && row.PropertyType->CollectionWord() == "list");
    }
  }
  EXPECT_EQ(unsettable, 20u);

  auto position = [&](std::string_view name) {
    return std::find_if(rows.begin(), rows.end(),
                        [&](const PropertyRow& r) { return r.Owner->Name() == "Grid" && r.Name == name; }) -
           rows.begin();
  };
  // These pairs show that the sort is by character code. The names part at the seventh character,
  // where 'S' (83) comes before 's' (115). A sort that ignored case would put Columns first, as it
  // is then the start of columnspacing.
  EXPECT_LT(position("ColumnSpacing"), position("Columns"));
  EXPECT_LT(position("RowSpacing"), position("Rows"));

  // Inspectable rows are checked for uniqueness alone, with no claim about their order.
  std::set<std::pair<std::string, std::string>> inspectable;
  for (const auto& row : ToolkitControlTable::Inspectables())
    EXPECT_TRUE(inspectable.emplace(Lower(row.Owner().Name()), Lower(row.Name())).second) << row.ToString();
}

TEST(ToolkitControlTable, ValueListsStartAtZeroWithoutGaps) {
  for (const auto& row : ToolkitControlTable::EnumValues()) {
    SCOPED_TRACE(row.EnumType->Name());
    for (std::size_t i = 0; i < row.Values.size(); ++i) {
      EXPECT_EQ(row.Values[i].Type(), row.EnumType);
      // Ties position to number, so a gap, a repeat or a swapped pair of values fails at the first
      // index where they part.
      EXPECT_EQ(row.Values[i].EnumValue(), static_cast<std::int32_t>(i));
    }
  }
  auto glyphs =
      std::find_if(ToolkitControlTable::EnumValues().begin(), ToolkitControlTable::EnumValues().end(),
                   [](const EnumValuesRow& r) { return r.EnumType->Name() == "IconGlyph"; });
  ASSERT_NE(glyphs, ToolkitControlTable::EnumValues().end());
  EXPECT_EQ(glyphs->Values.size(), 130u);
  EXPECT_EQ(ToolkitControlTable::EnumValues().back().EnumType->Name(), "TextAlign");
}

// The composites of the rows are compile-time constants; asking for the same type by its parts at run
// time must hand out the very same descriptor, or type checks between the two would fail.
TEST(ToolkitControlTable, InterningHandsOutTheRowsOwnCompositeTypes) {
  // Counted so that the test cannot pass by finding no composite rows at all.
  std::size_t composites = 0;
  for (const auto& row : ToolkitControlTable::Inspectables()) {
    const TypeDescriptor& type = row.PropertyType();
    SCOPED_TRACE(row.ToString() + ": " + type.Name());
    const TypeDescriptor* again = nullptr;
    switch (type.Kind()) {
      case TypeKind::Nullable:
        again = &TypeDescriptor::NullableOf(*type.ElementType());
        break;
      case TypeKind::Collection:
        again = &TypeDescriptor::Collection(type.CollectionWord(), *type.ElementType());
        break;
      case TypeKind::Pair:
        again = &TypeDescriptor::Pair(*type.ElementType(), *type.SecondType());
        break;
      case TypeKind::Function:
        // A function type is asked for by its whole name, where the kinds above are put together
        // from their element types.
        again = &TypeDescriptor::Function(type.Name());
        break;
      default:
        // Other kinds have no parts to ask by. This goes on to the next row of the outer loop and
        // skips the count below the switch.
        continue;
    }
    ++composites;
    EXPECT_EQ(again, &type);
  }
  EXPECT_GT(composites, 100u);
  // Built from its parts here and asked for again two checks later. The nullable inside has to be
  // interned as well, or the second request would come with a different element type and miss the
  // first.
  const TypeDescriptor& made =
      TypeDescriptor::Collection("set", TypeDescriptor::NullableOf(TypeOf<char16_t>()));
  EXPECT_EQ(made.Name(), "set<char?>");
  EXPECT_EQ(made.CollectionWord(), "set");
  EXPECT_EQ(&TypeDescriptor::Collection("set", TypeDescriptor::NullableOf(TypeOf<char16_t>())), &made);
}

TEST(ToolkitControlTable, StatusOptionFactoryLeavesKeyAndLabelEmpty) {
  const auto* option = CatalogClass("StatusOption");
  ASSERT_NE(option, nullptr);
  const DynamicValue item = MakeOwner(*option);
  for (const auto& row : ToolkitControlTable::Inspectables()) {
    // Rows of other owners are passed over by descriptor address, and then all names but these
    // two.
    if (&row.Owner() != option || (row.Name() != "Key" && row.Name() != "Label")) continue;
    EXPECT_EQ(row.GetValue(item), DynamicValue(std::string())) << row.ToString();
  }
}

TEST(ToolkitControlTable, EditingAnOwnedListEditsTheElement) {
  const auto* grid = CatalogClass("Grid");
  const DynamicValue target = MakeOwner(*grid);
  const InspectableProperty* columns = nullptr;
  for (const auto& row : ToolkitControlTable::Inspectables())
    if (&row.Owner() == grid && row.Name() == "Columns") columns = &row;
  ASSERT_NE(columns, nullptr);
  // Copies the shared pointer out of the temporary value that GetValue returns, so the list stays
  // usable after this statement.
  auto list = *columns->GetValue(target).AsList();
  ASSERT_FALSE(list->IsReadOnly());
  // A float is not of the list's item type and none is no item at all. Both are refused before
  // anything is stored, so the count stays at zero.
  EXPECT_TRUE(Throws<base::InvalidCastException>([&] { list->Append(DynamicValue(1.0f)); }));
  EXPECT_TRUE(Throws<base::ArgumentNullException>([&] { list->Append(DynamicValue()); }));
  EXPECT_EQ(list->Count(), 0u);
}

// What a row changes from another thread: a settable row is set to what it holds; a list the element
// hands out to be filled in place is taken to be filled.
bool ChangesThroughRow(const InspectableProperty& row, const DynamicValue& held) {
  if (row.HasSetter()) return true;
  // AsList gives a pointer to a shared pointer, and either may be null, so both are tested in that
  // order before the list is asked whether it is read-only.
  const std::shared_ptr<DynamicList>* list = row.PropertyType().IsList() ? held.AsList() : nullptr;
  return list && *list && !(*list)->IsReadOnly();
}

// Every element kind the catalogue lists, drawn once by a scene, then changed through each of its
// settable members and fillable lists from a second thread: each change is named by the guard, so no
// setter of what an element shows, lays out or holds goes around the element's change call.
TEST(ToolkitControlTable, EveryChangeOfADrawnElementFromAnotherThreadIsReported) {
  // Collects a sentence for each change that is reported. Declared ahead of the scene, it is there
  // before the first element and still there while the scene is torn down.
  ElementThreadGuardTestApi guard;
  UiScene scene;
  scene.SetDispatcher(std::make_shared<FrameDispatcher>());
  auto root = std::make_shared<Panel>();
  scene.SetRoot(root);
  auto surface = gfx::Surface::Create(200, 120);

  std::map<const TypeDescriptor*, DynamicValue> targets;
  std::vector<std::string> silent;
  std::set<std::string> owners;
  std::size_t changes = 0;
  for (const auto& row : ToolkitControlTable::Inspectables()) {
    if (!row.Owner().IsElementClass()) continue;
    auto [it, added] = targets.try_emplace(&row.Owner());
    if (added) {
      it->second = MakeOwner(row.Owner());
      const auto element = it->second.AsElement();
      ASSERT_NE(element, nullptr) << row.ToString();
      // An element part is drawn as part of its owner: the topmost ancestor joins the scene.
      UiElement* top = element.get();
      while (top->Parent()) top = top->Parent();
      // A climb that ends at root means the element is in the scene already. Otherwise the topmost
      // ancestor, known here by a raw pointer, is turned back into a shared one so that root can
      // hold it.
      if (top != root.get()) root->AddChild(top->shared_from_this());
      scene.Render(surface->Canvas(), 0.016f);
      // Keeps the result meaningful: a change to an element outside the scene could go unreported
      // for that reason alone.
      ASSERT_EQ(element->Scene(), &scene) << row.ToString() << " was not drawn";
    }
    const DynamicValue& target = it->second;
    const DynamicValue held = row.GetValue(target);
    if (!ChangesThroughRow(row, held)) continue;
    owners.insert(row.Owner().Name());
    ++changes;
    // The record only has to grow during this one change. The thread is joined before the second
    // count, so whatever it added is included.
    const std::size_t before = guard.Sentences().size();
    std::thread([&] {
      // An exception that left the thread function would end the whole process, so everything is
      // caught inside it.
      try {
        if (row.HasSetter()) {
          // Writes back the value just read, so the report has to come from the call itself and
          // not from a difference in value.
          row.SetValue(target, held);
          return;
        }
        // The list taken and changed there, its content left as it was.
        const DynamicValue taken = row.GetValue(target);
        const std::shared_ptr<DynamicList>& list = *taken.AsList();
        // An empty list has no item to take out, so it is cleared instead, and that has to be
        // reported although nothing is removed.
        if (list->Count() == 0) {
          list->Clear();
          return;
        }
        // Read before the removal, so that the same item can go back to the front and later rows
        // find the list as it was.
        const DynamicValue first = list->ItemAt(0);
        list->RemoveAt(0);
        list->Insert(0, first);
      } catch (...) {
        // A refusal of the value is the setter's business; the guard spoke before it, or not at all.
      }
    }).join();
    // Collected instead of failing at once, so one run names every row that went unreported.
    if (guard.Sentences().size() == before) silent.push_back(row.ToString());
  }
  EXPECT_EQ(silent, std::vector<std::string>{})
      << silent.size() << " of " << changes << " changes went unreported";
  // The kinds that hold items or texts, and the element's own state, are among those walked.
  for (const char* kind :
       {"ComboBox", "ListBox", "SegmentedControl", "TabControl", "TreeView", "NavigationView", "Breadcrumb",
        "LineGrid", "TextBlock", "ListView", "DataGrid", "KeyValueGrid", "CheckBox", "UiElement"})
    EXPECT_TRUE(owners.contains(kind)) << kind;
  const auto said = guard.Sentences();
  // Matched as parts of a sentence: "::SetBounds" accepts whichever class is named before it, and
  // "TreeView::" whichever member comes after.
  for (const char* change : {"::SetIsVisible", "::SetIsEnabled", "::SetBounds", "ComboBox::SetSelectedIndex",
                             "CheckBox::SetIsChecked", "ComboBox::Items",
                             "TreeView::", "Breadcrumb::", "LineGrid::", "TabControl::Tabs"}) {
    bool named = false;
    for (const auto& sentence : said) named = named || sentence.find(change) != std::string::npos;
    EXPECT_TRUE(named) << change;
  }
}

// Changes no catalogue row makes, those a caller asks for by a verb (scroll, fold, collapse, reset), are
// named from another thread as every setter is.
TEST(ToolkitControlTable, AChangeAskedForByAVerbFromAnotherThreadIsReported) {
  ElementThreadGuardTestApi guard;
  UiScene scene;
  scene.SetDispatcher(std::make_shared<FrameDispatcher>());
  auto root = std::make_shared<Panel>();
  scene.SetRoot(root);
  auto scroll = std::make_shared<ScrollView>();
  auto json = std::make_shared<JsonView>();
  auto split = std::make_shared<SplitPane>();
  for (const auto& element : std::vector<std::shared_ptr<UiElement>>{scroll, json, split})
    root->AddChild(element);
  auto surface = gfx::Surface::Create(200, 120);
  // One frame draws all three elements before the first change is made.
  scene.Render(surface->Canvas(), 0.016f);
  // Pairs each call with the name the guard has to give for it. The lambdas refer to the local
  // pointers above, and each thread is joined within the loop, so none outlives them.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"ScrollView::ScrollIntoView", [&] { scroll->ScrollIntoView(gfx::Rect::FromXYWH(0, 0, 10, 10)); }},
      {"JsonView::ToggleFold", [&] { json->ToggleFold(0); }},
      {"SplitPane::ToggleCollapsed", [&] { split->ToggleCollapsed(); }},
      {"SplitPane::ResetSecondSize", [&] { split->ResetSecondSize(); }},
  };
  for (const auto& [name, change] : changes) {
    std::thread(change).join();
    // The whole record so far is searched, so the check does not depend on how many sentences a
    // single call adds.
    const auto said = guard.Sentences();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& sentence) {
      return sentence.find(name) != std::string::npos;
    })) << name;
  }
}

}  // namespace
}  // namespace tirsane
