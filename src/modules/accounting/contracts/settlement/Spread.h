#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Decimal.h"

namespace modules::accounting {

// A line id with an amount: what is open on it, or what it takes.
using LineAmount = std::pair<std::string, base::Decimal>;

// Spreading an amount greedily down open lines, as the offset composer applies what is funded.
class Spread {
 public:
  // Each line in turn takes what is open on it, or what is left when that is less (what is left on a
  // tie), until nothing is left; lines with nothing open take nothing and are not listed. Every amount
  // returned is above zero; an amount of zero or below gives nothing. What is left once every line is
  // full is the caller's difference.
  static std::vector<LineAmount> Down(std::span<const LineAmount> lines, const base::Decimal& amount);
};

}  // namespace modules::accounting
