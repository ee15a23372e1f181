/*
 * Turns class, property and enum names into live objects and catalogue rows, so that tests can
 * drive controls without their C++ types. CatalogClass finds a descriptor, MakeOwner chooses how
 * to build an instance of it, and Property finds the row that Get and Set then apply to that
 * instance. ExpectReads joins these steps for a list of cases. A name that is not found gives null
 * or none from the lookups, but an exception from Property, so a misspelt enum member travels on
 * as none.
 */
#include "CatalogTargets.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/maps/ITileSource.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/shell/BreadcrumbStrip.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace tirsane::testing {

namespace {

// Gives ModuleShell a navigation view and page hooks that do nothing, so MakeOwner can build a
// shell with no pages to mount.
class TestShell : public ModuleShell {
 public:
  TestShell() : ModuleShell(std::make_shared<NavigationView>()) {}

 protected:
  void MountPage(const std::shared_ptr<UiElement>&) override {}
  void UnmountPage(const std::shared_ptr<UiElement>&) override {}
};

// A tile source that has no tiles, so a layer panel can switch every basemap.
class QuietTiles : public maps::ITileSource {
 public:
  explicit QuietTiles(std::string id) : id_(std::move(id)) {}
  std::string Id() const override { return id_; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 1; }
  // The fetch finishes with no tile and without looking at the coordinate or the token.
  base::Task<std::optional<maps::TileBytes>> FetchAsync(maps::TileCoord, base::CancellationToken) override {
    co_return std::nullopt;
  }

 private:
  std::string id_;
};

// Gives none for a control that the table does not list. Notebook is such a class, which is why
// MakeOwner builds it by hand.
DynamicValue FromFactory(const std::string& control) {
  for (const auto& row : ToolkitControlTable::Controls())
    if (row.Name == control) return DynamicValue::Reference(row.Factory());
  return {};
}

// Matches only the class that declares the property and does not look through its bases, unlike
// Property. The owner must therefore be the declaring class, or the result is none.
DynamicValue Read(const DynamicValue& target, const std::string& owner, const std::string& name) {
  for (const auto& property : ToolkitControlTable::Inspectables())
    if (property.Owner().Name() == owner && property.Name() == name) return property.GetValue(target);
  return {};
}

}  // namespace

// A class is found through a property that names it as owner, so one that declares no property of
// its own gives null even if a factory for it exists.
const TypeDescriptor* CatalogClass(const std::string& name) {
  for (const auto& property : ToolkitControlTable::Inspectables())
    if (property.Owner().Name() == name) return &property.Owner();
  return nullptr;
}

// The special cases come first, then the item factories, and the control table is the last resort.
// A class that none of them knows gives none.
DynamicValue MakeOwner(const TypeDescriptor& owner) {
  // Maps a class to the control that stands in for it: asking for UiElement gives a Panel, which
  // the rows of UiElement accept as a target.
  static const std::map<std::string, std::string> throughConcrete = {
      {"UiElement", "Panel"},
      {"PrintElement", "PageNumber"},
      {"PrintTextElement", "PageNumber"},
      {"ZoomPanSurface", "Canvas"},
  };
  const std::string& name = owner.Name();
  if (auto it = throughConcrete.find(name); it != throughConcrete.end()) return FromFactory(it->second);
  if (name == "ModuleShell") return DynamicValue::Reference(std::make_shared<TestShell>());
  if (name == "Notebook")
    return DynamicValue::Reference(std::make_shared<Notebook>(std::make_shared<NotebookQueue>()));
  if (name == "LayerPanel") {
    // The basemap is the map's: a panel switches it only with a map and the sources to switch to.
    auto panel = std::make_shared<maps::LayerPanel>();
    panel->SetMap(std::make_shared<maps::MapView>());
    panel->AddBasemapSection(std::make_shared<QuietTiles>("streets"), std::make_shared<QuietTiles>("aerials"),
                             "Basemap");
    return DynamicValue::Reference(panel);
  }
  if (name == "BreadcrumbStrip")
    return DynamicValue::Reference(std::make_shared<BreadcrumbStrip>(std::make_shared<BreadcrumbTrail>()));
  if (name == "AccountMenu") return Read(FromFactory("AppBar"), "AppBar", "Menu");
  if (name == "MenuRow") {
    // The row's menu and bar stay reachable through the row's parent links only, so keep the bar.
    static const DynamicValue bar = FromFactory("AppBar");
    // The bar is shared by all calls, so each caller gets the first row of the same menu and sees
    // what earlier callers wrote to it.
    auto rows = Read(Read(bar, "AppBar", "Menu"), "AccountMenu", "Rows");
    return (*rows.AsList())->ItemAt(0);
  }
  // Item types are matched by the address of their descriptor, so the caller must pass the
  // catalogue's own descriptor and not an equal copy.
  for (const auto& row : ToolkitControlTable::ItemFactories())
    if (row.ItemType == &owner) return row.Factory();
  return FromFactory(name);
}

const InspectableProperty& Property(const std::string& owner, const std::string& name) {
  const auto* type = CatalogClass(owner);
  // An unknown class skips the search and ends in the same exception as an unknown property, whose
  // text names both.
  const auto* property = type != nullptr ? InspectableTypes::Find(*type, name) : nullptr;
  if (property == nullptr) throw std::runtime_error("no property " + owner + "." + name);
  return *property;
}

// The owner only selects the row. The target may be of a derived class, and the row itself checks
// whether it fits.
DynamicValue Get(const DynamicValue& target, const std::string& owner, const std::string& name) {
  return Property(owner, name).GetValue(target);
}

void Set(const DynamicValue& target, const std::string& owner, const std::string& name,
         const DynamicValue& value) {
  Property(owner, name).SetValue(target, value);
}

// The text must match exactly, including case.
DynamicValue Enum(const std::string& enumeration, const std::string& member) {
  for (const auto& row : ToolkitControlTable::EnumValues())
    if (row.EnumType->Name() == enumeration)
      for (const auto& value : row.Values)
        if (value.ToString() == member) return value;
  return {};
}

void ExpectReads(const std::vector<RowCase>& cases, DynamicValue (*make)(const std::string& owner)) {
  for (const auto& c : cases) {
    // Puts the owner and the property read into the message of a failure, including one raised
    // inside the helpers.
    SCOPED_TRACE(std::string(c.Owner) + "." + c.Read);
    // Without a make function the owner must be a class that CatalogClass finds, since its
    // descriptor is dereferenced.
    const DynamicValue target = make ? make(c.Owner) : MakeOwner(*CatalogClass(c.Owner));
    // Writes run in the order listed, and cases rely on it: a caret index is limited by the text
    // written before it.
    for (const auto& [name, value] : c.Writes) Set(target, c.Owner, name, value);
    const DynamicValue read = Get(target, c.Owner, c.Read);
    EXPECT_EQ(read, c.Expected) << read.ToString().value_or("none");
  }
}

}  // namespace tirsane::testing
