/*
 * Renders a page of input controls in chosen states, such as checked, disabled, empty, in error or
 * open, to one image per theme. Four column functions fill a shared panel at hard-coded
 * coordinates, and two of them also collect the controls whose popups should show. The page goes
 * into a scene and is rendered, the collected controls are clicked, and the scene is rendered
 * again with its popups before the sheet is saved. The current theme is global state, so it is
 * switched before the controls are built and put back at the end.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/Calendar.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ColorPicker.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/EndpointPicker.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/RangeSlider.h"
#include "tirsane/controls/RatingControl.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TimePicker.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;
using namespace std::chrono;
using gfx::Rect;

namespace {

// The root panel and the sheet share this size. The rightmost column starts at 930 and its
// calendars are 280 wide, so they end at 1210 and leave a 30 px margin.
constexpr int kWidth = 1240;
constexpr int kHeight = 800;

// Holds the root panel and places controls on it by absolute position; there is no automatic
// layout, so moving one control means checking its neighbours by hand.
class Page {
 public:
  Page() : root_(std::make_shared<Panel>()) { root_->SetBounds(Rect::FromXYWH(0, 0, kWidth, kHeight)); }

  const std::shared_ptr<Panel>& Root() const { return root_; }

  // The default argument is evaluated anew on each call, so two calls never share an element. The
  // bounds are set before the element joins the root, and the returned pointer lets the caller set
  // its state afterwards.
  template <class T>
  std::shared_ptr<T> Add(Rect bounds, std::shared_ptr<T> element = std::make_shared<T>()) {
    element->SetBounds(bounds);
    root_->AddChild(element);
    return element;
  }

  // A title keeps the label's own colour. The other captions read the muted colour from the
  // current theme right here, so the theme has to be switched before a caption is made.
  void Caption(const std::string& text, float x, float y, bool title = false) {
    auto label = Add<Label>(Rect::FromXYWH(x, y, 290, title ? 26 : 18));
    label->SetText(text);
    label->SetFontSize(title ? 17 : 11.5f);
    label->SetBold(title);
    if (!title) label->SetColor(Theme::Current()->Colors.TextMuted);
  }

 private:
  std::shared_ptr<Panel> root_;
};

// An empty code leaves the field out of the row altogether instead of storing an empty string, so
// a row made with two arguments has just _id and name.
LookupBox::Row Record(std::string id, std::string name, std::string code = {}) {
  DictionaryRow::Fields fields{{"_id", std::move(id)}, {"name", std::move(name)}};
  if (!code.empty()) fields.emplace("code", std::move(code));
  return std::make_shared<DictionaryRow>(std::move(fields));
}

void ChoiceColumn(Page& page) {
  const float x = 20;
  page.Caption("CheckBox", x, 56);
  auto checked = page.Add<CheckBox>(Rect::FromXYWH(x, 74, 260, 28));
  checked->SetText("Send delivery notices");
  checked->SetIsChecked(true);
  auto unchecked = page.Add<CheckBox>(Rect::FromXYWH(x, 104, 260, 28));
  unchecked->SetText("Hold for customs");
  auto disabled = page.Add<CheckBox>(Rect::FromXYWH(x, 134, 260, 28));
  disabled->SetText("Disabled, checked");
  disabled->SetIsChecked(true);
  disabled->SetIsEnabled(false);

  page.Caption("RadioButton", x, 176);
  auto group = std::make_shared<RadioGroup>();
  const char* modes[] = {"Truck", "Rail", "Barge"};
  for (int i = 0; i < 3; ++i) {
    // A step of 90 with a width of 86 leaves a 4 px gap: the buttons start at x = 20, 110 and 200.
    auto radio = page.Add<RadioButton>(Rect::FromXYWH(x + 90.0f * static_cast<float>(i), 194, 86, 24));
    radio->SetText(modes[i]);
    radio->SetGroup(group);
    // Checked after joining the group, which makes Rail the chosen option.
    if (i == 1) radio->SetIsChecked(true);
  }

  page.Caption("ToggleSwitch", x, 232);
  auto on = page.Add<ToggleSwitch>(Rect::FromXYWH(x, 250, 260, 28));
  on->SetText("Live tracking");
  on->SetIsOn(true);
  auto off = page.Add<ToggleSwitch>(Rect::FromXYWH(x, 280, 260, 28));
  off->SetText("Night shifts");

  page.Caption("SegmentedControl", x, 322);
  auto segments = page.Add<SegmentedControl>(Rect::FromXYWH(x, 340, 270, 32));
  // The four segments show four states: Day is plain, Week is selected by index 1, Month is
  // derived and Year is disabled. The derived and disabled sets hold segment texts, so renaming an
  // item means renaming it there too.
  segments->Items() = {"Day", "Week", "Month", "Year"};
  segments->SetSelectedIndex(1);
  segments->DerivedSegments().insert("Month");
  segments->DisabledSegments().insert("Year");
  auto narrow = page.Add<SegmentedControl>(Rect::FromXYWH(x, 380, 200, 32));
  narrow->Items() = {"Import", "Export", "Transhipment"};
  narrow->SetSelectedIndex(2);

  page.Caption("RatingControl", x, 426);
  auto rating = page.Add<RatingControl>(Rect::FromXYWH(x, 444, 150, 28));
  rating->SetValue(3);

  page.Caption("Slider", x, 488);
  auto slider = page.Add<Slider>(Rect::FromXYWH(x, 506, 270, 24));
  slider->SetValue(62);
  page.Caption("RangeSlider", x, 542);
  auto range = page.Add<RangeSlider>(Rect::FromXYWH(x, 560, 270, 24));
  range->SetUpperValue(80);
  range->SetLowerValue(25);
  page.Caption("NumericUpDown", x, 596);
  auto number = page.Add<NumericUpDown>(Rect::FromXYWH(x, 614, 140, 28));
  number->SetDecimals(2);
  number->SetValue(12.5f);
}

void PickerColumn(Page& page) {
  const float x = 320;
  page.Caption("ColorPicker", x, 56);
  auto colour = page.Add<ColorPicker>(Rect::FromXYWH(x, 74, 260, 140));
  colour->SetColor(0xFF2F8A9B);
  auto disabledColour = page.Add<ColorPicker>(Rect::FromXYWH(x, 222, 260, 60));
  disabledColour->SetIsEnabled(false);

  page.Caption("TokenBox", x, 296);
  auto tokens = page.Add<TokenBox>(Rect::FromXYWH(x, 314, 270, 40));
  tokens->SetTokens({"reefer", "hazmat", "overweight", "priority"});
  auto chipsOnly = page.Add<TokenBox>(Rect::FromXYWH(x, 428, 270, 40));
  chipsOnly->SetAllowsEntry(false);
  chipsOnly->SetTokens({"NLRTM", "DEHAM"});
  chipsOnly->SyncChips();

  page.Caption("LookupBox, id pending its rows", x, 490);
  auto pending = page.Add<LookupBox>(Rect::FromXYWH(x, 508, 270, 28));
  // This box gets an id but no rows, so there is no name to look up for it.
  pending->SetSelectedId("T-4471");
  page.Caption("LookupBox, template", x, 544);
  auto lookup = page.Add<LookupBox>(Rect::FromXYWH(x, 562, 270, 28));
  // The placeholders are field keys written by Record. Both rows therefore need a code; for id 2
  // the fields are DEHAM and Hamburg.
  lookup->SetDisplayTemplate("{code} · {name}");
  lookup->Rows() = {Record("1", "Rotterdam", "NLRTM"), Record("2", "Hamburg", "DEHAM")};
  lookup->SetSelectedId("2");
  page.Caption("ComboBox, error and disabled", x, 598);
  auto error = page.Add<ComboBox>(Rect::FromXYWH(x, 616, 130, 28));
  error->Items() = {"Export"};
  error->SetIsError(true);
  auto off = page.Add<ComboBox>(Rect::FromXYWH(x + 140, 616, 130, 28));
  off->SetIsEnabled(false);
}

// Appends the controls to be opened to openers instead of opening them here, because the popups
// are wanted once the page is in a scene. The space under each such control is left free for its
// popup: the combo ends at y = 102 and the next caption starts at 330.
void EndpointColumn(Page& page, std::vector<std::shared_ptr<UiElement>>& openers) {
  const float x = 620;
  page.Caption("ComboBox, open with actions", x, 56);
  auto combo = page.Add<ComboBox>(Rect::FromXYWH(x, 74, 270, 28));
  combo->Items() = {"Rotterdam", "Hamburg", "Antwerp", "Felixstowe", "Le Havre"};
  combo->SetSelectedIndex(1);
  combo->SetShowAdd(true);
  combo->SetShowRefresh(true);
  openers.push_back(combo);

  // Both endpoint pickers receive these same kind objects, so a change to one kind would show in
  // both. The port kind is given no rows.
  auto kinds = std::vector<std::shared_ptr<EndpointKind>>{
      std::make_shared<EndpointKind>(
          "terminal", "Terminal",
          std::vector<LookupBox::Row>{Record("T1", "Euromax"), Record("T2", "Delta")}),
      std::make_shared<EndpointKind>("port", "Port")};
  page.Caption("EndpointPicker", x, 330);
  auto endpoint = page.Add<EndpointPicker>(Rect::FromXYWH(x, 348, 290, 28));
  endpoint->SetAutoSize(true);
  endpoint->SetKinds(kinds);
  endpoint->SetValue(EndpointValue{"terminal", "T2"});
  endpoint->SetDerivedText("Port of Rotterdam");
  page.Caption("EndpointPicker, refused value", x, 410);
  auto refused = page.Add<EndpointPicker>(Rect::FromXYWH(x, 428, 290, 28));
  refused->SetAutoSize(true);
  refused->SetKinds(kinds);
  // The kind "depot" is neither "terminal" nor "port", which is what makes this the refused case;
  // adding such a kind above would defeat the example.
  refused->SetValue(EndpointValue{"depot", "D7"});

  page.Caption("TimePicker, open", x, 490);
  auto time = page.Add<TimePicker>(Rect::FromXYWH(x, 508, 140, 28));
  // Durations of different units add up to the finer one: 14 hours and 30 minutes make 870
  // minutes.
  time->SetSelectedTime(hours{14} + minutes{30});
  openers.push_back(time);
  // No time is set, so this one shows the empty state beside the open picker.
  auto emptyTime = page.Add<TimePicker>(Rect::FromXYWH(x + 150, 508, 140, 28));
  (void)emptyTime;
}

void CalendarColumn(Page& page, std::vector<std::shared_ptr<UiElement>>& openers) {
  const float x = 930;
  page.Caption("DatePicker, open", x, 56);
  auto date = page.Add<DatePicker>(Rect::FromXYWH(x, 74, 270, 28));
  date->SetSelectedDate(2026y / February / 16);
  openers.push_back(date);
  auto narrow = page.Add<DatePicker>(Rect::FromXYWH(x + 0, 384, 130, 28));
  narrow->SetSelectedDate(2026y / December / 16);
  auto placeholder = page.Add<DatePicker>(Rect::FromXYWH(x + 140, 384, 130, 28));
  (void)placeholder;

  page.Caption("Calendar, months view", x, 430);
  auto months = page.Add<Calendar>(Rect::FromXYWH(x, 448, 280, 150));
  // Today is pinned to a fixed date, so the picture does not depend on the day it is made.
  months->SetToday(2026y / February / 11);
  months->SetDisplayMonth(2026y / February / 1);
  // OnClick takes no position, so the pointer press before it has to supply one. The point is half
  // of the 280 px width across and 18 px below the top edge, where the title sits; moving the
  // calendar means moving these numbers as well.
  months->OnPointerDown({{x + 140, 448 + 18}, PointerButton::Left, KeyModifiers::None});
  months->OnClick();  // the title zooms out
  page.Caption("Calendar, disabled", x, 610);
  auto disabled = page.Add<Calendar>(Rect::FromXYWH(x, 628, 280, 160));
  disabled->SetToday(2026y / February / 11);
  disabled->SetDisplayMonth(2026y / February / 1);
  disabled->SetSelectedDate(2026y / February / 20);
  disabled->SetIsEnabled(false);
}

void RenderInputs(const std::string& outDir, const std::shared_ptr<ThemeData>& theme,
                  const std::string& name) {
  auto previous = Theme::Current();
  // Must come before the page is built, since captions take their colour from the current theme
  // while being created.
  Theme::SetCurrent(theme);
  Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);

  Page page;
  page.Caption(theme->IsLight ? "Inputs and pickers, light theme" : "Inputs and pickers, dark theme", 20, 14,
               true);
  std::vector<std::shared_ptr<UiElement>> openers;
  ChoiceColumn(page);
  PickerColumn(page);
  EndpointColumn(page, openers);
  CalendarColumn(page, openers);

  UiScene scene;
  scene.SetRoot(page.Root());
  // Drawn once with the popups still closed, so the controls have been through the scene before
  // they are clicked.
  scene.Render(sheet.Canvas(), 0);
  // Open every popup at once, each below its own control; a click would light-dismiss the others.
  for (const auto& opener : openers) opener->OnClick();
  for (const auto& entry : scene.Popups()) {
    // The popups of the combo and the time picker are of other types, for which the cast gives
    // null and they are skipped. The date picker creates its calendar on opening, so today can be
    // pinned only after the clicks and before the next render.
    if (auto* calendar = dynamic_cast<DatePicker::CalendarPopup*>(entry.Element.get())) {
      calendar->Calendar().SetToday(2026y / February / 11);
    }
  }
  // These passes paint over the first one on the same canvas, now with the popups present.
  scene.Render(sheet.Canvas(), 1);
  scene.Render(sheet.Canvas(), 1);
  sheet.Save(outDir, name);
  Theme::SetCurrent(previous);
}

void InputsSheet(const std::string& outDir) {
  RenderInputs(outDir, ThemeData::Dark(), "inputs-dark.png");
  RenderInputs(outDir, ThemeData::Light(), "inputs-light.png");
}

// A namespace-scope object: its constructor hands over the name and the function during static
// initialisation, so nothing here calls InputsSheet directly. The unnamed namespace gives it
// internal linkage, which lets other sheets reuse the name registered.
const SheetRegistration registered("inputs", &InputsSheet);

}  // namespace

}  // namespace gallery
