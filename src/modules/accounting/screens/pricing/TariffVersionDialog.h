#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class DatePicker;
class FrameDispatcher;
class InfoBar;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::accounting {

class IRateCommands;

// Adds a dated version to a tariff, or ends the version in force. A refusal shows in the dialog's own
// error bar and the dialog stays; a saved tariff closes it and leaves as Saved.
class TariffVersionDialog : public tirsane::Dialog {
 public:
  class Body;
  using Track = std::function<void(base::Task<>)>;
  using Submit = std::function<base::Task<std::optional<RateOutcome>>(Body&)>;

  static std::shared_ptr<TariffVersionDialog> NewVersion(std::shared_ptr<IRateCommands> commands,
                                                         const Tariff& tariff, base::DateOnly today,
                                                         Track track);
  static std::shared_ptr<TariffVersionDialog> EndDate(std::shared_ptr<IRateCommands> commands,
                                                      const Tariff& tariff, base::DateOnly today,
                                                      Track track);

  TariffVersionDialog(std::string title, std::string confirmLabel, std::shared_ptr<Body> body, Submit submit,
                      Track track);

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  const std::shared_ptr<Body>& Fields() const { return body_; }
  const std::shared_ptr<tirsane::Button>& CancelButton() const { return Buttons().front(); }
  const std::shared_ptr<tirsane::Button>& ConfirmButton() const { return Buttons().back(); }
  bool IsSubmitting() const { return submitting_; }

  // Confirm: one submission at a time, so two quick presses add one version.
  void Confirm();
  base::Task<> SubmitAsync();

  base::Event<Tariff> Saved;

 private:
  std::shared_ptr<Body> body_;
  Submit submit_;
  Track track_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  bool submitting_ = false;
};

// The dialog's inputs: a labelled date, optionally a rate and its unit, optionally the note about what
// an end date means, and the error bar, closed until the install refuses.
class TariffVersionDialog::Body : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  Body(const std::string& dateLabel, bool withRate, bool withNote);

  const std::shared_ptr<tirsane::DatePicker>& Date() const { return date_; }
  const std::shared_ptr<tirsane::TextBox>& Rate() const { return rate_; }
  const std::shared_ptr<tirsane::TextBox>& Unit() const { return unit_; }
  const std::shared_ptr<tirsane::TextBlock>& Note() const { return note_; }
  const std::shared_ptr<tirsane::InfoBar>& ErrorBar() const { return error_; }
  std::optional<base::DateOnly> PickedDate() const;

  void AddRow(const std::string& label, std::shared_ptr<tirsane::UiElement> control);
  float PreferredHeight() const override;
  // The error bar's height at the body's width, or at 408 before the body has one.
  float ErrorHeight() const;

  void Layout() override;

 private:
  std::shared_ptr<tirsane::DatePicker> date_;
  std::shared_ptr<tirsane::TextBox> rate_;
  std::shared_ptr<tirsane::TextBox> unit_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::InfoBar> error_;
  std::vector<std::pair<std::shared_ptr<tirsane::TextBlock>, std::shared_ptr<tirsane::UiElement>>> rows_;
};

}  // namespace modules::accounting
