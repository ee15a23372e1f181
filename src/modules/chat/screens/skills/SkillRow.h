#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Icon;
class Label;
}  // namespace tirsane

namespace modules::chat {

// One skill of the library list: name, source, description, file counts, and open and delete buttons.
// A press anywhere else on the row opens the skill.
class SkillRow : public tirsane::Panel {
 public:
  SkillRow();

  void Bind(const SkillEntry& entry);
  const std::optional<SkillEntry>& Entry() const { return entry_; }
  // The last two segments of the folder path, or "Built-in".
  static std::string SourceText(const SkillEntry& entry);

  const std::shared_ptr<tirsane::Label>& Name() const { return name_; }
  const std::shared_ptr<tirsane::Label>& Source() const { return source_; }
  const std::shared_ptr<tirsane::Label>& Scripts() const { return scripts_; }
  const std::shared_ptr<tirsane::Label>& Resources() const { return resources_; }
  const std::shared_ptr<tirsane::Button>& OpenButton() const { return open_; }
  const std::shared_ptr<tirsane::Button>& DeleteButton() const { return delete_; }

  base::Event<> Opened;
  base::Event<> Deleted;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;
  void OnDescendantPointerDown(const tirsane::PointerEvent& e) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;

 private:
  bool InButtons(tirsane::gfx::Point point) const;

  std::optional<SkillEntry> entry_;
  std::string sourceText_;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Label> source_;
  std::shared_ptr<tirsane::Label> descriptionLabel_;
  std::shared_ptr<tirsane::Label> scripts_;
  std::shared_ptr<tirsane::Label> resources_;
  std::shared_ptr<tirsane::Button> open_;
  std::shared_ptr<tirsane::Button> delete_;
};

// One file of a skill in the editor: a script (never run) or a resource (read on demand).
class SkillFileRow : public tirsane::Panel {
 public:
  SkillFileRow(std::string path, bool script);
  const std::shared_ptr<tirsane::Label>& Tag() const { return tag_; }
  void Layout() override;

 private:
  bool script_;
  std::shared_ptr<tirsane::Icon> icon_;
  std::shared_ptr<tirsane::Label> path_;
  std::shared_ptr<tirsane::Label> tag_;
};

}  // namespace modules::chat
