/*
 * Stands in for the accounting ports and host services with in-memory objects. A test fills in the
 * answers, lets a page call the port, and then reads the recorded arguments. Calls are recorded
 * before the answer is chosen, so refused and failed requests appear in the records too, and null
 * text is recorded as an empty string. Answers come back as finished tasks, except for account
 * trees that a test holds back. SettleAll then runs the tasks the pages reported.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/EnumText.h"
#include "base/Task.h"
#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IAccountCommands.h"
#include "modules/accounting/contracts/ports/IAccountQueries.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/ports/IBookAdministration.h"
#include "modules/accounting/contracts/ports/IJournalQueries.h"
#include "modules/accounting/contracts/ports/IReconcileCommands.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "tirsane/scene/IClipboard.h"

namespace accounting_screens_test {

// Taking the amount as text avoids the rounding a floating-point literal would bring in.
inline base::Decimal Money(const char* text) {
  return base::Decimal::Parse(text);
}

// Refuses the listed actions and allows the rest.
struct FakePermissions : IAccountingPermissions {
  // Empty at first, so a new fake allows every action.
  std::set<std::string> refused;
  // The set is keyed by std::string with the default ordering, which cannot look up a string_view,
  // hence the temporary string.
  bool Allows(std::string_view action) const override { return !refused.contains(std::string(action)); }
  base::Task<void> LoadAsync(base::CancellationToken) override { return base::Task<>::CompletedTask(); }
};

// One object serves as both the query and the command port, so a test can pass it twice and read
// everything in one place.
struct FakeBills : IBillQueries, IBillCommands {
  std::vector<BillSummary> roster;
  std::vector<std::pair<std::optional<BillStatus>, std::string>> rosterCalls;
  std::vector<std::string> approved;
  // Left empty, approval answers with no text. When set, the text is returned as the refusal, and
  // the number is still added to approved.
  std::optional<std::string> approveRefusal;
  std::vector<std::vector<std::string>> payRuns;
  PayRunOutcome payRunAnswer{.Number = "PR-9"};

  base::Task<base::wire::RecordList<BillSummary>> RosterAsync(std::optional<BillStatus> status,
                                                              base::wire::NullableText query,
                                                              base::CancellationToken) override {
    // The status and query are recorded but do not filter anything: the whole roster comes back,
    // so a test that needs a narrower answer must change the roster itself.
    rosterCalls.emplace_back(status, query.value_or(""));
    return base::FromResult(ListOf(roster));
  }
  base::Task<base::wire::NullableText> ApproveAsync(base::wire::NullableText number,
                                                    base::CancellationToken) override {
    approved.push_back(number.value_or(""));
    return base::FromResult(approveRefusal);
  }
  base::Task<std::optional<PayRunOutcome>> CommitPayRunAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken) override {
    // Each run is stored as its own list, so two runs of one bill differ from one run of two.
    std::vector<std::string> sent;
    for (const auto& number : *numbers) sent.push_back(number.value_or(""));
    payRuns.push_back(sent);
    return base::FromResult(std::optional<PayRunOutcome>(payRunAnswer));
  }
};

// The chart's reads can be held to finish in an order the test picks.
struct FakeAccounts : IAccountQueries, IAccountCommands {
  // Starts as an empty list rather than a null one, so a page can read the chart before a test has
  // set anything.
  base::wire::List<std::shared_ptr<AccountTreeNode>> tree =
      base::wire::MakeList(std::vector<std::shared_ptr<AccountTreeNode>>());
  // Looked at on each tree read. Turning it on holds later reads and does not affect those already
  // answered.
  bool held = false;
  std::vector<std::pair<AccountFilter, std::string>> treeCalls;
  // A deque keeps references to its elements valid when more are appended, so an earlier held read
  // can still be finished after later ones arrive.
  std::deque<base::TaskCompletionSource<base::wire::List<std::shared_ptr<AccountTreeNode>>>> heldTrees;
  std::vector<std::string> deleted, archived;
  std::optional<std::string> deleteRefusal;

  base::Task<base::wire::List<std::shared_ptr<AccountTreeNode>>> TreeAsync(AccountFilter filter,
                                                                           base::wire::NullableText query,
                                                                           base::CancellationToken) override {
    treeCalls.emplace_back(filter, query.value_or(""));
    // The caller gets a task that stays open until the test completes the matching entry in
    // heldTrees. Its value is whatever the test supplies then, not the tree field.
    if (held) return heldTrees.emplace_back().GetTask();
    return base::FromResult(tree);
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText code,
                                                   base::CancellationToken) override {
    // Recorded even when deleteRefusal is set, so this list shows attempts, not successful
    // deletions.
    deleted.push_back(code.value_or(""));
    return base::FromResult(deleteRefusal);
  }
  base::Task<> ArchiveAsync(base::wire::NullableText code, base::CancellationToken) override {
    archived.push_back(code.value_or(""));
    return base::Task<>::CompletedTask();
  }
};

struct FakeJournal : IJournalQueries {
  std::vector<JournalEntry> entries;
  std::vector<std::string> months;
  // Answers every month with the same entries. Use months to check which one was asked for.
  base::Task<base::wire::RecordList<JournalEntry>> MonthAsync(base::wire::NullableText month,
                                                              base::CancellationToken) override {
    months.push_back(month.value_or(""));
    return base::FromResult(ListOf(entries));
  }
};

// Refuses a destination that names no member, as a host's rail would; records every request.
struct FakeNavigator : IAccountingNavigator {
  std::vector<AccountingDestination> requests;
  // Takes precedence over the refusal: with this set, even a destination without a matching member
  // ends in the exception.
  bool fails = false;
  base::Task<NavigationOutcome> RequestAsync(AccountingDestination destination,
                                             base::CancellationToken) override {
    requests.push_back(destination);
    // The exception travels inside the returned task and is not thrown from the call, so the page
    // meets it where it awaits the task.
    if (fails)
      return base::FromException<NavigationOutcome>(std::make_exception_ptr(std::runtime_error("gone")));
    // A value cast from a number outside the enum has no member name and is answered with a
    // refusal instead of a navigation.
    if (!base::EnumMemberName(destination.Module))
      return base::FromResult(
          NavigationOutcome{.Refusal = "No page shows " + NameOf(destination.Module) + "."});
    return base::FromResult(NavigationOutcome{.Navigated = true});
  }
};

struct FakeReconcile : IReconcileCommands {
  std::vector<std::pair<std::string, std::vector<BankLineMatch>>> finished;
  std::optional<std::string> refusal;
  base::Task<base::wire::NullableText> FinishAsync(base::wire::NullableText id,
                                                   base::wire::RecordList<BankLineMatch> matches,
                                                   base::CancellationToken) override {
    std::vector<BankLineMatch> sent;
    // Copies each match by value, so the record does not depend on the caller's list afterwards.
    for (const auto& match : *matches) sent.push_back(*match);
    finished.emplace_back(id.value_or(""), sent);
    return base::FromResult(refusal);
  }
};

struct FakeReports : IReportQueries {
  struct Call {
    ReportStatement Statement;
    std::string Period;
    ReportBasis Basis;
    bool Comparative;
  };
  std::vector<Call> calls;
  // A template for the reply. A test fills in the contents and RunAsync supplies what was asked
  // for.
  Report answer;
  base::Task<std::optional<Report>> RunAsync(ReportStatement statement, base::wire::NullableText period,
                                             ReportBasis basis, bool comparative,
                                             base::CancellationToken) override {
    calls.push_back({statement, period.value_or(""), basis, comparative});
    // Works on a copy so that one run's statement, period and basis do not leak into the template.
    // The comparative flag is recorded in calls but does not change the reply.
    Report report = answer;
    report.Statement = statement;
    report.Period = period;
    report.Basis = basis;
    return base::FromResult(std::optional<Report>(report));
  }
};

struct FakeBooks : IBookAdministration {
  std::vector<std::pair<std::string, bool>> permissionsSet;
  std::vector<std::string> created;
  base::Task<> SetPermissionAsync(base::wire::NullableText action, bool granted,
                                  base::CancellationToken) override {
    permissionsSet.emplace_back(action.value_or(""), granted);
    return base::Task<>::CompletedTask();
  }
  base::Task<> CreateBooksAsync(base::wire::NullableText id, base::CancellationToken) override {
    created.push_back(id.value_or(""));
    return base::Task<>::CompletedTask();
  }
};

// Lets every task a page reported run out on the dispatcher, including those reported meanwhile.
inline void SettleAll(tirsane::FrameDispatcher& dispatcher, const std::vector<base::Task<>>& tasks) {
  // The size is read again on every pass because running a task may append to this vector, which
  // is also why there is no range-based loop. The list is not cleared, so a second call goes over
  // finished tasks again.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // A copy, since an append during the run could move the vector's storage and leave a reference
    // dangling.
    const base::Task<> task = tasks[i];
    // A failure here leaves this function only; the calling test continues with its next line.
    ASSERT_EQ(RunOn(dispatcher, task), nullptr);
  }
}

struct FakeClipboard : tirsane::IClipboard {
  // Has no value until the first SetText, which lets a test tell an untouched clipboard from one
  // holding empty text.
  std::optional<std::string> text;
  std::optional<std::string> GetText() override { return text; }
  void SetText(const std::string& value) override { text = value; }
};

}  // namespace accounting_screens_test
