/*
 * Records, undoes and gathers the matches of bank lines without changing the reconciliation passed
 * in: Accept and Undo both go through WithMatch, and Matches reads the result.
 */
#include "modules/accounting/contracts/books/ReconcileRules.h"

#include <optional>
#include <string>
#include <vector>

namespace modules::accounting {
namespace {

// Ids compare exactly, a missing id matching a missing one.
Reconciliation WithMatch(const Reconciliation& reconciliation, const base::wire::NullableText& bankLineId,
                         const base::wire::NullableText& entryId) {
  Reconciliation changed = reconciliation;
  if (!reconciliation.Lines) return changed;
  std::vector<std::optional<BankLine>> lines = *reconciliation.Lines;
  // There is no early exit: with line ids a, b, a, matching a sets the first and third lines.
  for (auto& line : lines)
    if (line && line->Id == bankLineId) line->MatchedEntryId = entryId;
  changed.Lines = base::wire::MakeList(std::move(lines));
  return changed;
}

}  // namespace

Reconciliation ReconcileRules::Accept(const Reconciliation& reconciliation, const MatchProposal& proposal) {
  return WithMatch(reconciliation, proposal.BankLineId, proposal.EntryId);
}

Reconciliation ReconcileRules::Undo(const Reconciliation& reconciliation, std::string_view bankLineId) {
  // An empty bankLineId becomes a present, empty text, so it never selects a line whose id is
  // missing.
  return WithMatch(reconciliation, std::string(bankLineId), std::nullopt);
}

base::wire::RecordList<BankLineMatch> ReconcileRules::Matches(const Reconciliation& reconciliation) {
  std::vector<std::optional<BankLineMatch>> matches;
  if (reconciliation.Lines)
    for (const auto& line : *reconciliation.Lines)
      if (line && line->IsMatched()) matches.push_back(BankLineMatch{line->Id, line->MatchedEntryId});
  // A null list of lines gives an empty list here, not null.
  return base::wire::MakeList(std::move(matches));
}

}  // namespace modules::accounting
