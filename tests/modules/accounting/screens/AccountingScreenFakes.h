/*
 * In-memory fakes let a test drive the accounting screens with no install behind them: calls are
 * recorded in public vectors and answered from public fields the test fills in first. While `held`
 * is set, roster, open, save and archive calls instead queue a completion source and hand out its
 * unfinished task, so a test can look at the screen mid-call and finish the calls in an order of
 * its choosing. RunOn is the other half: it pumps the frame dispatcher on the calling thread until
 * a task has ended, so work posted back to the frame gets its turn.
 */
#pragma once

#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Task.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace accounting_screens_test {

using namespace modules::accounting;

// Records each notice with its severity and the thread it was given on; answers questions as told,
// or holds them until the test answers.
struct FakeHost : IAccountingHostServices {
  struct Notice {
    std::string Text;
    int Severity = 0;
    std::thread::id Thread;
  };
  struct Question {
    std::string Title, Message, Confirm;
  };
  std::vector<Notice> notices;
  std::vector<Question> questions;
  // Read at the moment a question is asked, so a change affects later questions only.
  bool answer = true;
  void Notify(std::string text, int severity) override {
    // The thread id is taken inside the call itself, so a screen that notifies from a worker
    // thread leaves an id that differs from the test's own.
    notices.push_back({std::move(text), severity, std::this_thread::get_id()});
  }
  base::Task<bool> ConfirmAsync(std::string title, std::string message, std::string confirmLabel,
                                base::CancellationToken) override {
    questions.push_back({std::move(title), std::move(message), std::move(confirmLabel)});
    return base::FromResult(answer);
  }
};

// Wraps plain rows in the shape the ports answer with: a shared vector of optionals, each of them
// filled. Empty input gives an empty list, not a null one.
template <class T>
base::wire::RecordList<T> ListOf(std::vector<T> rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& row : rows) list->push_back(std::move(row));
  return list;
}

// Answers at once unless `held`: then each call waits for the test to complete it.
struct FakeContacts : IContactQueries, IContactCommands {
  // Handed out whole by RosterAsync. The query and the shown filter are recorded but not applied,
  // so a test checks them in `rosterCalls`, not by which rows come back.
  std::vector<Contact> roster;
  std::vector<ContactDetail> details;
  bool held = false;
  std::vector<std::pair<std::string, PartyShown>> rosterCalls;
  std::vector<std::string> opened;
  // A deque, because adding at its end leaves references to earlier elements valid: a test can
  // keep hold of one source while further calls arrive.
  std::deque<base::TaskCompletionSource<base::wire::RecordList<Contact>>> heldRosters;
  std::deque<base::TaskCompletionSource<std::optional<ContactDetail>>> heldDetails;
  std::vector<std::pair<Contact, std::vector<ContactLink>>> saves;
  std::optional<std::string> refusal;
  std::deque<base::TaskCompletionSource<std::optional<ContactOutcome>>> heldSaves;
  std::vector<std::string> archived;
  std::deque<base::TaskCompletionSource<>> heldArchives;
  // Answers an unknown id with no detail instead of the port's fault.
  bool answersNothing = false;

  base::Task<base::wire::RecordList<Contact>> RosterAsync(base::wire::NullableText query, PartyShown shown,
                                                          base::CancellationToken) override {
    // Recorded before `held` is looked at, so a waiting call is already visible to the test. A
    // null query is stored as "", which makes it look the same as an empty one.
    rosterCalls.emplace_back(query.value_or(""), shown);
    if (held) return heldRosters.emplace_back().GetTask();
    return base::FromResult(ListOf(roster));
  }
  base::Task<std::optional<ContactDetail>> OpenAsync(base::wire::NullableText id,
                                                     base::CancellationToken) override {
    opened.push_back(id.value_or(""));
    if (held) return heldDetails.emplace_back().GetTask();
    // This is a plain function, not a coroutine, so when Find throws, the exception leaves the
    // call directly, before there is a task to carry it.
    return base::FromResult(Find(id.value_or("")));
  }
  // The first detail whose contact has this id wins; details without a contact are passed over. An
  // unknown id throws unless `answersNothing` is set.
  std::optional<ContactDetail> Find(const std::string& id) const {
    for (const auto& detail : details)
      if (detail.Contact && detail.Contact->Id == id) return detail;
    if (answersNothing) return std::nullopt;
    throw std::out_of_range("No contact " + id + ".");
  }
  base::Task<base::wire::RecordList<ContactDetail>> ForOrganizationAsync(base::wire::NullableText,
                                                                         base::CancellationToken) override {
    // Answers with an empty list whatever `held` says, and leaves no record of the call.
    return base::FromResult(ListOf<ContactDetail>({}));
  }
  base::Task<std::optional<ContactOutcome>> SaveAsync(std::optional<Contact> contact,
                                                      base::wire::RecordList<ContactLink> links,
                                                      base::CancellationToken) override {
    std::vector<ContactLink> sent;
    if (links)
      for (const auto& link : *links) sent.push_back(*link);
    // Links are recorded as plain values, and a null list counts as no links. The contact itself,
    // and each link in the list, must be present, because they are dereferenced unchecked.
    saves.emplace_back(*contact, sent);
    if (held) return heldSaves.emplace_back().GetTask();
    ContactOutcome outcome;
    outcome.Refusal = refusal;
    // A refusal goes back with no saved record. Otherwise the contact comes back with its own id,
    // or with "C-NEW" if the id was missing or empty; the entry in `saves` keeps the id as it was
    // sent. `roster` and `details` stay as they were, so a test that expects the saved contact
    // after a requery has to add it.
    if (!refusal) {
      Contact stored = *contact;
      if (!stored.Id || stored.Id->empty()) stored.Id = "C-NEW";
      outcome.Saved = ContactDetail{.Contact = stored, .Links = links};
    }
    return base::FromResult(std::optional<ContactOutcome>(outcome));
  }
  base::Task<> ArchiveAsync(base::wire::NullableText id, base::CancellationToken) override {
    archived.push_back(id.value_or(""));
    if (held) return heldArchives.emplace_back().GetTask();
    return base::Task<>::CompletedTask();
  }
};

