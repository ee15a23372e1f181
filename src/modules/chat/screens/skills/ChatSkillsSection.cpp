/*
 * Runs one panel that shows either the library of skills or the editor of a single one. The
 * constructor builds the fixed controls of both views once; editing_ then decides which set
 * MountView attaches and which layout method places it. SetSkills, ShowEditor and ShowLibrary
 * change the state first, then mount, then lay out, and that order matters because the later steps
 * read the state. New, open, delete and save leave as events for the host to answer, while Cancel
 * is handled here.
 */
#include "modules/chat/screens/skills/ChatSkillsSection.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/screens/skills/SkillCards.h"
#include "modules/chat/screens/skills/SkillRow.h"
#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/data/ListView.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;
using Element = std::shared_ptr<tirsane::UiElement>;

std::shared_ptr<tirsane::Label> SkillsLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  return label;
}

// The flag turns on both the fixed-width font and the line numbers: on for the SKILL.md body, off
// for the description.
std::shared_ptr<tirsane::TextArea> EditorArea(bool code) {
  auto area = std::make_shared<tirsane::TextArea>();
  area->SetWordWrap(true);
  area->SetFontSize(12.5f);
  area->SetMonospace(code);
  area->SetShowLineNumbers(code);
  return area;
}

std::shared_ptr<tirsane::Button> SkillsButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

// Blank text counts as not given. Other text is returned as typed, not trimmed, so " MIT " keeps
// its spaces.
std::optional<std::string> Optional(const std::string& text) {
  if (base::Trim(text).empty()) return std::nullopt;
  return text;
}

// Counts line breaks plus one: "a\nb" gives 2 and so does "a\n", whose last line is empty. An
// empty body has 0 lines.
int LineCount(const std::string& body) {
  if (body.empty()) return 0;
  return static_cast<int>(std::count(body.begin(), body.end(), '\n')) + 1;
}

}  // namespace

