/*
 * Binds one place to the fields of a form, reads them back and sends them to the place commands.
 * Fill and Read are the two directions: the constructor fills the form from place_, and SendAsync
 * sends what Read collects. LoadAsync runs in between to give the country lookup its rows, and
 * must not lose the code already chosen there. place_ is not updated by a save; it supplies the
 * header, the kind and whether the code is locked.
 */
#include "modules/haulvane/screens/places/PlaceEditorPage.h"

#include <utility>

#include "application/relay/RelayException.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/exceptions/CountryDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/PlaceFacts.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/data/ListView.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

// The base class is initialised before the members, so its null checks and the !place test see the
// parameters before they are moved from.
PlaceEditorPage::PlaceEditorPage(std::shared_ptr<IPlaceQueries> service, std::optional<haulvane::Place> place,
                                 std::optional<std::vector<std::string>> terminals,
                                 std::shared_ptr<IPlaceCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through IPlaceCommands", service != nullptr},
                 "ports.form.json", "port", !place),
      service_(std::move(service)),
      commands_(std::move(commands)),
      place_(std::move(place)) {
  // The controls the page reads: a contract without them fails here, naming what it lacks.
  Locode();
  Name();
  Authority();
  TimeZone();
  Country();
  Functions();
  // From here on the code reads place_, because the parameter place has been moved from.
  if (place_)
    ShowHeader(place_->ComposedLabel(), std::string("In your list"));
  else
    ShowHeader("New port", std::string("New"));
  terminals_ = std::make_shared<tirsane::ListView>();
  terminals_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 600, 300));
  terminals_->SetItemTemplate(tirsane::ItemTemplate::Text());
  // No terminals given leaves the list empty, the same as an empty vector.
  if (terminals)
    for (const std::string& name : *terminals) terminals_->Items().push_back(tirsane::Item(name));
  Form()->SetTabBody("Terminals", terminals_);
  Form()->Frame()->LoadRecord([this] { Fill(place_); });
  // A stored reference keeps its code.
  if (place_) Locode()->SetIsEnabled(false);
}

PlaceEditorPage::~PlaceEditorPage() = default;

void PlaceEditorPage::Fill(const std::optional<haulvane::Place>& place) {
  CheckDrawThread();
  // Reads a text member through a pointer to member, so a new place without a record gives an
  // empty string for each field.
  const auto text = [&place](base::wire::NullableText haulvane::Place::*member) {
    return place ? base::wire::TextOf((*place).*member) : std::string();
  };
  Locode()->SetText(text(&haulvane::Place::Locode));
  Name()->SetText(text(&haulvane::Place::Name));
  Authority()->SetText(text(&haulvane::Place::Authority));
  SetLookup(*Country(), place ? place->Country : base::wire::NullableText());
  TimeZone()->SetText(text(&haulvane::Place::TimeZone));
  // A new place counts as a seaport. Read uses the same default, and the two must agree or the
  // form would show a kind other than the one saved.
  Functions()->SetText(PlaceFacts::KindLabel(place ? place->Kind : PlaceKind::Seaport));
}

haulvane::Place PlaceEditorPage::Read() const {
  haulvane::Place read;
  read.Locode = Locode()->Text();
  read.Name = Name()->Text();
  read.Authority = Authority()->Text();
  read.TimeZone = TimeZone()->Text();
  read.Country = SelectedIdOf(Country().get());
  // The form shows the kind only as a read-only label, so it comes from the edited place and not
  // from the text.
  read.Kind = place_ ? place_->Kind : PlaceKind::Seaport;
  return read;
}

// An unreachable country directory is not an error here: the load goes on with no rows and keeps
// the sentence. Other exceptions pass to the caller.
base::Task<> PlaceEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  base::wire::RecordList<IsoCountry> countries;
  std::optional<std::string> problem;
  try {
    auto reading = service_->CountryChoicesAsync(cancellation);
    countries = co_await std::move(reading);
  } catch (const CountryDirectoryUnavailableException& unavailable) {
    problem = Unreachable::Sentence(unavailable);
  } catch (const application::RelayUnreachableException& unreachable) {
    problem = Unreachable::Sentence(unreachable);
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Also clears the sentence of an earlier load when this one succeeds.
  countryProblem_ = std::move(problem);
  // Without countries the lookup keeps the place's code bound, so a save still sends it.
  const std::string remembered = SelectedIdOf(Country().get());
  // The lambda borrows countries and remembered from this coroutine, so it may only run while
  // LoadAsync is still active.
  Form()->Frame()->LoadRecord([this, &countries, &remembered] {
    CheckDrawThread();
    std::vector<tirsane::LookupBox::Row> rows;
    if (countries)
      for (const auto& country : *countries) {
        if (!country) continue;
        const std::string& code = base::wire::TextOf(country->Code);
        rows.push_back(Row(code, {{"alpha2", code}, {"name", base::wire::TextOf(country->Name)}}));
      }
    SetRows(*Country(), std::move(rows));
    // Bound again after the rows are replaced: a place with code "NL" still has "NL" selected,
    // whether or not the new rows contain it.
    SetLookup(*Country(), remembered);
  });
}

// Turns the service's answer into the page's: stored gives success, a refusal is passed on with
// its reason, and no answer at all counts as not saved, without a reason. Exceptions are left to
// the caller.
base::Task<EditorPage::SaveAnswer> PlaceEditorPage::SendAsync(base::CancellationToken cancellation) {
  auto saving = commands_->SaveAsync(Read(), cancellation);
  const std::optional<PlaceSaved> saved = co_await std::move(saving);
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

}  // namespace modules::haulvane