struct FakeOrganizations : IOrganizationQueries, IOrganizationCommands {
  std::vector<Organization> roster;
  std::vector<Organization> byIds;
  // Applies to the roster, save and archive calls; ByIdsAsync answers at once either way.
  bool held = false;
  std::vector<std::pair<std::string, PartyShown>> rosterCalls;
  std::vector<std::vector<std::string>> idCalls;
  std::deque<base::TaskCompletionSource<base::wire::RecordList<Organization>>> heldRosters;
  std::vector<Organization> saves;
  std::deque<base::TaskCompletionSource<std::optional<Organization>>> heldSaves;
  std::vector<std::string> archived;
  std::optional<std::string> archiveRefusal;
  std::deque<base::TaskCompletionSource<base::wire::NullableText>> heldArchives;

  base::Task<base::wire::RecordList<Organization>> RosterAsync(base::wire::NullableText query,
                                                               PartyShown shown,
                                                               base::CancellationToken) override {
    rosterCalls.emplace_back(query.value_or(""), shown);
    if (held) return heldRosters.emplace_back().GetTask();
    return base::FromResult(ListOf(roster));
  }
  base::Task<base::wire::RecordList<Organization>> ByIdsAsync(base::wire::List<base::wire::NullableText> ids,
                                                              base::CancellationToken) override {
    std::vector<std::string> asked;
    // The list must not be null. A null id inside it is recorded as "".
    for (const auto& id : *ids) asked.push_back(id.value_or(""));
    idCalls.push_back(asked);
    // The same rows come back whichever ids were asked for; `idCalls` tells what was asked.
    return base::FromResult(ListOf(byIds));
  }
  base::Task<std::optional<Organization>> SaveAsync(std::optional<Organization> organization,
                                                    base::CancellationToken) override {
    saves.push_back(*organization);
    if (held) return heldSaves.emplace_back().GetTask();
    Organization stored = *organization;
    if (!stored.Id || stored.Id->empty()) stored.Id = "ORG-NEW";
    return base::FromResult(std::optional<Organization>(stored));
  }
  base::Task<base::wire::NullableText> ArchiveAsync(base::wire::NullableText id,
                                                    base::CancellationToken) override {
    archived.push_back(id.value_or(""));
    if (held) return heldArchives.emplace_back().GetTask();
    // With `archiveRefusal` unset the answer carries no text.
    return base::FromResult(archiveRefusal);
  }
};

// Drains the dispatcher until the task ends (ten seconds at most); the fault it ended with, or null.
inline std::exception_ptr RunOn(tirsane::FrameDispatcher& dispatcher, const base::Task<>& task) {
  // The steady clock keeps the limit at ten seconds even if the system time is changed during the
  // run.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    // Posted work runs here, on the test's own thread. Blocking on the task instead would hang
    // whenever the task waits for something only this drain can run.
    dispatcher.Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Picks up what was posted between the last drain in the loop and the moment the task was seen
  // to be complete.
  dispatcher.Drain({});
  // Running out of time is reported as an exception too, so comparing the result with nullptr
  // catches both a fault and a hang.
  if (!task.IsCompleted()) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
  return task.IsFaulted() ? task.Exception() : nullptr;
}

Contact Person(std::string id, std::string name, std::int32_t actsFor = 1, bool archived = false);
Organization Org(std::string id, std::string name, std::vector<PartyRole> roles = {},
                 PartyStatus status = PartyStatus::Active);
PartyRole Role(PartyRoleKind kind, bool enabled, std::optional<std::string> terms, const char* balance = "0");
ContactLink Link(std::string organizationId, std::string name, std::string role, bool primary = false);

}  // namespace accounting_screens_test
