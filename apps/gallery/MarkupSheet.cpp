// The system components as pages get them: inflated through the platform registry, their text inputs
// written as a pattern frame writes them, the lists a host fills given as JSON.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Sheet.h"
#include "base/JsonReader.h"
#include "markup/components/ComponentInstance.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 1200;
constexpr int kHeight = 720;

using Inputs = std::vector<std::pair<const char*, const char*>>;

// The caption is a child of the page, so the scene draws it together with the components and it
// must be added before the frames are rendered. Captions sit 20 above the component they name: y
// 14 for a header at y 34.
void Caption(const std::shared_ptr<Panel>& page, const std::string& text, float x, float y) {
  auto caption = std::make_shared<TextBlock>();
  caption->SetBounds(gfx::Rect::FromXYWH(x, y, 500, 16));
  caption->SetText(text);
  caption->SetFontSize(11);
  caption->SetBold(true);
  page->AddChild(caption);
}

// A component at a rectangle with its text inputs and its JSON inputs written; a refused write is
// printed, since the sheet would otherwise hide it.
std::shared_ptr<markup::ComponentInstance> Place(const std::shared_ptr<Panel>& page, const char* name,
                                                 gfx::Rect bounds, const Inputs& text,
                                                 const Inputs& json = {}) {
  // The registry returns a more general element type, and the cast result is used at once, so the
  // name must be one the platform registry builds as a ComponentInstance.
  auto component = std::dynamic_pointer_cast<markup::ComponentInstance>(
      markup::ControlRegistry::Platform()->CreateInstance(name));
  component->SetBounds(bounds);
  for (const auto& [input, value] : text) {
    // Text is converted to the input's own type by the component, and the result says whether that
    // worked. A refused value is reported and the loop goes on, so the remaining inputs are still
    // written.
    auto result = component->TrySetInputFromText(input, value);
    if (!result.Written) std::fprintf(stderr, "%s.%s: %s\n", name, input, result.Error.c_str());
  }
  // Inputs that hold lists cannot be written as plain text, so they are parsed from JSON first and
  // handed over as values. They are written after the text inputs.
  for (const auto& [input, value] : json) component->SetInput(input, base::JsonReader::Parse(value));
  page->AddChild(component);
  return component;
}

// Builds a new element tree on each call, so the dark and the light picture share no elements.
// Positions are absolute within the 1200 by 720 page.
std::shared_ptr<Panel> Build() {
  auto root = std::make_shared<Panel>();
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  Caption(root, "RECORD HEADER", 20, 14);
  // The crumbs are a list of strings, which is why they go in the JSON argument while the four
  // texts go in the first one.
  Place(root, "RecordHeader", gfx::Rect::FromXYWH(20, 34, 1160, 74),
        {{"title", "ORD-1042 \u00b7 Rotterdam \u2192 Duisburg"},
         {"subtitle", "Booked by Karin Vos \u00b7 14 Dec 2026"},
         {"dirty", "unsaved changes"},
         {"state", "Draft"}},
        {{"crumbs", R"(["Orders", "Export", "ORD-1042"])"}});

  Caption(root, "VIEW HEADER", 20, 122);
  Place(root, "ViewHeader", gfx::Rect::FromXYWH(20, 142, 1160, 74),
        {{"title", "Orders"}, {"counts", "128 orders \u00b7 12 late"}, {"primaryAction", "New order"}});

  Caption(root, "EXPLORER PANE", 20, 230);
  // Each node is an object with just a text, so the tree shows one flat level of three entries.
  Place(root, "ExplorerPane", gfx::Rect::FromXYWH(20, 250, 300, 330), {{"title", "CONNECTORS"}},
        {{"nodes", R"([{"text": "Exchange SFTP"}, {"text": "Ledger API"}, {"text": "Terminal EDI"}])"}});

  Caption(root, "PROPERTY PANE", 340, 230);
  // The returned instance is kept, unlike the others, because its sections are written further
  // down, when the pane is already on the page.
  auto pane = Place(root, "PropertyPane", gfx::Rect::FromXYWH(340, 250, 380, 380),
                    {{"title", "ORD-1042"},
                     {"badge", "LATE"},
                     {"meta", "Export \u00b7 2 containers \u00b7 reefer"},
                     {"noticeTitle", "Slot at risk"},
                     {"notice", "The terminal slot closes at 16:00; the haulier has not confirmed."},
                     {"noticeLevel", "Warning"},
                     {"bodyTitle", "Notes"},
                     {"body", "Customer asks for a call before delivery. Gate code 4471."}},
                    {});
  // The facts arrive as rows a host builds, the way a pattern frame hands typed values over.
  std::vector<DynamicValue> rows;
  // A braced list needs one element type. The std::pair deduction turns the literals into const
  // char* pointers, so the three pairs agree although their strings differ in length.
  for (auto [key, value] : {std::pair{"Customer", "Nordhavn Foods"}, std::pair{"Pickup", "Rotterdam RWG"},
                            std::pair{"Delivery", "Duisburg DIT"}})
    rows.push_back(
        DynamicValue::Reference(std::make_shared<KeyValueGrid::Row>(KeyValueGrid::Row{key, value})));
  // The list carries its element type, KeyValueGrid::Row, beside the rows, so the component can
  // check it against what the input accepts. The rows are moved into the list and must not be read
  // from the vector afterwards.
  auto sections = pane->TrySetInputValue(
      "sections",
      DynamicValue::List(std::make_shared<catalog_detail::SnapshotList>(
          std::move(rows), TypeDescriptor::Collection("read-only list", TypeOf<KeyValueGrid::Row>()))));
  if (!sections.Written) std::fprintf(stderr, "PropertyPane.sections: %s\n", sections.Error.c_str());

  Caption(root, "RECORD FOOTER", 740, 230);
  // canSave is written as the text "true" here and "false" in the second footer, so the two differ
  // in that input and in their hint.
  Place(root, "RecordFooter", gfx::Rect::FromXYWH(740, 250, 440, 52),
        {{"hint", "Save books the slot."}, {"canSave", "true"}});
  Caption(root, "RECORD FOOTER, CANNOT SAVE", 740, 316);
  Place(root, "RecordFooter", gfx::Rect::FromXYWH(740, 336, 440, 52),
        {{"hint", "A container number is missing."}, {"canSave", "false"}});
  return root;
}

// Here the name is the whole file name, extension included. The previous theme is restored only
// after the scene and the sheet have gone out of scope.
void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    UiScene scene;
    // The tree is built after the theme has been made current, so whatever an element reads from
    // the theme while it is created belongs to this picture.
    scene.SetRoot(Build());
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    // Three frames of 0.1 s go to the same canvas, each over the last, and the file keeps the
    // final state.
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, name);
  }
  Theme::SetCurrent(previous);
}

void MarkupSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "markup-components.png");
  Render(outDir, ThemeData::Light(), "markup-components-light.png");
}

const SheetRegistration registered("markup-components", &MarkupSheet);

}  // namespace
}  // namespace gallery
