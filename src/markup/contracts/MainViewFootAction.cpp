/*
 * Turns the sentence that enables a foot action into a condition, and renders the action and its
 * condition as record text. ParseCondition matches the whole sentence first, then checks the noun
 * and the kind against what the caller allows. Its result has a kind, has none or is nullopt; held
 * as Condition beside EnabledWhen, EnabledFor in the header takes these as a kind to find among
 * the ticked rows, any ticked row, and never enabled.
 */
#include "markup/contracts/MainViewFootAction.h"

#include <algorithm>

#include "base/RecordText.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "markup/contracts/ContractRecordText.h"
#include "markup/contracts/MainViewSlug.h"

namespace markup {
namespace {

// The kind is optional and a single word: "at least one row ticked" leaves it unmatched, while "at
// least one import row ticked" gives kind "import" and noun "row".
const base::Regex& ConditionPattern() {
  static const base::Regex pattern(R"(^at\s+least\s+one\s+(?:(?<kind>\S+)\s+)?(?<noun>\S+)\s+ticked$)",
                                   base::RegexOptions::IgnoreCase);
  return pattern;
}

}  // namespace

std::string MainViewFootCondition::ToString() const {
  return base::RecordText("MainViewFootCondition").Add("Kind", OptionalText(Kind)).Build();
}

std::string MainViewFootAction::Name() const {
  return MainViewSlug::Of(Label);
}

std::optional<MainViewFootCondition> MainViewFootAction::ParseCondition(std::string_view text,
                                                                        const std::vector<std::string>* kinds,
                                                                        std::string_view singular) {
  const std::string trimmed = base::Trim(text);
  const auto match = ConditionPattern().Match(trimmed);
  if (!match) return std::nullopt;
  const std::string_view noun = match->Group("noun");
  // The pattern ignores case; the noun and the kind do not.
  const bool nounAccepted = noun == "line" || noun == "row" || noun == "record" ||
                            (!singular.empty() && base::EqualsOrdinalIgnoreCase(noun, singular));
  if (!nounAccepted) return std::nullopt;
  if (!match->Matched("kind")) return MainViewFootCondition{};
  const std::string kind(match->Group("kind"));
  // Without a kinds list a named kind is refused, since nothing can confirm it; a sentence without
  // a kind has already returned.
  if (!kinds || kind == "All" || std::find(kinds->begin(), kinds->end(), kind) == kinds->end())
    return std::nullopt;
  return MainViewFootCondition{kind};
}

std::string MainViewFootAction::ToString() const {
  return base::RecordText("MainViewFootAction")
      .Add("Label", Label)
      .Add("Glyph", OptionalText(Glyph))
      .Add("Variant", Variant)
      .Add("EnabledWhen", OptionalText(EnabledWhen))
      .Add("Condition", Condition ? Condition->ToString() : std::string())
      .Add("Name", Name())
      .Build();
}

}  // namespace markup
