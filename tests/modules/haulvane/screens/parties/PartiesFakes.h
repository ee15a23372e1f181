/*
 * Answers port calls from plain fields that a test fills beforehand, and records what the pages
 * asked for. A test sets rows, organizations and contacts, runs a page task to its end, then
 * checks the log or the saved drafts. Each fake implements the query and the command interface
 * together, so one shared object can be passed for both ports and reads and writes share one
 * state. The small builders make records with their pointers already set, and the scene helpers
 * serve tests that open dialogs, which belong to a scene and not to the page.
 */
#pragma once

// Fake ports of the drivers and shipping-lines pages, the rows they carry and the helpers their tests
// share. Calls answer at once unless a test holds them.
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "modules/haulvane/screens/HaulvaneContractsTestApi.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"

namespace haulvane_parties_test {

using namespace modules::haulvane;
using haulvane_network_test::ListOf;
using haulvane_network_test::PlaceOf;
using haulvane_network_test::RunOn;
using haulvane_network_test::SavePage;
using haulvane_network_test::Unreachable;

// Gives the module a private copy of its contracts with one file replaced, for one test; the shipped
// folder beside the executable is never written.
class SwappedContract {
 public:
  // The shipped text is read into original_ and the replacement goes only into copy_, so
  // Original() still returns the unedited text afterwards. A test can use that to take the shipped
  // document, change one spot and swap in the result.
  SwappedContract(const std::string& name, const std::string& text)
      : original_(haulvane_screens_test::ContractsCopy::ShippedText(name)) {
    copy_.Write(name, text);
  }
  const std::string& Original() const { return original_; }