ChatSkillsSection::ChatSkillsSection() {
  libraryLabel_ = SkillsLabel("SKILL LIBRARY", 11);
  rootCard_ = std::make_shared<SkillRootCard>();
  list_ = std::make_shared<tirsane::ListView>();
  list_->SetItemHeight(56);
  list_->SetItemSpacing(6);
  list_->SetPadding(0);
  list_->SetShowBorder(false);
  list_->SetBackground(tirsane::gfx::Colors::Transparent);
  // The list calls this factory when it needs a row, after the constructor may have finished. It
  // captures this, so the rows must not raise their events once the section is gone.
  list_->SetItemTemplate(tirsane::ItemTemplate::FromFactory([this](const tirsane::Item& item, int) {
    CheckDrawThread();
    auto row = std::make_shared<SkillRow>();
    if (const auto* entry = item.As<SkillEntry>()) row->Bind(*entry);
    // The handlers are stored in the row's own events, so capturing the shared pointer would make
    // the row own itself and never be freed. The raw pointer is valid there because the handlers
    // live no longer than the row's events.
    SkillRow* raw = row.get();
    // The entry is read when the event arrives, not when the row is built, and a row without an
    // entry raises nothing.
    row->Opened.Subscribe([this, raw] {
      if (raw->Entry()) OpenRequested.Invoke(*raw->Entry());
    });
    row->Deleted.Subscribe([this, raw] {
      if (raw->Entry()) DeleteRequested.Invoke(*raw->Entry());
    });
    return std::shared_ptr<tirsane::UiElement>(std::move(row));
  }));
  emptyCaption_ = std::make_shared<tirsane::TextBlock>();
  emptyCaption_->SetText(
      "No skills of your own yet. Create one here, or drop a folder containing SKILL.md into the skills root "
      "above — both arrive the same way.");
  emptyCaption_->SetFontSize(10.5f);
  emptyCaption_->SetLineSpacing(1.5f);
  firstInfo_ = std::make_shared<InfoCard>(
      "Progressive disclosure.",
      "Only name + description are advertised to the model (~100 tokens per skill); the SKILL.md body loads "
      "via "
      "load_skill when the agent judges it relevant, resources on demand after that.");
  secondInfo_ = std::make_shared<InfoCard>(
      "Enablement is per agent.",
      "This page manages the skills themselves; which agent may use which skill is the Skills family in the "
      "Agent "
      "editor's Access tab. Read-only skill tools auto-approve. Skills never execute their scripts.");

  editorTitle_ = std::make_shared<tirsane::Label>();
  editorTitle_->SetFontSize(15);
  editorTitle_->SetBold(true);
  frontMatterLabel_ = SkillsLabel("FRONTMATTER", 11);
  nameLabel_ = SkillsLabel("Name — equals the directory · lowercase and hyphens · ≤64", 11.5f);
  nameBox_ = std::make_shared<tirsane::TextBox>();
  nameBox_->SetIsEnabled(false);
  descriptionLabel_ = SkillsLabel("Description — what the model sees before loading", 11.5f);
  description_ = EditorArea(false);
  counter_ = SkillsLabel("", 10.5f);
  licenseLabel_ = SkillsLabel("License (optional)", 11.5f);
  license_ = std::make_shared<tirsane::TextBox>();
  compatibilityLabel_ = SkillsLabel("Compatibility (optional · ≤500)", 11.5f);
  compatibility_ = std::make_shared<tirsane::TextBox>();
  tipCard_ = std::make_shared<InfoCard>(
      "",
      "Keep SKILL.md under ~500 lines (≤5000 tokens) — load_skill returns the whole body. Push depth into "
      "references/ and let the agent read them on demand.");
  filesLabel_ = SkillsLabel("FILES", 11);
  filesCard_ = std::make_shared<tirsane::Card>();
  filesCard_->SetCornerRadius(8);
  filesCard_->SetPaddingX(12);
  filesCard_->SetPaddingY(8);
  filesCard_->SetElevated(false);
  files_ = std::make_shared<tirsane::StackPanel>();
  files_->SetSpacing(0);
  files_->SetStretchCross(true);
  // The rows hang in the files panel inside this card, so MountView only attaches the card and the
  // file list comes along.
  filesCard_->AddChild(files_);
  filesCaption_ = std::make_shared<tirsane::TextBlock>();
  filesCaption_->SetText(
      "Files are managed on disk; this list mirrors the folder. Built-in skills open read-only — no Save.");
  filesCaption_->SetFontSize(10.5f);
  filesCaption_->SetLineSpacing(1.5f);
  bodyLabel_ = SkillsLabel("SKILL.MD BODY", 11);
  bodyStatus_ = SkillsLabel("", 10.5f);
  body_ = EditorArea(true);

  newButton_ = SkillsButton("New skill", tirsane::ButtonVariant::Primary);
  newButton_->SetGlyph(tirsane::IconGlyph::Plus);
  cancel_ = SkillsButton("Cancel", tirsane::ButtonVariant::Secondary);
  save_ = SkillsButton("Save", tirsane::ButtonVariant::Primary);

  newButton_->Clicked.Subscribe([this] { NewSkillRequested.Invoke(); });
  cancel_->Clicked.Subscribe([this] { ShowLibrary(); });
  save_->Clicked.Subscribe([this] { Save(); });
  description_->TextChanged.Subscribe([this](const std::string&) { UpdateCounter(); });
  // With editing_ false and no skills yet, this mounts the library with the empty caption.
  MountView();
}

ChatSkillsSection::~ChatSkillsSection() = default;

