/*
 * Finds the one dataset a recurrence text names. The text is cut into tokens, the known ids are
 * looked up among them ignoring case, and the result is accepted only when exactly one id is left.
 */
#include "modules/datafactory/contracts/TriggerSchedule.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/Exceptions.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace modules::datafactory {

namespace {

// Gives the token set its order, so that contains ignores letter case as well.
struct IgnoringCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return base::CompareOrdinalIgnoreCase(a, b) < 0;
  }
};

std::set<std::string, IgnoringCase> Tokens(const std::string& recurrence) {
  static const base::Regex word("[A-Za-z0-9_.\\-]+");
  std::set<std::string, IgnoringCase> tokens;
  for (const base::RegexMatch& match : word.Matches(recurrence)) {
    // Dots inside a token stay but outer ones go, so "sales.orders." at the end of a sentence
    // yields "sales.orders".
    std::string_view token = match.Value();
    while (!token.empty() && token.front() == '.') token.remove_prefix(1);
    while (!token.empty() && token.back() == '.') token.remove_suffix(1);
    tokens.emplace(token);
  }
  return tokens;
}

}  // namespace

Refusable<std::string> TriggerSchedule::Watch(const std::optional<std::string>& recurrence,
                                              const base::wire::List<std::string>& datasetIds) {
  if (!datasetIds) throw base::ArgumentNullException("datasetIds");
  if (!recurrence || base::IsBlank(*recurrence))
    return Refusable<std::string>::Refuse("The recurrence names no dataset.");
  // Whole tokens are compared: "orders-eu" is one token and does not name a dataset "orders".
  const auto tokens = Tokens(*recurrence);
  std::vector<std::string> named;
  for (const std::string& id : *datasetIds) {
    // An empty id is skipped because a token made only of dots is trimmed to empty and would match
    // it.
    if (id.empty() || !tokens.contains(id)) continue;
    const bool seen = std::any_of(named.begin(), named.end(), [&](const std::string& kept) {
      return base::EqualsOrdinalIgnoreCase(kept, id);
    });
    // Ids differing only in case count once, and the first spelling in datasetIds is kept.
    if (!seen) named.push_back(id);
  }
  // Fixes the order of names in the refusal below, independent of their order in datasetIds.
  std::sort(named.begin(), named.end(),
            [](const std::string& a, const std::string& b) { return base::CompareOrdinal(a, b) < 0; });
  if (named.size() == 1) return Refusable<std::string>::Accept(named.front());
  const std::string quoted = "\"" + *recurrence + "\"";
  if (named.empty())
    return Refusable<std::string>::Refuse(
        quoted + " names no dataset in this factory, so this trigger watches nothing.");
  return Refusable<std::string>::Refuse(quoted + " names " + base::Join(" and ", named) +
                                        "; name exactly one dataset.");
}

}  // namespace modules::datafactory
