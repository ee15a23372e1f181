/*
 * Asks for a tariff change in a small dialog, either a new version with date, rate and unit, or an
 * end date. NewVersion and EndDate each build a Body with the fields they need and a Submit
 * function that sends those fields to the store. Confirm starts SubmitAsync and hands its task to
 * the tracker. A refusal is shown in the body and leaves the dialog open; otherwise the dialog
 * closes and then raises Saved if the store returned a saved tariff.
 */
#include "modules/accounting/screens/pricing/TariffVersionDialog.h"

#include <exception>

#include "modules/accounting/contracts/ports/IRateCommands.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using tirsane::gfx::Rect;

// Layout and PreferredHeight both step by these pitches, so a change here moves the controls and
// the height together.
constexpr float RowPitch = 66;
constexpr float NotePitch = 50;
// Stands in for the width while the body has no bounds yet; it is 32 less than the dialog's width
// of 440. The error text wraps, so its height cannot be measured without a width.
constexpr float BodyWidthBeforeLayout = 408;

std::shared_ptr<tirsane::TextBox> Input(std::string placeholder) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetPlaceholder(std::move(placeholder));
  return box;
}

// The unit of the version in force, else of the latest to start; empty without versions.
std::string UnitToOffer(const Tariff& tariff, const base::DateOnly& today) {
  // A version in force wins even when a later one is already planned.
  if (const auto inForce = tariff.On(today)) return base::wire::TextOf(inForce->Unit);
  std::optional<TariffVersion> latest;
  if (tariff.Versions)
    for (const auto& version : *tariff.Versions)
      if (version && (!latest || version->EffectiveFrom > latest->EffectiveFrom)) latest = version;
  return latest ? base::wire::TextOf(latest->Unit) : std::string();
}

}  // namespace

// The date row is there in both forms. note_, rate_ and unit_ stay null unless asked for, so
// Rate() and Unit() are of use only in a body built with withRate.
TariffVersionDialog::Body::Body(const std::string& dateLabel, bool withRate, bool withNote)
    : date_(std::make_shared<tirsane::DatePicker>()), error_(std::make_shared<tirsane::InfoBar>()) {
  date_->SetPlaceholder("Pick a date...");
  date_->SetFormat("ddd, MMM d, yyyy");
  error_->SetSeverity(tirsane::InfoBarSeverity::Error);
  error_->SetTitle("That will not do");
  error_->SetIsClosable(false);
  // A refusal is a whole sentence; cut at the bar's edge it would not say what to do.
  error_->SetWrapMessage(true);
  // The bar is a child from the start but closed, and takes no height until SubmitAsync opens it.
  error_->SetIsOpen(false);
  AddRow(dateLabel, date_);
  if (withNote) {
    note_ = std::make_shared<tirsane::TextBlock>();
    note_->SetFontSize(12.5f);
    AddChild(note_);
  }
  if (withRate) {
    rate_ = Input("455.00");
    unit_ = Input("move");
    AddRow("Rate", rate_);
    AddRow("Per", unit_);
  }
  AddChild(error_);
}

// Registers the pair twice: as children of the panel, and in rows_, whose order is the order from
// top to bottom in Layout.
void TariffVersionDialog::Body::AddRow(const std::string& label,
                                       std::shared_ptr<tirsane::UiElement> control) {
  CheckDrawThread();
  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(label);
  text->SetFontSize(12.5f);
  AddChild(text);
  AddChild(control);
  rows_.emplace_back(std::move(text), std::move(control));
}

// Without a picked date this gives nothing, and the submit functions pass that on, leaving the
// answer to the store.
std::optional<base::DateOnly> TariffVersionDialog::Body::PickedDate() const {
  if (!date_->SelectedDate()) return std::nullopt;
  return base::DateOnly::FromYearMonthDay(*date_->SelectedDate());
}

float TariffVersionDialog::Body::ErrorHeight() const {
  const float width = Bounds().Width();
  return error_->MeasuredHeight(width > 0 ? width : BodyWidthBeforeLayout);
}

// Must add up to what Layout uses. A new version has three rows, 3 x 66 = 198; an end date has one
// row and the note, 66 + 50 = 116. An open error adds its own height and 14 more.
float TariffVersionDialog::Body::PreferredHeight() const {
  float height = RowPitch * static_cast<float>(rows_.size());
  if (note_) height += NotePitch;
  if (error_->IsOpen()) height += ErrorHeight() + 14;
  return height;
}

