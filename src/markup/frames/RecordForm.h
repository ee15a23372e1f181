#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/contracts/RecordFormIdField.h"
#include "tirsane/controls/StatusTone.h"

namespace tirsane {
class Grid;
class StatusBadge;
class TextBlock;
class TextBox;
class UiElement;
}  // namespace tirsane

namespace markup {

class CollectionTab;
class ControlRegistry;
class PartiesTab;
class RecordFormFrame;
class SectionCard;

// A record editor built from a record-form contract: a record form frame whose tabs, section cards and
// field controls come from the contract, with its rules wired in (required fields, read-only and
// enabled-by fields, visibility, mirrored party fields, collection rules, the status badge and the
// footer sentence that says why Save is or is not possible). Pages fill and read the controls; the form
// neither loads nor stores records. Main thread only.
class RecordForm {
 public:
  using ToneOf = std::function<tirsane::StatusTone(const std::string&)>;

  // A null registry means the platform registry with the system components.
  static std::shared_ptr<RecordForm> Build(std::shared_ptr<const RecordFormContract> contract, bool isNew,
                                           std::shared_ptr<ControlRegistry> registry = nullptr);
  ~RecordForm();

  // The field a lookup takes a record's id from: what the options hold when it is an identifier
  // ("order_id"), else "_id". The whole text must match, so "abc\n" is not one.
  static std::string IdFieldFor(const std::optional<std::string>& holds) {
    return RecordFormIdField::For(holds);
  }

  const std::shared_ptr<RecordFormFrame>& Frame() const { return frame_; }
  const RecordFormContract& Contract() const { return *contract_; }
  bool IsNew() const { return isNew_; }

  // The control built for the key when it is a T.
  template <class T>
  std::shared_ptr<T> Field(const std::string& key) const {
    auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }
  // Every field key that has a control, in key order.
  std::vector<std::string> ControlKeys() const;
  void SetValue(const std::string& key, const std::optional<std::string>& value);
  std::optional<std::string> ValueOf(const std::string& key) const;
  // Replaces a tab's body (a carried tab's host-made element); shown at once when the tab is active.
  void SetTabBody(const std::string& tab, std::shared_ptr<tirsane::UiElement> body);
  // The body of the first drawn tab; null when the contract draws none.
  std::shared_ptr<tirsane::UiElement> FirstTabBody() const;
  // Puts a host-made element at the end of a section, replacing the one placed there before; null
  // only removes.
  void ShowInSection(const std::optional<std::string>& sectionLabel,
                     std::shared_ptr<tirsane::UiElement> element);
  std::vector<std::shared_ptr<tirsane::UiElement>> SectionFrames(const std::string& tabLabel) const;
  void ShowStatus(const std::optional<std::string>& status, const ToneOf& toneOf);
  std::shared_ptr<tirsane::StatusBadge> StatusBadge() const;
  void RefreshSave();
  bool CanSave() const;
  std::vector<std::string> RequiredMissing() const;
  const std::vector<std::string>& Unbound() const { return unbound_; }
  std::shared_ptr<CollectionTab> Collection(const std::string& tabLabel) const;
  std::shared_ptr<PartiesTab> Parties(const std::string& tabLabel) const;
  const std::string& ActiveTab() const { return activeTab_; }

  // "kind:id"; parsing splits at the first colon that is not the first character.
  static std::string EndpointText(std::string_view kind, std::string_view id);
  static std::optional<std::pair<std::string, std::optional<std::string>>> ParseEndpoint(
      const std::optional<std::string>& text);

  // The text a control holds for predicates and the dialog's read-back; none for other controls.
  static std::optional<std::string> ValueText(tirsane::UiElement& control);
  static bool HasValue(tirsane::UiElement& control);
  // Subscribes action to the control's change; false for a control without one.
  static bool OnChange(tirsane::UiElement& control, std::function<void()> action,
                       std::vector<base::EventSubscription>& into);

  base::Event<std::string> TransitionRequested;
  base::Event<std::string, RecordFormAdd> AddRequested;

 private:
  struct Cell {
    const RecordFormSection* Section = nullptr;
    const RecordFormField* Field = nullptr;
    std::shared_ptr<tirsane::UiElement> Element;
    std::shared_ptr<tirsane::UiElement> Control;
  };
  struct Line {
    std::shared_ptr<tirsane::Grid> Row;
    std::vector<std::shared_ptr<tirsane::UiElement>> Cells;
  };

  RecordForm(std::shared_ptr<const RecordFormContract> contract, std::shared_ptr<RecordFormFrame> frame,
             bool isNew);

  std::shared_ptr<tirsane::UiElement> Sections(const RecordFormTab& tab);
  std::shared_ptr<SectionCard> Section(const RecordFormSection& section);
  std::shared_ptr<tirsane::UiElement> MakeCell(const RecordFormSection& section,
                                               const RecordFormField& field);
  std::shared_ptr<tirsane::UiElement> Control(const RecordFormField& field, const std::string& placeholder);
  std::shared_ptr<tirsane::Grid> HeaderFields(const RecordFormSection& section);
  std::shared_ptr<tirsane::UiElement> CollectionBody(const RecordFormTab& tab);
  std::shared_ptr<tirsane::UiElement> PartiesBody(const RecordFormTab& tab);
  void Wire();
  void WireCollections();
  void WireVisibility();
  void WireSameFields();
  void WireStatus();
  bool Bind(const std::optional<RecordFormPredicate>& predicate, std::function<void(bool)> apply);
  void CloseLines();
  std::shared_ptr<tirsane::UiElement> SameField(const RecordFormPartyRole& role) const;
  std::string LabelFor(const std::string& key) const;
  std::optional<std::string> RuleRefusal() const;
  bool ReadOnlyNow(const RecordFormField& field) const;
  std::shared_ptr<tirsane::UiElement> ControlOf(const std::string& key) const;

  std::shared_ptr<const RecordFormContract> contract_;
  std::shared_ptr<RecordFormFrame> frame_;
  bool isNew_ = false;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> controls_;
  std::vector<std::pair<std::string, std::shared_ptr<tirsane::UiElement>>> tabBodies_;
  std::map<std::string, std::vector<std::pair<const RecordFormSection*, std::shared_ptr<SectionCard>>>>
      sectionFrames_;
  std::string activeTab_;
  std::vector<std::pair<std::string, std::shared_ptr<CollectionTab>>> collections_;
  std::vector<std::pair<std::string, std::shared_ptr<PartiesTab>>> parties_;
  std::map<std::string, std::shared_ptr<tirsane::TextBlock>> requiredMarks_;
  std::vector<std::pair<std::shared_ptr<tirsane::TextBox>, std::string>> tokenEntries_;
  std::vector<Cell> cells_;
  std::vector<Line> lines_;
  std::vector<std::string> unbound_;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> hosted_;
  std::vector<base::EventSubscription> subscriptions_;
  // Stops a mirrored pair of lookups from echoing a copy back while it runs.
  std::vector<std::unique_ptr<bool>> copying_;
};

}  // namespace markup
