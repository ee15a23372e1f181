/*
 * Holds a new skill's name and description while they are typed, and judges whether they can be
 * used. A text change in either box runs Refresh, which rewrites the hint and the counter; Problem
 * works out its answer from the same boxes on demand. No verdict is stored, so the two agree as
 * long as both go through Refusal and count the description the same way.
 */
#include "modules/chat/screens/skills/SkillNewDialogBody.h"

#include "base/Text.h"
#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Label> DialogLabel(std::string text) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(11.5f);
  return label;
}

}  // namespace

SkillNewDialogBody::SkillNewDialogBody()
    : nameLabel_(DialogLabel("Name — lowercase letters, digits and hyphens · ≤64 · becomes the directory")),
      nameBox_(std::make_shared<tirsane::TextBox>()),
      hint_(DialogLabel("")),
      descriptionLabel_(DialogLabel("Description — what the model sees; when should it load this skill?")),
      description_(std::make_shared<tirsane::TextArea>()),
      counter_(DialogLabel("")) {
  nameBox_->SetPlaceholder("release-checklist");
  description_->SetWordWrap(true);
  description_->SetFontSize(12.5f);
  counter_->SetFontSize(10.5f);
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           nameLabel_, nameBox_, hint_, descriptionLabel_, description_, counter_})
    AddChild(child);
  nameBox_->TextChanged.Subscribe([this](const std::string&) { Refresh(); });
  description_->TextChanged.Subscribe([this](const std::string&) { Refresh(); });
  // Only the height is settled here; Layout spreads the rows over whatever width the bounds have
  // later.
  SetBounds(Rect::FromXYWH(0, 0, 0, BodyHeight));
  Refresh();
}

// Refreshes at once, so a name already typed is judged by the new check.
void SkillNewDialogBody::SetNameProblem(NameCheck value) {
  CheckDrawThread();
  nameProblem_ = std::move(value);
  Refresh();
}

std::string SkillNewDialogBody::TrimmedName() const {
  return base::Trim(nameBox_->Text());
}

// An empty name counts as not refused, which keeps the hint from turning to the failure colour
// before anything is typed; Problem handles that case itself. The check is handed the trimmed
// name.
std::optional<std::string> SkillNewDialogBody::Refusal() const {
  const std::string name = TrimmedName();
  if (name.empty() || !nameProblem_) return std::nullopt;
  return nameProblem_(name);
}

bool SkillNewDialogBody::IsValid() const {
  return !Problem();
}

// The first failure wins, name before description, so the user is sent to one box at a time. The
// pointer does not own the box, which this body keeps alive.
std::optional<std::pair<std::string, tirsane::UiElement*>> SkillNewDialogBody::Problem() const {
  const std::string& description = description_->Text();
  // The grey example in an empty box is not a name.
  if (TrimmedName().empty())
    return std::make_pair("Give the skill a name — “" + nameBox_->Placeholder() + "” is only an example.",
                          nameBox_.get());
  if (auto refusal = Refusal()) return std::make_pair(*refusal, nameBox_.get());
  if (base::Trim(description).empty())
    return std::make_pair(std::string("Describe the skill: the model reads the description to decide when to "
                                      "load it."),
                          description_.get());
  // Counts the untrimmed text, as the counter does. With a limit of 1024, a description of 1024
  // passes and one of 1030 is reported as 6 over.
  const auto length = SkillText::Length(description);
  if (length > SkillDescriptionLimit)
    return std::make_pair("The description is " + std::to_string(length - SkillDescriptionLimit) +
                              " characters over its limit of " + std::to_string(SkillDescriptionLimit) + ".",
                          description_.get());
  return std::nullopt;
}

// Runs the name check on every call, hence on text changes and in Layout, so a slow check would be
// felt while typing.
void SkillNewDialogBody::Refresh() {
  CheckDrawThread();
  const auto& colors = tirsane::Theme::Current()->Colors;
  const std::string name = TrimmedName();
  const std::optional<std::string> refusal = Refusal();
  if (name.empty())
    hint_->SetText("The name becomes the folder under the skills root.");
  else if (refusal)
    hint_->SetText(*refusal);
  else
    hint_->SetText("skills/" + name + "/SKILL.md will be created");
  hint_->SetColor(refusal ? colors.StatusFail : colors.StatusPassText);
  const auto length = SkillText::Length(description_->Text());
  counter_->SetText(std::to_string(length) + " / " + std::to_string(SkillDescriptionLimit));
  counter_->SetColor(length > SkillDescriptionLimit ? colors.StatusFail : colors.TextDisabled);
}

void SkillNewDialogBody::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  nameLabel_->SetColor(colors.TextMuted);
  descriptionLabel_->SetColor(colors.TextMuted);
  // Also recolours the hint and the counter, whose colours depend on their state as well as on the
  // theme.
  Refresh();
  const Rect& b = Bounds();
  const float x = b.Left, w = b.Width();
  Place(*nameLabel_, Rect::FromXYWH(x, b.Top, w, 16));
  Place(*nameBox_, Rect::FromXYWH(x, b.Top + 18, w, 32));
  Place(*hint_, Rect::FromXYWH(x, b.Top + 54, w, 16));
  Place(*descriptionLabel_, Rect::FromXYWH(x, b.Top + 78, w, 16));
  Place(*description_, Rect::FromXYWH(x, b.Top + 96, w, 68));
  // The last row ends at 168 + 14 = 182, which is BodyHeight; changing a row's height means
  // changing that constant too.
  Place(*counter_, Rect::FromXYWH(x, b.Top + 168, w, 14));
  SelfSize(*this, Rect::FromXYWH(x, b.Top, w, BodyHeight));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
