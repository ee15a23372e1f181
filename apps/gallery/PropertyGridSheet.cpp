/*
 * Shows the property inspector at work on a sample object, in four panels side by side, once per
 * theme. A plain struct is described to InspectableTypes through getter and setter lambdas, and
 * the PropertyGrid reads and writes it through those descriptions. Each panel is its own UiScene
 * on its own surface: it is rendered until laid out, posed by a callback that sets a value or
 * clicks a button, rendered again and copied to the sheet. The type descriptors come first because
 * the property helpers use them, and registration must come before the grids are built.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sheet.h"
#include "base/Exceptions.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Alignment.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

// A quay berth as an application might hand it to the inspector.
struct Berth {
  // Two properties read this field, "Code" on the berth and "Id" on its base type, and neither can
  // change it.
  std::string Id = "B-12";
  std::string Name = "Berth 12 north";
  std::string Terminal = "Maasvlakte II";
  bool IsActive = true;
  std::int32_t Cranes = 4;
  float DraftMetres = 16.5f;
  // Starts empty, so the grid has to show a nullable value that is not set; Highlight does the
  // same for a colour.
  std::optional<float> MaxLoad;
  tirsane::Alignment Mooring = tirsane::Alignment::Start;
  tirsane::gfx::Color Marker = 0xFF2E7D32u;
  std::optional<tirsane::gfx::Color> Highlight;
  std::chrono::year_month_day Opens{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{16}};
  // Three entries, which the caption "Edit… (3)" searched for in Render relies on. A change in
  // their number has to be made there too.
  std::vector<std::string> Aliases = {"North quay", "Q12", "Deep-sea berth"};
  std::vector<std::shared_ptr<tirsane::TabItem>> Views;
};

}  // namespace
}  // namespace gallery

namespace tirsane {
// An explicit specialisation must be declared before its first use, or the compiler would
// instantiate the general template instead. These four are declared here for the property table
// below.
template <>
const TypeDescriptor& TypeOf<gfx::Color>();
template <>
const TypeDescriptor& TypeOf<std::chrono::year_month_day>();
template <>
const TypeDescriptor& TypeOf<Alignment>();
template <>
const TypeDescriptor& TypeOf<TabItem>();

// The base type exists as a descriptor only; no C++ struct stands behind it. The static local
// gives one object with a fixed address, created on first use, so the berth's descriptor can point
// to it.
const TypeDescriptor& GalleryAssetType() {
  static const TypeDescriptor d = TypeDescriptor::Class("Asset", nullptr);
  return d;
}
template <>
const TypeDescriptor& TypeOf<gallery::Berth>() {
  static const TypeDescriptor d = TypeDescriptor::Class("Berth", &GalleryAssetType());
  return d;
}
}  // namespace tirsane

namespace gallery {
namespace {

using namespace tirsane;
using catalog_detail::FromDynamic;
using catalog_detail::ToDynamic;

constexpr int kWidth = 2070;
constexpr int kHeight = 700;

// Returns a reference into the object the value refers to and takes no ownership, so it must not
// be kept longer than the target. The cast is unchecked and relies on asking for the berth's own
// type.
Berth& Of(const DynamicValue& target) {
  return *static_cast<Berth*>(target.AsObject(TypeOf<Berth>()).get());
}

// Turns a pointer to member into a property: the getter converts the field to a dynamic value, the
// setter converts back and assigns. Both lambdas hold the descriptor by reference, so it must
// outlive the property. A null description becomes an absent one.
template <class T>
InspectableProperty Field(std::string name, T Berth::*member, const TypeDescriptor& type, const char* about) {
  return InspectableProperty(
      TypeOf<Berth>(), std::move(name), type, about ? std::optional<std::string>(about) : std::nullopt,
      [member, &type](const DynamicValue& target) { return ToDynamic(Of(target).*member, type); },
      [member, &type](const DynamicValue& target, const DynamicValue& value) {
        Of(target).*member = FromDynamic<T>(value, type);
      });
}

// There is no setter, so the list as a whole cannot be replaced. The getter wraps the member in an
// OwnedList together with the berth it belongs to, and edits go through that wrapper.
template <class C>
InspectableProperty ListField(std::string name, C Berth::*member, const TypeDescriptor& type) {
  return InspectableProperty(
      TypeOf<Berth>(), std::move(name), type, std::nullopt,
      [member, &type](const DynamicValue& target) {
        return DynamicValue::List(std::make_shared<catalog_detail::OwnedList<C>>(
            target.AsObject(TypeOf<Berth>()), Of(target).*member, type));
      },
      nullptr);
}

void RegisterBerth() {
  // The lambda runs once, when the static is first initialised. Render calls this function for
  // each theme, and the second call adds nothing, so the properties are not registered twice.
  static const bool done = [] {
    std::vector<InspectableProperty> properties = {
        Field("Name", &Berth::Name, TypeOf<std::string>(), "The berth's name on the quay plan."),
        Field("Terminal", &Berth::Terminal, TypeOf<std::string>(), "The terminal the berth belongs to."),
        Field("IsActive", &Berth::IsActive, TypeOf<bool>(), "Whether vessels may be planned here."),
        Field("Cranes", &Berth::Cranes, TypeOf<std::int32_t>(), "Quay cranes serving the berth."),
        Field("DraftMetres", &Berth::DraftMetres, TypeOf<float>(), "Deepest draft allowed."),
        Field("MaxLoad", &Berth::MaxLoad, TypeDescriptor::NullableOf(TypeOf<float>()), nullptr),
        Field("Mooring", &Berth::Mooring, TypeOf<Alignment>(), "Which end vessels moor from."),
        Field("Marker", &Berth::Marker, TypeOf<gfx::Color>(), "Colour on the quay plan."),
        Field("Highlight", &Berth::Highlight, TypeDescriptor::NullableOf(TypeOf<gfx::Color>()), nullptr),
        Field("Opens", &Berth::Opens, TypeOf<std::chrono::year_month_day>(), "First day of operation."),
        ListField("Aliases", &Berth::Aliases, TypeDescriptor::Collection("list", TypeOf<std::string>())),
        ListField("Views", &Berth::Views, TypeDescriptor::Collection("list", TypeOf<TabItem>())),
        InspectableProperty(
            TypeOf<Berth>(), "Code", TypeOf<std::string>(), std::nullopt,
            [](const DynamicValue& target) { return DynamicValue(Of(target).Id); },
            [](const DynamicValue&, const DynamicValue&) {
              // Throwing is how a setter refuses a value; the text is the sentence the first panel
              // is meant to show.
              throw base::ArgumentException("A berth code is fixed once the berth is in use.", "value");
            }),
        // The register number belongs to the base type's group.
        InspectableProperty(
            GalleryAssetType(), "Id", TypeOf<std::string>(), "The asset's register number.",
            [](const DynamicValue& target) { return DynamicValue(Of(target).Id); }, nullptr),
    };
    InspectableTypes::Add(properties, {}, {});
    return true;
  }();
  (void)done;
}

std::shared_ptr<Berth> MakeBerth() {
  auto berth = std::make_shared<Berth>();
  berth->Views = {std::make_shared<TabItem>("Schedule", nullptr),
                  std::make_shared<TabItem>("Cranes", nullptr, "4"),
                  std::make_shared<TabItem>("Moorings", nullptr)};
  return berth;
}

std::shared_ptr<PropertyGrid> MakeGrid(const std::shared_ptr<Berth>& berth) {
  auto grid = std::make_shared<PropertyGrid>();
  grid->SetHeaderText("ALL PROPERTIES");
  // An empty result means there are no fixed choices, so of the berth's properties only Terminal
  // gets a list.
  grid->SetPropertyChoices([](const std::string& name) {
    return name == "Terminal" ? std::vector<std::string>{"Maasvlakte II", "Waalhaven", "Eemhaven"}
                              : std::vector<std::string>{};
  });
  // The return type is spelled out because the two returns, a pair and nullopt, have different
  // types and could not be deduced as one. The accent colour is read when the grid asks, so it
  // follows the theme current at that moment.
  grid->SetGroupStyle([](const std::string& type) -> PropertyGrid::GroupLook {
    if (type == "Berth") return std::make_pair(IconGlyph::Toolbox, Theme::Current()->Colors.Accent);
    return std::nullopt;
  });
  grid->SetSelectedObject(DynamicValue::Reference(berth));
  return grid;
}

// One scene drawn on a surface of its own and copied onto the sheet, so that several dialogs can be
// shown open side by side.
void Panelled(Sheet& sheet, float x, float y, int w, int h, const std::shared_ptr<Panel>& root,
              const std::function<void(UiScene&)>& pose) {
  auto surface = gfx::Surface::Create(w, h);
  // The root starts at 0,0 on its own surface, so a pose works in panel coordinates. The x and y
  // arguments matter only when the finished image is copied.
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, static_cast<float>(w), static_cast<float>(h)));
  UiScene scene;
  scene.SetRoot(root);
  // The pose may click a button at its bounds, and these frames give the layout the chance to set
  // them. The four later ones add 1.2 s of scene time, so that what the pose started can show.
  for (int i = 0; i < 2; ++i) scene.Render(surface->Canvas(), 0.1f);
  if (pose) pose(scene);
  for (int i = 0; i < 4; ++i) scene.Render(surface->Canvas(), 0.3f);
  sheet.Canvas().DrawImage(*surface->Snapshot(),
                           gfx::Rect::FromXYWH(x, y, static_cast<float>(w), static_cast<float>(h)));
}

std::shared_ptr<Panel> GridPage(const std::shared_ptr<PropertyGrid>& grid) {
  auto root = std::make_shared<Panel>();
  grid->SetBounds(gfx::Rect::FromXYWH(16, 16, 408, 640));
  root->AddChild(grid);
  return root;
}

void ClickButtonOf(UiScene& scene, const std::shared_ptr<PropertyGrid>& grid, const std::string& caption) {
  // Find the row's button by its caption prefix and press it as a person would.
  std::function<Button*(UiElement&)> find = [&](UiElement& e) -> Button* {
    // rfind with position 0 matches only at the start of the text, so "Edit…" also finds "Edit…
    // (3)". The search goes depth first and stops at the first hit, so with several matches the
    // earliest in the tree wins.
    if (auto* b = dynamic_cast<Button*>(&e); b && b->Text().rfind(caption, 0) == 0) return b;
    for (const auto& c : e.Children())
      if (auto* found = find(*c)) return found;
    return nullptr;
  };
  Button* button = find(*grid);
  // Without a match nothing is pressed, and the panel shows the grid with no dialog open.
  if (button == nullptr) return;
  // The centre of the button is used as a scene position, so this must run after the frames that
  // lay the grid out.
  const gfx::Point at{button->Bounds().MidX(), button->Bounds().MidY()};
  scene.PointerMove(at);
  scene.PointerDown({at, PointerButton::Left, KeyModifiers::None});
  scene.PointerUp({at, PointerButton::Left, KeyModifiers::None});
}

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  RegisterBerth();
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    sheet.Label("EVERY EDITOR KIND, A GROUP STYLE, A REFUSED VALUE", 16, 8, 11, std::nullopt, false, true);
    sheet.Label("THE STRING-LIST DIALOG", 456, 8, 11, std::nullopt, false, true);
    sheet.Label("THE COLLECTION EDITOR", 916, 8, 11, std::nullopt, false, true);
    sheet.Label("A BUTTON, FROM THE CATALOGUE'S OWN TABLES", 1626, 8, 11, std::nullopt, false, true);

    // The first three grids inspect this one object. The first panel's new code is refused and
    // leaves the berth as it was.
    auto berth = MakeBerth();
    auto grid = MakeGrid(berth);
    // The property is looked up by name among the berth's own declarations, and the write goes
    // through the grid and not straight to the setter, so it takes the path of an edit.
    Panelled(sheet, 0, 24, 440, 672, GridPage(grid), [&](UiScene&) {
      // The refused value leaves its sentence in the footer.
      for (const auto& property : *InspectableTypes::DeclaredBy(TypeOf<Berth>()))
        if (property.Name() == "Code") grid->SetValue(property, DynamicValue("B-14"));
    });

    auto second = MakeGrid(berth);
    Panelled(sheet, 450, 24, 450, 672, GridPage(second),
             [&](UiScene& scene) { ClickButtonOf(scene, second, "Edit\u2026 (3)"); });

    // Only Views stays visible, so the short prefix "Edit…" can match no other property's button.
    // The filter is set after the object was selected, hence the rebuild before rendering.
    auto third = MakeGrid(berth);
    third->SetPropertyVisible([](const std::string& property) { return property == "Views"; });
    third->Rebuild();
    Panelled(sheet, 910, 24, 700, 672, GridPage(third),
             [&](UiScene& scene) { ClickButtonOf(scene, third, "Edit\u2026"); });

    // This grid has none of the choices or styles set by MakeGrid, and the empty pose means both
    // groups of frames simply run on.
    auto control = std::make_shared<PropertyGrid>();
    control->SetSelectedObject(DynamicValue::Reference(std::make_shared<Button>()));
    Panelled(sheet, 1620, 24, 440, 672, GridPage(control), {});
    sheet.Save(outDir, "propertygrid-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void PropertyGridSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("propertygrid", &PropertyGridSheet);

}  // namespace
}  // namespace gallery