// An open editor stays open and keeps its own copy of the entry, so replacing the list does not
// disturb it. The view is mounted again because the list may have become empty or stopped being
// so.
void ChatSkillsSection::SetSkills(std::vector<SkillEntry> skills, std::optional<std::string> root) {
  CheckDrawThread();
  skills_ = std::move(skills);
  // The count reads skills_, since the parameter has been moved from by now.
  const auto builtIn = std::count_if(skills_.begin(), skills_.end(),
                                     [](const SkillEntry& s) { return s.Source == SkillSource::BuiltIn; });
  // With a root the detail gives the total and the built-in count, such as "5 skills, 2 built in";
  // without one it gives just the built-in count.
  rootCard_->Title()->SetText(root ? *root : std::string("No skills folder — built-ins only"));
  rootCard_->SetDetail(root ? "reported by the runner · searched 2 levels deep · " +
                                  std::to_string(skills_.size()) + " skills, " + std::to_string(builtIn) +
                                  " built in"
                            : "no runner attached · " + std::to_string(builtIn) + " built in");
  list_->Items().clear();
  for (const SkillEntry& skill : skills_) list_->Items().emplace_back(skill);
  list_->Refresh();
  MountView();
  Layout();
}

// The entry supplies the title, the read-only flag and the file names, and the draft supplies the
// text of the fields. The entry is kept because Save sends it along with the new draft.
void ChatSkillsSection::ShowEditor(const SkillEntry& entry, const SkillDraft& draft) {
  CheckDrawThread();
  editingEntry_ = entry;
  editorTitle_->SetText(entry.Name);
  nameBox_->SetText(draft.Name);
  description_->SetText(draft.Description);
  license_->SetText(draft.License.value_or(""));
  compatibility_->SetText(draft.Compatibility.value_or(""));
  body_->SetText(draft.Body);
  const bool writable = !entry.ReadOnly;
  // A read-only skill can be looked at but not changed; CanSave tests the same flag and keeps the
  // Save button away.
  for (const Element& control : std::initializer_list<Element>{description_, body_, license_, compatibility_})
    control->SetIsEnabled(writable);
  // The name stays locked for writable skills too, as it equals the directory. Save still reads it
  // from this box.
  nameBox_->SetIsEnabled(false);
  // The file rows are built anew for each skill, resources first and then scripts, with the flag
  // marking the scripts.
  files_->ClearChildren();
  for (const std::string& resource : entry.Resources)
    files_->AddChild(std::make_shared<SkillFileRow>(resource, false));
  for (const std::string& script : entry.Scripts)
    files_->AddChild(std::make_shared<SkillFileRow>(script, true));
  UpdateCounter();
  // Must be set before MountView, which reads it both directly and through CanSave.
  editing_ = true;
  MountView();
  Layout();
}

// The fields keep their old text, but ShowEditor fills each of them again before the editor is
// next shown.
void ChatSkillsSection::ShowLibrary() {
  CheckDrawThread();
  editingEntry_.reset();
  editing_ = false;
  MountView();
  Layout();
}

// The limit itself is still allowed: the colour changes from one past it. The counter only
// informs, as CanSave and Save do not look at the length.
void ChatSkillsSection::UpdateCounter() {
  const auto length = SkillText::Length(description_->Text());
  counter_->SetText(std::to_string(length) + " / " + std::to_string(SkillDescriptionLimit));
  const auto& colors = tirsane::Theme::Current()->Colors;
  counter_->SetColor(length > SkillDescriptionLimit ? colors.StatusFail : colors.TextDisabled);
}

// MountView, LayoutEditor and Save all ask this, so the button's presence, its place and its
// action agree.
bool ChatSkillsSection::CanSave() const {
  return editing_ && editingEntry_ && !editingEntry_->ReadOnly;
}

// Does nothing without a subscriber. The editor stays open after the event; closing it is up to
// the host, through ShowLibrary.
void ChatSkillsSection::Save() {
  if (!CanSave() || !SaveRequested.HasSubscribers()) return;
  // The values follow the member order of SkillDraft. A blank license or compatibility goes out as
  // no value rather than as empty text.
  SkillDraft draft{nameBox_->Text(), description_->Text(), Optional(license_->Text()),
                   Optional(compatibility_->Text()), body_->Text()};
  SaveRequested.Invoke(*editingEntry_, draft);
}