 private:
  haulvane_screens_test::ContractsCopy copy_;
  std::string original_;
};

// Puts the page in the scene and draws one frame, which attaches its elements to the scene.
inline void Attach(tirsane::UiScene& scene, const std::shared_ptr<tirsane::UiElement>& page) {
  scene.SetRoot(page);
  // The bounds match the surface created below, 1280 by 820, so the page fills the drawn frame
  // exactly.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0.0f);
}

// Draws the scene as the window would, dialogs included, and writes it to the test output folder.
inline void SaveScene(tirsane::UiScene& scene, const std::string& name) {
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // The first two frames move time forward by 1.0 in total. The last four pass zero elapsed time,
  // so they redraw the scene without advancing it before the picture is written.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// Roles points to a vector even when no roles are given, so a row built here has an empty list of
// roles and not a null pointer. Callers that need a trading name, an address or a tax id set them
// on the returned value.
inline OrganizationSummary OrganizationOf(std::string id, std::string name,
                                          std::vector<OrganizationRole> roles = {}) {
  OrganizationSummary organization;
  organization.Id = std::move(id);
  organization.Name = std::move(name);
  organization.Roles = std::make_shared<std::vector<OrganizationRole>>(std::move(roles));
  return organization;
}

inline ContactChoice ChoiceOf(std::string id, std::string name, std::string title) {
  ContactChoice choice;
  choice.Id = std::move(id);
  choice.Name = std::move(name);
  choice.Title = std::move(title);
  return choice;
}

// Leaving out the e-mail gives an empty text, which the pages' tests use for a contact that has no
// address to show.
inline ContactSummary ContactOf(std::string id, std::string name, std::string phone, std::string email = {}) {
  ContactSummary contact;
  contact.Id = std::move(id);
  contact.Name = std::move(name);
  contact.Phone = std::move(phone);
  contact.Email = std::move(email);
  return contact;
}

// Every call is written down in `calls` as "Name(argument)".
struct FakeDrivers : IDriverQueries, IDriverCommands {
  std::vector<DriverRow> rows;
  std::vector<OrganizationSummary> organizations;
  // Keyed by organization id. An id without an entry is answered with an empty list, not with a
  // failure.
  std::map<std::string, std::vector<ContactChoice>> contacts;
  // Keyed by contact id, unlike `contacts`. An id without an entry is answered with an empty
  // optional.
  std::map<std::string, ContactSummary> people;
  std::vector<modules::haulvane::Place> places;
  std::vector<std::string> calls;
  // Fails one ListAsync call only: the call takes the pointer out and leaves null behind, so the
  // next one returns rows again.
  std::exception_ptr listFailure;
  // While this is true, ListAsync returns tasks that stay unfinished until the test completes the
  // matching entry in `held`.
  bool hold = false;
  // One source for each held call, in call order. Adding to the end of a deque leaves references
  // to its earlier entries valid, so a test can keep one while further calls arrive.
  std::deque<base::TaskCompletionSource<base::wire::RecordList<DriverRow>>> held;
  // Returned by each DeleteAsync call until the test changes it; unlike listFailure it is not used
  // up. Empty means the delete went through.
  std::optional<std::string> deleteRefusal;
  std::vector<DriverDraft> saved;
  // The reply to each save. It stays empty unless a test sets it, so an unprepared save returns an
  // empty optional.
  std::optional<DriverSaved> answer;

  base::Task<base::wire::RecordList<DriverRow>> ListAsync(base::CancellationToken) override {
    calls.push_back("List");
    // The hold is looked at before the failure, so a held call leaves listFailure in place for the
    // first call that is not held.
    if (hold) return held.emplace_back().GetTask();
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<base::wire::RecordList<DriverRow>>(failure);
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken) override {
    calls.push_back("OrganizationChoices(" + editing.value_or("none") + ")");
    return base::FromResult(ListOf(organizations));
  }
  base::Task<std::optional<OrganizationSummary>> OrganizationAsync(base::wire::NullableText id,
                                                                   base::CancellationToken) override {
    calls.push_back("Organization(" + id.value_or("none") + ")");
    // Searches the same list that OrganizationChoicesAsync returns, so one assignment feeds both.
    // With duplicate ids the first entry wins.
    for (const auto& organization : organizations)
      if (organization.Id == id) return base::FromResult(std::optional<OrganizationSummary>(organization));
    return base::FromResult(std::optional<OrganizationSummary>());
  }
  base::Task<base::wire::RecordList<ContactChoice>> ContactChoicesAsync(base::wire::NullableText id,
                                                                        base::CancellationToken) override {
    calls.push_back("ContactChoices(" + id.value_or("none") + ")");
    // Indexing the map adds an empty entry for an unknown id, and a null id is looked up as an
    // empty text.
    return base::FromResult(ListOf(contacts[id.value_or("")]));
  }
  base::Task<std::optional<ContactSummary>> ContactAsync(base::wire::NullableText id,
                                                         base::CancellationToken) override {
    calls.push_back("Contact(" + id.value_or("none") + ")");
    auto found = people.find(id.value_or(""));
    return base::FromResult(found == people.end() ? std::optional<ContactSummary>() : found->second);
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> PlaceChoicesAsync(
      base::CancellationToken) override {
    calls.push_back("PlaceChoices");
    return base::FromResult(ListOf(places));
  }
  base::Task<std::optional<DriverSaved>> SaveAsync(std::optional<DriverDraft> draft,
                                                   base::CancellationToken) override {
    // The whole draft is kept in `saved`, so tests can check its fields. A save adds nothing to
    // `calls`, which matters when a test compares the complete log.
    saved.push_back(*draft);
    return base::FromResult(answer);
  }
  base::Task<std::optional<HaulvaneDriver>> ToggleOffTodayAsync(base::wire::NullableText id,
                                                                base::CancellationToken) override {
    calls.push_back("ToggleOffToday(" + id.value_or("none") + ")");
    // Only the call is recorded: OffToday in `rows` is left alone, so a reload shows the same
    // state as before.
    return base::FromResult(std::optional<HaulvaneDriver>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                   base::CancellationToken) override {
    calls.push_back("Delete(" + id.value_or("none") + ")");
    return base::FromResult(base::wire::NullableText(deleteRefusal));
  }
};

// Keeps its log in the same form as FakeDrivers and has the same one-time list failure, but it
// cannot hold calls and its delete has no refusal to return.
struct FakeLines : IShippingLineQueries, IShippingLineCommands {
  std::vector<ShippingLineRow> rows;
  std::vector<OrganizationSummary> organizations;
  // Keyed by the organization id of the line; `reach` below is keyed by the id of the chosen
  // contact instead.
  std::map<std::string, std::vector<ContactChoice>> desks;
  std::map<std::string, ContactReach> reach;
  // Terminals already linked to a line, keyed by its organization id. `choices` is the full list
  // offered to every line, whatever its id.
  std::map<std::string, std::vector<LinkedTerminal>> links;
  std::vector<LinkedTerminal> choices;
  std::vector<std::string> calls;
  std::exception_ptr listFailure;
  std::vector<ShippingLineSave> saved;
  std::optional<ShippingLineSaved> answer;

  base::Task<base::wire::RecordList<ShippingLineRow>> ListAsync(base::CancellationToken) override {
    calls.push_back("List");
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<base::wire::RecordList<ShippingLineRow>>(failure);
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<LinkedTerminal>> LinkedTerminalsAsync(base::wire::NullableText id,
                                                                          base::CancellationToken) override {
    calls.push_back("LinkedTerminals(" + id.value_or("none") + ")");
    return base::FromResult(ListOf(links[id.value_or("")]));
  }
  base::Task<base::wire::RecordList<LinkedTerminal>> TerminalChoicesAsync(base::CancellationToken) override {
    calls.push_back("TerminalChoices");
    return base::FromResult(ListOf(choices));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken) override {
    calls.push_back("OrganizationChoices(" + editing.value_or("none") + ")");
    return base::FromResult(ListOf(organizations));
  }
  base::Task<base::wire::RecordList<ContactChoice>> DeskChoicesAsync(base::wire::NullableText id,
                                                                     base::CancellationToken) override {
    calls.push_back("DeskChoices(" + id.value_or("none") + ")");
    return base::FromResult(ListOf(desks[id.value_or("")]));
  }
  base::Task<std::optional<ContactReach>> DeskReachAsync(base::wire::NullableText id,
                                                         base::CancellationToken) override {
    calls.push_back("DeskReach(" + id.value_or("none") + ")");
    auto found = reach.find(id.value_or(""));
    return base::FromResult(found == reach.end() ? std::optional<ContactReach>() : found->second);
  }
  base::Task<std::optional<ShippingLineSaved>> SaveAsync(std::optional<ShippingLineSave> save,
                                                         base::CancellationToken) override {
    // As with the drivers, a save is found in `saved` and not in `calls`.
    saved.push_back(*save);
    return base::FromResult(answer);
  }
  base::Task<> DeleteAsync(base::wire::NullableText id, base::CancellationToken) override {
    calls.push_back("Delete(" + id.value_or("none") + ")");
    // The row stays in `rows`, so a list reloaded after a delete still contains it unless the test
    // removes it first.
    return base::Task<>::CompletedTask();
  }
};

}  // namespace haulvane_parties_test
