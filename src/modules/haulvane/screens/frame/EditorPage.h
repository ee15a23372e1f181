#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/layout/Grid.h"

namespace markup {
class RecordForm;
}
namespace tirsane {
class ComboBox;
class FrameDispatcher;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::haulvane {

// What every record editor of the module stands on: the record form of its form contract, the
// header, Save one submission at a time, the refusal in the footer and the way back to its list. A
// page takes its controls by key, fills them from its record and reads them into a draft; the frame
// sends nothing itself. Main thread only, except that port calls complete anywhere.
class EditorPage : public tirsane::Grid {
 public:
  // Which ports a page was given, checked before anything is built: the command port first.
  struct Ports {
    bool Commands = false;
    std::string CommandsName = "commands";
    // Empty: the exception's own message.
    std::string CommandsMessage;
    bool Service = false;
  };
  // How a save ended: stored, or refused with a sentence (none when the install gave none).
  struct SaveAnswer {
    bool Stored = false;
    std::optional<std::string> Refusal;
  };
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  ~EditorPage() override;

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { Assign(ui_, std::move(ui)); }
  const std::shared_ptr<markup::RecordForm>& Form() const { return form_; }
  const std::string& FormFile() const { return formFile_; }
  const std::optional<std::string>& LastRefusal() const { return lastRefusal_; }
  bool IsSaving() const { return saving_; }
  // The title and state the header shows.
  const std::string& HeaderTitle() const { return headerTitle_; }
  const std::optional<std::string>& HeaderState() const { return headerState_; }
  // A status move was stored during this visit: Cancel and Back then close with true, so the list
  // reloads.
  bool Changed() const { return changed_; }

  // Loads the choice lists and fills the form from the record; the form is clean afterwards.
  virtual base::Task<> LoadAsync(base::CancellationToken cancellation = {}) = 0;
  // Reads the form and sends it. While one save runs a second does nothing: two presses would create
  // the record twice.
  base::Task<> SaveAsync(base::CancellationToken cancellation = {});

  // A lookup record: "_id" first, then the pairs in order.
  static tirsane::LookupBox::Row Row(const std::string& id, const Pairs& pairs);
  // A lookup record of exactly the pairs.
  static tirsane::LookupBox::Row Record(const Pairs& pairs);
  static void SetRows(tirsane::LookupBox& lookup, std::vector<tirsane::LookupBox::Row> rows);
  // Binds the lookup to the value (none when empty) and selects the record it names, if loaded.
  static void SetLookup(tirsane::LookupBox& lookup, const base::wire::NullableText& value);
  // Selects the option equal to the text; -1 when none is.
  static void SelectOption(tirsane::ComboBox& choice, const std::string& text);
  // A whole number as a person types it: blanks around it and a leading sign allowed, nothing else.
  static std::optional<std::int32_t> WholeNumber(std::string_view text);
  // The lookup's selected id, or empty text.
  static std::string SelectedIdOf(tirsane::LookupBox* lookup);

  // True when the page closes; with true after a save.
  base::Event<bool> Closed;
  // The save the Save button starts.
  base::Event<base::Task<>> Working;

  void Layout() override;

 protected:
  EditorPage(const Ports& ports, std::string formFile, std::string noun, bool isNew);

  // Reads the form and awaits the command port's save, or refuses before sending anything.
  virtual base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) = 0;
  // Runs before a refusal is shown in the footer.
  virtual void OnRefused() {}
  // Whether Save may be pressed again under a refusal; a read-only record keeps it off.
  virtual bool SaveAfterRefusal() const { return true; }

  void ShowHeader(const std::string& title, const std::optional<std::string>& state);
  // The controls the page cannot do without: each fails naming the form file and what it lacks.
  std::shared_ptr<tirsane::TextBox> Text(const std::string& key) const;
  std::shared_ptr<tirsane::LookupBox> Lookup(const std::string& key) const;
  std::shared_ptr<tirsane::ComboBox> Choice(const std::string& key) const;
  std::shared_ptr<tirsane::TextBlock> ReadOnlyKey(const std::string& key) const;
  // The value text of the first field labelled so, in any section of any tab.
  std::shared_ptr<tirsane::TextBlock> ReadOnlyField(const std::string& label) const;
  // The value text of the row labelled so in a section of that label; none when the form has none.
  std::shared_ptr<tirsane::TextBlock> FindRow(const std::string& section, const std::string& label) const;
  [[noreturn]] void Lacks(const std::string& what) const;

  void SetChanged(bool changed) { changed_ = changed; }

  std::vector<base::EventSubscription> subscriptions_;

 private:
  std::string formFile_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<markup::RecordForm> form_;
  std::optional<std::string> lastRefusal_;
  std::string headerTitle_;
  std::optional<std::string> headerState_;
  bool saving_ = false;
  bool changed_ = false;
};

}  // namespace modules::haulvane
