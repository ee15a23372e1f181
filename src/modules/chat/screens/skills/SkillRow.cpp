/*
 * Draws one row per skill and one per file of a skill, turning entry data into short labels. Bind
 * copies the entry and fills the labels; Layout then fits the source and description to the width,
 * going back to the copied entry for the full text. Presses and button clicks leave the skill row
 * as Opened or Deleted without data, so a listener reads the skill from the row's entry. Until
 * Bind has run, neither event is raised.
 */
#include "modules/chat/screens/skills/SkillRow.h"

#include <algorithm>

#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Label> RowText(float size, bool bold = false) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetFontSize(size);
  label->SetBold(bold);
  return label;
}

std::shared_ptr<tirsane::Button> SkillRowButton(tirsane::IconGlyph glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetGlyph(glyph);
  button->SetVariant(tirsane::ButtonVariant::Subtle);
  return button;
}

// Zero gives an empty string, which SkillRow::Layout takes as a sign to reserve no room for that
// label.
std::string CountedFiles(std::size_t count, const char* one, const char* many) {
  if (count == 0) return {};
  if (count == 1) return std::string("1 ") + one;
  return std::to_string(count) + " " + many;
}

}  // namespace

SkillRow::SkillRow()
    : name_(RowText(13.5f, true)),
      source_(RowText(11)),
      descriptionLabel_(RowText(11.5f)),
      scripts_(RowText(10.5f)),
      resources_(RowText(10.5f)),
      open_(SkillRowButton(tirsane::IconGlyph::Edit)),
      delete_(SkillRowButton(tirsane::IconGlyph::Trash)) {
  SetCornerRadius(8);
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           name_, source_, descriptionLabel_, scripts_, resources_, open_, delete_})
    AddChild(child);
  open_->Clicked.Subscribe([this] {
    if (entry_) Opened.Invoke();
  });
  delete_->Clicked.Subscribe([this] {
    if (entry_) Deleted.Invoke();
  });
  SetCursor(tirsane::CursorType::Hand);
}

// Accepts both separators and joins with "/". "/srv/skills/pdf/" gives "skills/pdf", "C:\data\pdf"
// gives "data/pdf", and a single segment such as "pdf" is returned alone. A missing or empty
// folder path gives an empty string.
std::string SkillRow::SourceText(const SkillEntry& entry) {
  if (entry.Source == SkillSource::BuiltIn) return "Built-in";
  if (!entry.FolderPath || entry.FolderPath->empty()) return {};
  std::string path = *entry.FolderPath;
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  std::vector<std::string> segments;
  std::string current;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      segments.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  segments.push_back(current);
  if (segments.size() == 1) return segments.back();
  return segments[segments.size() - 2] + "/" + segments.back();
}

void SkillRow::Bind(const SkillEntry& entry) {
  CheckDrawThread();
  entry_ = entry;
  name_->SetText(entry.Name);
  source_->SetText(SourceText(entry));
  descriptionLabel_->SetText(entry.Description);
  // A single script needs its own sentence because the verb changes along with the noun.
  scripts_->SetText(entry.Scripts.size() == 1
                        ? std::string("1 script · never runs")
                        : CountedFiles(entry.Scripts.size(), "script", "scripts · never run"));
  resources_->SetText(CountedFiles(entry.Resources.size(), "resource", "resources"));
  delete_->SetIsEnabled(entry.Source != SkillSource::BuiltIn);
}

tirsane::gfx::Color SkillRow::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.Surface;
}

