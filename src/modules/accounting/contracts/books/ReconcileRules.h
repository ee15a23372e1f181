#pragma once

#include <string_view>

#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/Reconciliation.h"

namespace modules::accounting {

// The user's matching in an open reconciliation, recorded on the client until it is finished. Each
// change gives a new list of lines (even when nothing changes) holding the untouched lines as they
// were; a null list stays null and null lines stay in place.
class ReconcileRules {
 public:
  // Every line with the proposal's line id is matched to its entry, replacing any earlier match.
  static Reconciliation Accept(const Reconciliation& reconciliation, const MatchProposal& proposal);
  // Every line with that id is unmatched.
  static Reconciliation Undo(const Reconciliation& reconciliation, std::string_view bankLineId);
  // What finishing commits: each matched line's id and entry, in line order.
  static base::wire::RecordList<BankLineMatch> Matches(const Reconciliation& reconciliation);
};

}  // namespace modules::accounting
