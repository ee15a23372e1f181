/*
 * Draws two postal-code pickers over the same sample rows, a wide editable one and a narrow
 * read-only one, and saves them as one picture. No UiScene is involved, so the sheet function does
 * by hand what a scene would do: it runs the layout passes, spreads the disabled state and draws.
 * The dark theme is current from before the pickers are built until the file is saved.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::maps;

PostalCodeRow Row(std::string state, std::string city, std::string code, std::string county) {
  PostalCodeRow row{std::move(state), std::move(city), std::move(code)};
  row.County = std::move(county);
  return row;
}

std::shared_ptr<PostalCodePicker> Picker(float left, float width) {
  auto picker = std::make_shared<PostalCodePicker>();
  picker->SetBounds(gfx::Rect::FromXYWH(left, 44, width, 0));
  picker->SetZone("Broward North");
  picker->SetMaxListHeight(420);
  auto& rows = picker->Rows();
  // The push order fixes the indexes used below: 0 to 5 are Fort Lauderdale (33301 to 33306), 6 to
  // 8 Hollywood (33019 to 33021), 9 to 12 Miami and 13 Atlanta.
  for (int i = 0; i < 6; ++i)
    rows.push_back(Row("FL", "Fort Lauderdale", std::to_string(33301 + i), "Broward"));
  for (int i = 0; i < 3; ++i) rows.push_back(Row("FL", "Hollywood", std::to_string(33019 + i), "Broward"));
  for (int i = 0; i < 4; ++i) rows.push_back(Row("FL", "Miami", std::to_string(33125 + i), "Miami-Dade"));
  rows.push_back(Row("GA", "Atlanta", "30303", "Fulton"));
  // Row 1 is 33302 and has another holder with a date, row 3 is 33304 with three holders, and row
  // 7 is 33020, whose holder is the picker's own zone. Adding rows ahead of these would move the
  // marks to other codes.
  rows[1].HeldBy = "Broward South";
  rows[1].HeldSince = "Mar 2024";
  rows[3].Holders = std::vector<std::string>{"Broward North", "Coastal", "Port Everglades"};
  rows[7].HeldBy = "Broward North";
  picker->SetCodes(std::vector<std::string>{"33301", "33302", "33020", "33126"});
  return picker;
}

// What a scene does for a disabled element's subtree each frame; the sheet draws without one.
void ShowDisabled(UiElement& element) {
  UiElementTestApi(element).SetIsEffectivelyEnabled(false);
  for (const auto& child : element.Children()) ShowDisabled(*child);
}

void PostalPickerSheet(const std::string& outDir) {
  auto saved = Theme::Current();
  Theme::SetCurrent(ThemeData::Dark());
  const auto theme = Theme::Current();
  Sheet sheet(1240, 720, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Postal-code picker: 760 wide with chips; 400 wide, read-only, Florida chosen", 10, 12, 14,
              std::nullopt, false, true);
  auto wide = Picker(10, 760);
  wide->Layout();
  wide->Layout();
  wide->Draw(sheet.Canvas());
  auto narrow = Picker(810, 400);
  narrow->SetIsReadOnly(true);
  // The list is rebuilt before the filter is used, so the choice is made against the rows added
  // above.
  narrow->Rebuild();
  narrow->StateFilter()->SetSelectedIndex(1);
  narrow->Layout();
  narrow->Layout();
  // This comes after the last layout, so the elements it marks are the ones that get drawn.
  ShowDisabled(*narrow->SelectedList());
  narrow->Draw(sheet.Canvas());
  sheet.Save(outDir, "postal-picker.png");
  Theme::SetCurrent(saved);
}

const SheetRegistration registered("postal-picker", &PostalPickerSheet);

}  // namespace
}  // namespace gallery
