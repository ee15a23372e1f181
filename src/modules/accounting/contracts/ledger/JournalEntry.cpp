/*
 * Sums an entry's postings two ways; a missing list or a null posting adds nothing.
 */
#include "modules/accounting/contracts/ledger/JournalEntry.h"

namespace modules::accounting {

base::Decimal JournalEntry::Amount() const {
  base::Decimal size;
  if (Postings)
    for (const auto& posting : *Postings)
      if (posting && posting->Amount > base::Decimal()) size += posting->Amount;
  return size;
}

// Postings of 100, -60 and -30 give 10 here, while Amount gives 100.
base::Decimal JournalEntry::OutBy() const {
  base::Decimal sum;
  if (Postings)
    for (const auto& posting : *Postings)
      if (posting) sum += posting->Amount;
  return sum;
}

}  // namespace modules::accounting
