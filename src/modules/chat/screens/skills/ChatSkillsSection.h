/*
 * Holds the state and the controls of a two-view skills panel, together with the events by which
 * it asks its host to act. The host feeds it through SetSkills and ShowEditor and subscribes to
 * the four request events. The panel changes no skill itself: it passes on the entry and the
 * edited draft.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/agents/skills/SkillDraft.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
// Declaring the names is enough for the shared pointers below. Code that uses a control returned
// by an accessor has to include that control's header.
class Button;
class Card;
class Label;
class ListView;
class StackPanel;
class TextArea;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::chat {

class InfoCard;
class SkillRootCard;

// The Skills category of the chat settings page: the library of skills under the skills root with the
// built-in ones, and an editor for one skill's front matter and body. A view: the composition hands it
// the skills and the drafts and answers its requests.
class ChatSkillsSection : public tirsane::Panel {
 public:
  ChatSkillsSection();
  ~ChatSkillsSection() override;

  // A new list and root (none without a skills folder); keeps the current view.
  void SetSkills(std::vector<SkillEntry> skills, std::optional<std::string> root);
  // Overwrites all fields with the draft, including edits not yet saved, and lays the panel out.
  void ShowEditor(const SkillEntry& entry, const SkillDraft& draft);
  // Also what the Cancel button runs; it raises no event.
  void ShowLibrary();
  // Attaches the controls of the current view without placing them, so call Layout afterwards.
  void MountView();
  void Layout() override;

  bool InEditor() const { return editing_; }
  // Has a value exactly while the editor is open, as both are set and cleared together.
  const std::optional<SkillEntry>& Editing() const { return editingEntry_; }
  const std::vector<SkillEntry>& SkillList() const { return skills_; }

  // The panel does not change its view on this or on OpenRequested; the host answers by calling
  // ShowEditor.
  base::Event<> NewSkillRequested;
  base::Event<SkillEntry> OpenRequested;
  base::Event<SkillEntry> DeleteRequested;
  // Carries the entry as given to ShowEditor and a draft of the fields' current text. It is not
  // raised for a read-only skill.
  base::Event<SkillEntry, SkillDraft> SaveRequested;

  // The accessors return controls made in the constructor and never replaced, so the pointers are
  // set in both views, even for controls not attached at the moment.
  const std::shared_ptr<SkillRootCard>& RootCard() const { return rootCard_; }
  const std::shared_ptr<tirsane::ListView>& List() const { return list_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyCaption() const { return emptyCaption_; }
  const std::shared_ptr<InfoCard>& FirstInfo() const { return firstInfo_; }
  const std::shared_ptr<InfoCard>& SecondInfo() const { return secondInfo_; }
  const std::shared_ptr<tirsane::Label>& EditorTitle() const { return editorTitle_; }
  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextArea>& DescriptionArea() const { return description_; }
  const std::shared_ptr<tirsane::Label>& Counter() const { return counter_; }
  const std::shared_ptr<tirsane::TextBox>& LicenseBox() const { return license_; }
  const std::shared_ptr<tirsane::TextBox>& CompatibilityBox() const { return compatibility_; }
  const std::shared_ptr<tirsane::StackPanel>& Files() const { return files_; }
  const std::shared_ptr<tirsane::Label>& BodyStatus() const { return bodyStatus_; }
  const std::shared_ptr<tirsane::TextArea>& BodyArea() const { return body_; }
  const std::shared_ptr<tirsane::Button>& NewButton() const { return newButton_; }
  const std::shared_ptr<tirsane::Button>& CancelButton() const { return cancel_; }
  const std::shared_ptr<tirsane::Button>& SaveButton() const { return save_; }

 private:
  void UpdateCounter();
  void Save();
  void LayoutLibrary();
  void LayoutEditor();
  bool CanSave() const;

  std::vector<SkillEntry> skills_;
  // A copy, so it stays valid when SetSkills replaces the list.
  std::optional<SkillEntry> editingEntry_;
  bool editing_ = false;

  // These pointers keep the controls alive while MountView has them detached.
  std::shared_ptr<tirsane::Label> libraryLabel_;
  std::shared_ptr<SkillRootCard> rootCard_;
  std::shared_ptr<tirsane::ListView> list_;
  std::shared_ptr<tirsane::TextBlock> emptyCaption_;
  std::shared_ptr<InfoCard> firstInfo_;
  std::shared_ptr<InfoCard> secondInfo_;
  std::shared_ptr<tirsane::Label> editorTitle_;
  std::shared_ptr<tirsane::Label> frontMatterLabel_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> descriptionLabel_;
  std::shared_ptr<tirsane::TextArea> description_;
  std::shared_ptr<tirsane::Label> counter_;
  std::shared_ptr<tirsane::Label> licenseLabel_;
  std::shared_ptr<tirsane::TextBox> license_;
  std::shared_ptr<tirsane::Label> compatibilityLabel_;
  std::shared_ptr<tirsane::TextBox> compatibility_;
  std::shared_ptr<InfoCard> tipCard_;
  std::shared_ptr<tirsane::Label> filesLabel_;
  std::shared_ptr<tirsane::Card> filesCard_;
  // A child of the files card, not of the section; its number of children sets the card's height.
  std::shared_ptr<tirsane::StackPanel> files_;
  std::shared_ptr<tirsane::TextBlock> filesCaption_;
  std::shared_ptr<tirsane::Label> bodyLabel_;
  std::shared_ptr<tirsane::Label> bodyStatus_;
  std::shared_ptr<tirsane::TextArea> body_;
  std::shared_ptr<tirsane::Button> newButton_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::Button> save_;
};

}  // namespace modules::chat
