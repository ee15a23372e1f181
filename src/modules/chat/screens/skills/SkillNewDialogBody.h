#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Label;
class TextArea;
class TextBox;
class UiElement;
}  // namespace tirsane

namespace modules::chat {

// The body of the "New skill" dialog: name and description, a live hint saying where the skill will be
// made or why the name is refused, and a counter of the description. It creates nothing itself.
class SkillNewDialogBody : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  using NameCheck = std::function<std::optional<std::string>(const std::string& name)>;
  static constexpr float BodyHeight = 182;

  SkillNewDialogBody();

  // The refusal sentence for a name, or none; without one every non-empty name is accepted.
  void SetNameProblem(NameCheck value);
  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextArea>& DescriptionBox() const { return description_; }
  const std::shared_ptr<tirsane::Label>& HintLabel() const { return hint_; }
  const std::shared_ptr<tirsane::Label>& Counter() const { return counter_; }
  // The name as the skill would be created: trimmed.
  std::string TrimmedName() const;
  bool IsValid() const;
  // Why Create cannot go ahead, and the box to fix; none when it can.
  std::optional<std::pair<std::string, tirsane::UiElement*>> Problem() const;
  void Refresh();

  float PreferredHeight() const override { return BodyHeight; }
  void Layout() override;

 private:
  std::optional<std::string> Refusal() const;

  NameCheck nameProblem_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> hint_;
  std::shared_ptr<tirsane::Label> descriptionLabel_;
  std::shared_ptr<tirsane::TextArea> description_;
  std::shared_ptr<tirsane::Label> counter_;
};

}  // namespace modules::chat
