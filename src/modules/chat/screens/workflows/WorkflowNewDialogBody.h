#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Card;
class Label;
class RadioButton;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::chat {

// The body of the "New workflow" dialog: a name with a live preview of the file it becomes, and the
// choice between a blank canvas and a copy of the built-in sample. It creates nothing itself.
class WorkflowNewDialogBody : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  WorkflowNewDialogBody();

  // The trimmed name, and whether the sample is chosen.
  std::pair<std::string, bool> Choice() const;
  // 214 while the path shows, else 192; taller once laid out at a width where the hints wrap further,
  // so the second card never runs under the dialog's buttons.
  float PreferredHeight() const override;
  // Letters, digits and spaces of the name in upper camel case: "Workflows/<Name>.workflow.json".
  static std::string PathFor(std::string_view name);

  const std::shared_ptr<tirsane::Label>& NameLabel() const { return nameLabel_; }
  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::Label>& PathLabel() const { return path_; }
  const std::shared_ptr<tirsane::RadioButton>& BlankChoice() const { return blank_; }
  const std::shared_ptr<tirsane::RadioButton>& SampleChoice() const { return sample_; }

  void Layout() override;
  // A press anywhere on a choice's card (its hint, its padding) chooses it, as the radio does.
  void OnDescendantPointerDown(const tirsane::PointerEvent& e) override;

 private:
  void PaintCards();

  std::shared_ptr<tirsane::Card> blankCard_;
  std::shared_ptr<tirsane::Card> sampleCard_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> path_;
  std::shared_ptr<tirsane::RadioButton> blank_;
  std::shared_ptr<tirsane::TextBlock> blankHint_;
  std::shared_ptr<tirsane::RadioButton> sample_;
  std::shared_ptr<tirsane::TextBlock> sampleHint_;
  // From the top of the body to the bottom of the second card, at the last layout.
  float laidOutHeight_ = 0;
};

}  // namespace modules::chat
