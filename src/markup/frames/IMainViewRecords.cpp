/*
 * Supplies default answers for pairs and action labels; a pair with a key is read through Cell, so
 * the page's own Cell decides its value.
 */
#include "markup/frames/IMainViewRecords.h"

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"

namespace markup {

std::optional<std::string> IMainViewRecords::Pair(const Row& row, const MainViewPair& pair) const {
  if (!pair.Key) return pair.Literal;
  return Cell(row, *pair.Key);
}

std::optional<std::string> IMainViewRecords::ActionLabel(const Row&, const MainViewAction& action) const {
  return action.Label;
}

}  // namespace markup