// Works from the right edge inwards: buttons, then resources, then scripts, with m as the right
// limit of what is still free. In a row from 0 to 600, m starts at 522, falls to 438 after
// resources and to 312 after scripts; name and source share what lies left of it.
void SkillRow::Layout() {
  const Rect& b = Bounds();
  const auto& colors = tirsane::Theme::Current()->Colors;
  const float scale = tirsane::Theme::Current()->Typography.Scale;
  name_->SetColor(colors.Text);
  source_->SetColor(colors.TextDisabled);
  descriptionLabel_->SetColor(colors.TextMuted);
  scripts_->SetColor(colors.StatusWarnText);
  resources_->SetColor(colors.TextDisabled);
  const float centre = b.Top + b.Height() / 2;
  Place(*delete_, Rect::FromXYWH(b.Right - 14 - 26, centre - 13, 26, 26));
  Place(*open_, Rect::FromXYWH(b.Right - 44 - 26, centre - 13, 26, 26));
  float m = b.Right - 78;
  if (!resources_->Text().empty()) {
    Place(*resources_, Rect::FromXYWH(m - 76, centre - 7, 76, 14));
    m -= 84;
  } else {
    Place(*resources_, Rect());
  }
  if (!scripts_->Text().empty()) {
    Place(*scripts_, Rect::FromXYWH(m - 118, centre - 7, 118, 14));
    m -= 126;
  } else {
    Place(*scripts_, Rect());
  }
  const std::string& name = name_->Text();
  // The name takes its estimated width up to the free room, and the source gets the rest. With m
  // at 312 and scale 1, a 10-character name takes 78.3 and the source runs from 100.3 to 312.
  const float nameWidth = std::min(std::max(0.0f, m - b.Left - 14),
                                   static_cast<float>(SkillText::Length(name)) * 13.5f * scale * 0.58f);
  Place(*name_, Rect::FromXYWH(b.Left + 14, b.Top + 10, nameWidth, 18));
  const float sourceLeft = b.Left + 14 + nameWidth + 8;
  const float sourceWidth = std::max(0.0f, m - sourceLeft);
  // Fitted from the entry, not from the label's own text, which may already be cut; otherwise a
  // widened row would keep its ellipsis.
  source_->SetText(SkillText::Fit(entry_ ? SourceText(*entry_) : std::string(), sourceWidth, 11));
  Place(*source_, Rect::FromXYWH(sourceLeft, b.Top + 12, sourceWidth, 14));
  const float descriptionWidth = std::max(0.0f, b.Width() - 94);
  descriptionLabel_->SetText(
      SkillText::Fit(entry_ ? entry_->Description : std::string(), descriptionWidth, 11.5f));
  Place(*descriptionLabel_, Rect::FromXYWH(b.Left + 14, b.Top + 32, descriptionWidth, 15));
  tirsane::Panel::Layout();
}

// Goes by bounds, not by enabled state, so a press on the disabled delete button of a built-in
// skill does not open it.
bool SkillRow::InButtons(tirsane::gfx::Point point) const {
  return open_->Bounds().Contains(point.X, point.Y) || delete_->Bounds().Contains(point.X, point.Y);
}

// Leaves the buttons to their own Clicked handlers. Without the test, the open button would raise
// Opened on the press and again on the click, and the delete button would open the skill as well.
void SkillRow::OnPointerDown(const tirsane::PointerEvent& e) {
  if (e.Button == tirsane::PointerButton::Left && entry_ && !InButtons(e.Position)) Opened.Invoke();
}

// A press that lands on a label inside the row counts as a press on the row itself.
void SkillRow::OnDescendantPointerDown(const tirsane::PointerEvent& e) {
  OnPointerDown(e);
}

SkillFileRow::SkillFileRow(std::string path, bool script)
    : script_(script), icon_(std::make_shared<tirsane::Icon>()), path_(RowText(11.5f)), tag_(RowText(10.5f)) {
  icon_->SetGlyph(script ? tirsane::IconGlyph::Toolbox : tirsane::IconGlyph::Document);
  path_->SetText(std::move(path));
  tag_->SetText(script ? "never runs" : "reads auto");
  AddChild(icon_);
  AddChild(path_);
  AddChild(tag_);
  SetBounds(Rect::FromXYWH(0, 0, 0, 28));
}

// The path ends 100 before the right edge and the tag starts at 92, leaving a gap of 8: in a row
// 300 wide, the path spans 20 to 200 and the tag 208 to 300.
void SkillFileRow::Layout() {
  const Rect& b = Bounds();
  const auto& colors = tirsane::Theme::Current()->Colors;
  path_->SetColor(colors.Text);
  tag_->SetColor(script_ ? colors.StatusWarnText : colors.TextDisabled);
  const float centre = b.Top + b.Height() / 2;
  Place(*icon_, Rect::FromXYWH(b.Left, centre - 6.5f, 13, 13));
  Place(*path_, Rect::FromXYWH(b.Left + 20, centre - 8, std::max(0.0f, b.Width() - 120), 16));
  Place(*tag_, Rect::FromXYWH(b.Right - 92, centre - 7, 92, 14));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
