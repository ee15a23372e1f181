/*
 * Answers the query and command ports from public fields that a test fills in, and records what it
 * was asked so the test can compare it afterwards. EntryOf and PageOf build the catalogue answers.
 * Fields are read at the moment of the call, so they have to be set before the screen under test
 * asks. When an answer must stay pending, the test sets `hold` or `holdAdd` and later completes
 * the stored task source itself.
 */
#pragma once

// The fake terminal ports of the terminals list, the catalogue dialog and the terminal editor. Catalogue
// pages answer at once unless a test holds them.
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/screens/parties/PartiesFakes.h"

namespace haulvane_terminals_test {

using namespace modules::haulvane;
using haulvane_parties_test::Attach;
using haulvane_parties_test::ChoiceOf;
using haulvane_parties_test::ListOf;
using haulvane_parties_test::OrganizationOf;
using haulvane_parties_test::PlaceOf;
using haulvane_parties_test::RunOn;
using haulvane_parties_test::SavePage;
using haulvane_parties_test::SwappedContract;
using haulvane_parties_test::Unreachable;

// The arguments of one catalogue read. A null text is stored as "(none)", which keeps it apart
// from an empty search.
struct CatalogueAsk {
  std::string Text;
  CataloguePorts Ports = CataloguePorts::InYourList;
  std::int32_t Skip = 0;
  std::int32_t Take = 0;
};

// `inList` sets the row's flag alone; a matching count has to be given to PageOf separately.
inline CatalogueTerminalRow EntryOf(std::string id, std::string code, std::string name, bool inList = false) {
  CatalogueTerminal entry;
  entry.Id = std::move(id);
  entry.Code = std::move(code);
  entry.Name = std::move(name);
  entry.Locode = "NLRTM";
  CatalogueTerminalRow row;
  row.Entry = entry;
  row.InList = inList;
  return row;
}

// Neither `total` nor `inList` is worked out from the rows, so a page can claim 1234 terminals
// while it carries one.
inline TerminalCataloguePage PageOf(std::vector<CatalogueTerminalRow> rows, std::int64_t total,
                                    std::int32_t inList = 0) {
  TerminalCataloguePage page;
  page.Rows = ListOf(std::move(rows));
  page.Total = total;
  page.InYourList = inList;
  return page;
}

// One object implements both ports, so screens that take a query port and a command port get the
// same fake twice, and `calls` shows a delete and the reload after it in their true order.
struct FakeTerminals : ITerminalQueries, ITerminalCommands {
  std::vector<TerminalRow> rows;
  // Fails a single list read, after which the list answers again; `catalogueFailure` stays until a
  // test clears it.
  std::exception_ptr listFailure;
  std::vector<OrganizationSummary> operators;
  std::vector<modules::haulvane::Place> ports;
  std::map<std::string, std::vector<ContactChoice>> contacts;
  std::map<std::string, std::string> phones;
  // Holds list, choice, phone and delete calls. Catalogue reads, adds and saves go to `asked`,
  // `added` and `saved` instead.
  std::vector<std::string> calls;
  std::vector<CatalogueAsk> asked;
  // The page every catalogue read answers, unless held or failing.
  TerminalCataloguePage page;
  std::exception_ptr catalogueFailure;
  bool hold = false;
  // In the order of the calls, so `held[0]` is the oldest read.
  std::deque<base::TaskCompletionSource<std::optional<TerminalCataloguePage>>> held;
  std::vector<std::vector<CatalogueTerminal>> added;
  bool holdAdd = false;
  std::deque<base::TaskCompletionSource<base::wire::RecordList<Terminal>>> heldAdds;
  std::vector<Terminal> saved;
  std::optional<TerminalSaved> answer;

  base::Task<base::wire::RecordList<TerminalRow>> ListAsync(base::CancellationToken) override {
    calls.push_back("List");
    // Taking the failure out clears it in the same step, so a requery after the failed one
    // succeeds.
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<base::wire::RecordList<TerminalRow>>(failure);
    return base::FromResult(ListOf(rows));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> OperatorChoicesAsync(
      base::CancellationToken) override {
    calls.push_back("OperatorChoices");
    return base::FromResult(ListOf(operators));
  }
  base::Task<base::wire::RecordList<ContactChoice>> GateContactChoicesAsync(
      base::wire::NullableText id, base::CancellationToken) override {
    calls.push_back("GateContactChoices(" + id.value_or("none") + ")");
    // An unknown or null id creates an empty entry in the map, so the answer is an empty list
    // rather than an error.
    return base::FromResult(ListOf(contacts[id.value_or("")]));
  }
  base::Task<base::wire::NullableText> GatePhoneAsync(base::wire::NullableText id,
                                                      base::CancellationToken) override {
    calls.push_back("GatePhone(" + id.value_or("none") + ")");
    return base::FromResult(base::wire::NullableText(phones[id.value_or("")]));
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> PortChoicesAsync(
      base::CancellationToken) override {
    calls.push_back("PortChoices");
    return base::FromResult(ListOf(ports));
  }
  base::Task<std::optional<TerminalCataloguePage>> CatalogueAsync(base::wire::NullableText text,
                                                                  CataloguePorts scope, std::int32_t skip,
                                                                  std::int32_t take,
                                                                  base::CancellationToken) override {
    // Recorded before the hold and failure checks, so held and failed reads count as asked too. A
    // hold wins over a failure.
    asked.push_back({text.value_or("(none)"), scope, skip, take});
    if (hold) return held.emplace_back().GetTask();
    if (catalogueFailure) return base::FromException<std::optional<TerminalCataloguePage>>(catalogueFailure);
    return base::FromResult(std::optional<TerminalCataloguePage>(page));
  }
  base::Task<std::optional<TerminalSaved>> SaveAsync(std::optional<Terminal> terminal,
                                                     base::CancellationToken) override {
    // `terminal` must hold a value here. The save is recorded whatever `answer` says, so a refused
    // one counts as well.
    saved.push_back(*terminal);
    return base::FromResult(answer);
  }
  base::Task<base::wire::RecordList<Terminal>> AddFromCatalogueAsync(
      base::wire::RecordList<CatalogueTerminal> picks, base::CancellationToken) override {
    std::vector<CatalogueTerminal> sent;
    // Unpacks the record list into plain values, giving `added` one list for each call.
    for (const auto& pick : *picks) sent.push_back(*pick);
    added.push_back(sent);
    if (holdAdd) return heldAdds.emplace_back().GetTask();
    // The answer is empty whatever was sent; tests check `added` for the picks.
    return base::FromResult(ListOf(std::vector<Terminal>{}));
  }
  base::Task<> DeleteAsync(base::wire::NullableText id, base::CancellationToken) override {
    calls.push_back("Delete(" + id.value_or("none") + ")");
    return base::Task<>::CompletedTask();
  }
};

}  // namespace haulvane_terminals_test
