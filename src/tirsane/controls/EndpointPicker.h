#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/EndpointKind.h"
#include "tirsane/controls/EndpointValue.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class TextBlock;

// Edits one endpoint { kind, id }: a kind box beside a lookup of the chosen kind's records, with an
// optional line under them. Rows may arrive after the value. A stored value whose kind the field does
// not offer stays held and shown, but refused with a sentence saying why.
class EndpointPicker : public UiElement {
 public:
  // A kind box that can show a kind it does not offer (the held text) while nothing is selected.
  class HeldKindBox : public ComboBox {
   public:
    const std::optional<std::string>& HeldText() const { return heldText_; }
    void SetHeldText(std::optional<std::string> value) { Assign(heldText_, std::move(value)); }

   protected:
    std::optional<std::string> FallbackText() override { return heldText_; }

   private:
    std::optional<std::string> heldText_;
  };

  EndpointPicker();

  HeldKindBox& KindBox() const { return *kindBox_; }
  LookupBox& Lookup() const { return *lookup_; }
  TextBlock& Line() const { return *line_; }
  // The standard height (28, plus 20 for the line when shown); the width is the container's.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  float KindWidth() const { return kindWidth_; }
  void SetKindWidth(float value) { Assign(kindWidth_, value); }
  const std::string& KindPlaceholder() const;
  void SetKindPlaceholder(std::string value);
  const std::string& Placeholder() const;
  void SetPlaceholder(std::string value);
  // A line under the boxes supplied by the page; empty hides it.
  const std::string& DerivedText() const { return derivedText_; }
  void SetDerivedText(std::string value) { Assign(derivedText_, std::move(value)); }
  // Both boxes draw the failure border: a required endpoint that is missing.
  bool IsError() const { return isError_; }
  void SetIsError(bool value) { Assign(isError_, value); }
  // Why the held value is refused; none when it is not.
  const std::optional<std::string>& Refusal() const { return refusal_; }
  const std::vector<std::shared_ptr<EndpointKind>>& Kinds() const { return kinds_; }
  const std::optional<EndpointValue>& Value() const { return value_; }
  // A value without a kind clears the picker. Raises nothing.
  void SetValue(std::optional<EndpointValue> value);
  // The record of the held id in the lookup; none while refused or when nothing is selected.
  LookupBox::Row SelectedRow() const;
  // Raised on the user's choices only.
  base::Event<std::optional<EndpointValue>> ValueChanged;

  // Replaces the kinds and shows the current value again. Null kinds are an argument error.
  void SetKinds(std::vector<std::shared_ptr<EndpointKind>> kinds);
  // Replaces the rows of a kind; when the held value is of exactly that kind, the lookup takes them and
  // selects the held id.
  void SetRows(const std::string& kindKey, std::vector<LookupBox::Row> rows);
  // The first kind whose key matches ignoring case; null for none.
  std::shared_ptr<EndpointKind> KindOf(const std::optional<std::string>& key) const;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  class Quiet;
  void Show();
  void Swap(const std::shared_ptr<EndpointKind>& kind);
  void OnKindPicked(int index);
  void OnRecordPicked();

  std::shared_ptr<HeldKindBox> kindBox_;
  std::shared_ptr<LookupBox> lookup_;
  std::shared_ptr<TextBlock> line_;
  bool autoSize_ = false;
  float kindWidth_ = 110;
  std::string derivedText_;
  bool isError_ = false;
  std::optional<std::string> refusal_;
  std::vector<std::shared_ptr<EndpointKind>> kinds_;
  std::optional<EndpointValue> value_;
  // Set while the picker itself changes its boxes, so their selection callbacks stay quiet.
  bool changingBoxes_ = false;
};

}  // namespace tirsane