// Each row has its label at 0 to 16 and its control at 22 to 52, which leaves 14 before the next
// row at 66. The note and then the error follow below the last row.
void TariffVersionDialog::Body::Layout() {
  const Rect& b = Bounds();
  float y = b.Top;
  for (const auto& [label, control] : rows_) {
    Place(*label, Rect::FromLTRB(b.Left, y, b.Right, y + 16));
    Place(*control, Rect::FromLTRB(b.Left, y + 22, b.Right, y + 52));
    y += RowPitch;
  }
  if (note_) {
    // The note is worded afresh on each layout pass from the date picked at that moment, and
    // hidden while there is none.
    const std::optional<base::DateOnly> picked = PickedDate();
    note_->SetIsVisible(picked.has_value());
    note_->SetText(picked ? "The rate stops applying after " + picked->ToString("d MMM yyyy") +
                                "; documents dated later have no rate."
                          : std::string());
    Place(*note_, Rect::FromLTRB(b.Left, y, b.Right, y + 36));
    y += NotePitch;
  }
  Place(*error_, error_->IsOpen() ? Rect::FromLTRB(b.Left, y, b.Right, y + ErrorHeight()) : Rect{});
  Panel::Layout();
}

TariffVersionDialog::TariffVersionDialog(std::string title, std::string confirmLabel,
                                         std::shared_ptr<Body> body, Submit submit, Track track)
    : body_(std::move(body)), submit_(std::move(submit)), track_(std::move(track)) {
  SetTitle(std::move(title));
  SetWidth(440);
  tirsane::Dialog::SetContent(body_);
  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  auto confirm = std::make_shared<tirsane::Button>();
  confirm->SetText(std::move(confirmLabel));
  confirm->SetVariant(tirsane::ButtonVariant::Primary);
  confirm->Clicked.Subscribe([this] { Confirm(); });
  Buttons().push_back(cancel);
  Buttons().push_back(confirm);
  // Runs after both buttons are in the list, so that they become children of the dialog.
  SyncChildren();
}

std::shared_ptr<TariffVersionDialog> TariffVersionDialog::NewVersion(std::shared_ptr<IRateCommands> commands,
                                                                     const Tariff& tariff,
                                                                     base::DateOnly today, Track track) {
  auto body = std::make_shared<Body>("Effective from", true, false);
  // Today and the unit to offer are filled in as a start; the rate stays empty, and "455.00" is
  // only its placeholder.
  body->Date()->SetSelectedDate(today.ToYearMonthDay());
  body->Unit()->SetText(UnitToOffer(tariff, today));
  // Copies the tariff's id, so the tariff may go away while the dialog is open. The fields are
  // read from the body when the function runs, and the rate goes out as typed text, without being
  // parsed here.
  Submit submit = [commands = std::move(commands), id = tariff.Id](Body& b) {
    return commands->SaveNewVersionAsync(id, b.PickedDate(), b.Rate()->Text(), b.Unit()->Text());
  };
  return std::make_shared<TariffVersionDialog>("New version \u00B7 " + base::wire::TextOf(tariff.Code),
                                               "Add version", std::move(body), std::move(submit),
                                               std::move(track));
}

std::shared_ptr<TariffVersionDialog> TariffVersionDialog::EndDate(std::shared_ptr<IRateCommands> commands,
                                                                  const Tariff& tariff, base::DateOnly today,
                                                                  Track track) {
  auto body = std::make_shared<Body>("End date", false, true);
  body->Date()->SetSelectedDate(today.ToYearMonthDay());
  Submit submit = [commands = std::move(commands), id = tariff.Id](Body& b) {
    return commands->EndDateAsync(id, b.PickedDate());
  };
  return std::make_shared<TariffVersionDialog>("End date \u00B7 " + base::wire::TextOf(tariff.Code),
                                               "End date", std::move(body), std::move(submit),
                                               std::move(track));
}

// Ignores further presses while a submit is running, so the tracker is not given a task that does
// nothing.
void TariffVersionDialog::Confirm() {
  CheckDrawThread();
  if (submitting_) return;
  auto task = SubmitAsync();
  if (track_) track_(std::move(task));
}

// Holds submitting_ from the press until the answer is back on the frame thread. A failure to
// start the command is caught the same way as one that comes while waiting.
base::Task<> TariffVersionDialog::SubmitAsync() {
  CheckDrawThread();
  if (submitting_) co_return;
  submitting_ = true;
  std::optional<RateOutcome> outcome;
  std::exception_ptr failure;
  try {
    auto submitting = submit_(*body_);
    outcome = co_await std::move(submitting);
  } catch (...) {
    failure = std::current_exception();
  }
  // Needed on the failure path too, since the flag and the controls belong to the frame thread. It
  // stands outside the catch block because co_await is not allowed in one.
  co_await OnFrame(dispatcher_);
  // Reset before the rethrow and the refusal, so that the user can correct the fields and confirm
  // again.
  submitting_ = false;
  if (failure) std::rethrow_exception(failure);
  const auto& error = body_->ErrorBar();
  if (outcome && outcome->Refusal) {
    error->SetMessage(*outcome->Refusal);
    error->SetIsOpen(true);
    // Opening the bar changes the height the body needs, so the dialog is laid out again at once.
    Layout();
    co_return;
  }
  error->SetIsOpen(false);
  // Closes before raising Saved, so listeners run with the dialog already closed. An outcome with
  // neither a refusal nor a saved tariff closes it without the event.
  Close();
  if (outcome && outcome->Saved) Saved.Invoke(*outcome->Saved);
}

}  // namespace modules::accounting