// Detaches everything and attaches the controls of the current view. The members hold the controls
// of the other view meanwhile, so their text and settings survive. It gives no positions, so a
// Layout has to follow.
void ChatSkillsSection::MountView() {
  CheckDrawThread();
  ClearChildren();
  std::vector<Element> children;
  if (!editing_) {
    children = {libraryLabel_, newButton_, rootCard_};
    // Either the caption or the list is attached, never both, since LayoutLibrary puts them at the
    // same spot.
    children.push_back(skills_.empty() ? Element(emptyCaption_) : Element(list_));
    children.push_back(firstInfo_);
    children.push_back(secondInfo_);
  } else {
    children = {editorTitle_, cancel_};
    if (CanSave()) children.push_back(save_);
    for (const Element& element : std::initializer_list<Element>{
             frontMatterLabel_, nameLabel_, nameBox_, descriptionLabel_, description_, counter_,
             licenseLabel_, license_, compatibilityLabel_, compatibility_, tipCard_, filesLabel_, filesCard_,
             filesCaption_, bodyLabel_, bodyStatus_, body_})
      children.push_back(element);
  }
  for (const Element& child : children) AddChild(child);
}

void ChatSkillsSection::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  // These labels took their colour when they were built, so it is set again here to follow a theme
  // switch. The counter is left out because its colour depends on the description's length.
  for (const auto& label : {libraryLabel_, frontMatterLabel_, nameLabel_, descriptionLabel_, licenseLabel_,
                            compatibilityLabel_, filesLabel_, bodyLabel_})
    label->SetColor(colors.TextMuted);
  emptyCaption_->SetColor(colors.TextDisabled);
  filesCaption_->SetColor(colors.TextDisabled);
  editorTitle_->SetColor(colors.Text);
  if (editing_)
    LayoutEditor();
  else
    LayoutLibrary();
  // Runs last, once the children have their bounds.
  tirsane::Panel::Layout();
}

void ChatSkillsSection::LayoutLibrary() {
  const Rect& b = Bounds();
  const bool wide = b.Width() >= 800;
  // From a width of 800 the right side is kept for the info cards: 300 for them and a gap of 24.
  // With bounds from 0 to 1000 the main column ends at 676 and the cards start at 700.
  const float c = wide ? b.Right - 324 : b.Right;
  const float column = std::max(0.0f, c - b.Left);
  Place(*libraryLabel_, Rect::FromXYWH(b.Left, b.Top + 6, 200, 16));
  Place(*newButton_, Rect::FromXYWH(c - 110, b.Top, 110, 28));
  Place(*rootCard_, Rect::FromXYWH(b.Left, b.Top + 40, column, 44));
  Place(*list_, Rect::FromXYWH(b.Left, b.Top + 96, column, std::max(0.0f, b.Bottom - (b.Top + 96))));
  Place(*emptyCaption_, Rect::FromXYWH(b.Left, b.Top + 96, column, 60));
  // The info cards stay attached on a narrow page but get an empty rectangle, so widening it needs
  // a layout and no new mount.
  if (!wide) {
    Place(*firstInfo_, Rect());
    Place(*secondInfo_, Rect());
    return;
  }
  const float x = b.Right - 300;
  // The height at width 300 is needed first, because the second card starts 12 below the end of
  // this one.
  const float firstHeight = firstInfo_->MeasureHeight(300);
  Place(*firstInfo_, Rect::FromXYWH(x, b.Top + 34, 300, firstHeight));
  Place(*secondInfo_, Rect::FromXYWH(x, b.Top + 34 + firstHeight + 12, 300, secondInfo_->MeasureHeight(300)));
}

