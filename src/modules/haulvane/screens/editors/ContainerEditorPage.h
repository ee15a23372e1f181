/*
 * Declares the editor page for one container, whose state is the record being edited plus the
 * status shown on the badge. LoadAsync comes before a person edits, since it supplies the lookup
 * rows and calls Fill; after that, Read and SendAsync serve a save while MoveAsync serves a status
 * change. The two paths meet in container_ and status_, which a move updates and a save reads.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class IContainerCommands;
class IContainerQueries;
class IContainerTransitions;

// Creates or edits one container: its number, size, line, terminal, free days, per diem and the chassis
// and genset under it. The header badge offers the moves a person may make in the lifecycle.
class ContainerEditorPage : public EditorPage {
 public:
  static constexpr const char* PerDiemRefusal = "The per diem is an amount of zero or more.";

  // The transition and save ports must not be null, or construction throws. No container means the
  // page creates a new one.
  ContainerEditorPage(std::shared_ptr<IContainerQueries> service, std::optional<Container> container,
                      std::shared_ptr<IContainerTransitions> transitions,
                      std::shared_ptr<IContainerCommands> saves);
  ~ContainerEditorPage() override;

  std::shared_ptr<tirsane::LookupBox> Size() const;
  std::shared_ptr<tirsane::LookupBox> Line() const;
  std::shared_ptr<tirsane::TextBlock> Consignee() const;
  std::shared_ptr<tirsane::LookupBox> Terminal() const;
  std::shared_ptr<tirsane::DatePicker> LastFreeDay() const;
  std::shared_ptr<tirsane::DatePicker> ReturnBy() const;
  std::shared_ptr<tirsane::LookupBox> Chassis() const;
  std::shared_ptr<tirsane::LookupBox> Genset() const;
  using EditorPage::Text;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Must be called on the draw thread. A port failure reaches the awaiter as an exception, while a
  // refusal ends normally and is kept in Hint.
  base::Task<> MoveAsync(std::optional<std::string> label, base::CancellationToken cancellation = {});
  void ShowStatus();
  void Fill();
  // The container a save sends, or none with the per diem's refusal.
  std::optional<haulvane::Container> Read() const;
  static tirsane::StatusTone Tone(const std::string& label);

  ContainerStatus Status() const { return status_; }
  const std::optional<ContainerStatus>& PriorStatus() const { return prior_; }
  const std::optional<haulvane::Container>& Edited() const { return container_; }
  const std::string& Title() const { return title_; }
  const std::string& Hint() const { return hint_; }

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  template <class T>
  std::shared_ptr<T> FieldOf(const std::string& key) const;

  std::shared_ptr<IContainerQueries> service_;
  std::shared_ptr<IContainerTransitions> transitions_;
  std::shared_ptr<IContainerCommands> saves_;
  // Empty while creating a new container, and tested throughout to tell the two cases apart.
  std::optional<haulvane::Container> container_;
  // The starting status of a new container; the constructor replaces it with the stored one when
  // editing.
  ContainerStatus status_ = ContainerStatus::Available;
  std::optional<ContainerStatus> prior_;
  // Worked out by LoadAsync and shown by Fill, so a Fill before loading shows the dash.
  std::string consignee_ = "\u2014";
  // Read and written on the draw thread only, which lets it block a second move without a lock.
  bool moving_ = false;
  std::string title_;
  std::string hint_;
};

}  // namespace modules::haulvane