void ChatSkillsSection::LayoutEditor() {
  const Rect& b = Bounds();
  const auto& colors = tirsane::Theme::Current()->Colors;
  bodyStatus_->SetColor(colors.TextDisabled);
  bodyStatus_->SetText("markdown · " + std::to_string(LineCount(body_->Text())) + " lines");
  const bool wide = b.Width() >= 800;
  // A wide page has two equal columns with 24 between them, 488 each at a width of 1000. A narrow
  // one has a single column of full width.
  const float g = wide ? (b.Width() - 24) / 2 : b.Width();
  const float x = b.Left, top = b.Top;

  Place(*editorTitle_, Rect::FromXYWH(x, top + 4, 320, 20));
  const bool saving = CanSave();
  // With a right edge of 1000, Save spans 922 to 1000 and Cancel 836 to 914. When saving is not
  // possible, Cancel moves into Save's place.
  Place(*save_, saving ? Rect::FromXYWH(b.Right - 78, top, 78, 28) : Rect());
  const float cancelRight = saving ? b.Right - 86 : b.Right;
  Place(*cancel_, Rect::FromXYWH(cancelRight - 78, top, 78, 28));

  const float sectionTop = top + 46;
  Place(*frontMatterLabel_, Rect::FromXYWH(x, sectionTop, g, 16));
  const float nameTop = sectionTop + 22;
  Place(*nameLabel_, Rect::FromXYWH(x, nameTop, g, 16));
  Place(*nameBox_, Rect::FromXYWH(x, nameTop + 18, g, 30));
  // Each step adds the label's 18 and then the box with its gap, here 30 and 12.
  const float descriptionTop = nameTop + 18 + 42;
  Place(*descriptionLabel_, Rect::FromXYWH(x, descriptionTop, g, 16));
  Place(*description_, Rect::FromXYWH(x, descriptionTop + 18, g, 76));
  const float counterTop = descriptionTop + 18 + 80;
  Place(*counter_, Rect::FromXYWH(x, counterTop, g, 14));
  // License and compatibility share the column with 12 between them, 238 each in a column of 488.
  const float half = std::max(0.0f, (g - 12) / 2);
  const float licenseTop = counterTop + 18;
  Place(*licenseLabel_, Rect::FromXYWH(x, licenseTop, half, 16));
  Place(*compatibilityLabel_, Rect::FromXYWH(x + half + 12, licenseTop, half, 16));
  Place(*license_, Rect::FromXYWH(x, licenseTop + 18, half, 30));
  Place(*compatibility_, Rect::FromXYWH(x + half + 12, licenseTop + 18, half, 30));
  const float tipTop = licenseTop + 18 + 42;
  const float tipHeight = tipCard_->MeasureHeight(g);
  Place(*tipCard_, Rect::FromXYWH(x, tipTop, g, tipHeight));
  const float filesTop = tipTop + tipHeight + 18;
  Place(*filesLabel_, Rect::FromXYWH(x, filesTop, g, 16));
  // Counts 28 for each file row plus the card's padding of 8 above and below: three files give
  // 100, none gives 16. A change to the row height or the padding has to be repeated here.
  const float cardHeight = static_cast<float>(files_->Children().size()) * 28 + 16;
  Place(*filesCard_, Rect::FromXYWH(x, filesTop + 22, g, cardHeight));
  const float captionTop = filesTop + 22 + cardHeight + 6;
  Place(*filesCaption_, Rect::FromXYWH(x, captionTop, g, 30));

  const float bodyX = wide ? x + g + 24 : x;
  // On a wide page the body starts level with the front matter in the second column. On a narrow
  // one it follows the files caption, 30 high with 6 below it.
  const float bodyTop = wide ? sectionTop : captionTop + 36;
  Place(*bodyLabel_, Rect::FromXYWH(bodyX, bodyTop, 200, 16));
  Place(*bodyStatus_, Rect::FromXYWH(bodyX + g - 200, bodyTop, 200, 16));
  // The body takes what is left down to the bottom edge, and 0 when the fields above have used it
  // up.
  Place(*body_, Rect::FromXYWH(bodyX, bodyTop + 22, g, std::max(0.0f, b.Bottom - (bodyTop + 22))));
}

}  // namespace modules::chat
