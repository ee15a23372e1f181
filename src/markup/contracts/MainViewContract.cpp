/*
 * Parses a main view's JSON into a MainViewContract and works out the texts of its empty state.
 * Parse reads the keys in an order that later steps rely on: derived values before the foot texts
 * that may name them, kinds and singular before the foot action's condition. Helpers append to the
 * contract's own problem and not-drawn lists, so a broken rule leaves a sentence and the rest is
 * still read. The empty-state methods then choose between the blade's own texts and ones built
 * from the view's nouns.
 */
#include "markup/contracts/MainViewContract.h"

#include <algorithm>

#include "base/JsonSourceMap.h"
#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/MainViewAudit.h"
#include "markup/contracts/MainViewBladeReader.h"
#include "markup/contracts/MainViewColumnReader.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

// The foot texts' tokens must be counts the view knows or values the contract derives: a number
// written into a foot would be a sample, not the list's.
void CheckFootTokens(std::string_view key, std::string_view text,
                     const std::map<std::string, std::string>& derived, std::vector<std::string>& problems) {
  // Remembers tokens already handled, so "{total} of {total}" yields one problem for an undefined
  // total, not two. The memory lasts for one text, so the same token in both feet is reported
  // under each key.
  std::vector<std::string> seen;
  for (const auto& token : MainViewTemplate::Tokens(text)) {
    if (std::find(seen.begin(), seen.end(), token) != seen.end()) continue;
    seen.push_back(token);
    if (token == "count" || token == "shown" || derived.count(token)) continue;
    problems.push_back(std::string(key) + ": {" + token +
                       "} is not defined in derived — a foot expression is never a sample number");
  }
}

// An absent "headerActions" gives an empty list. Breaking the limits below is only reported: a
// third action or a second Primary stays in the returned list.
std::vector<MainViewHeaderAction> ReadHeaderActions(const JsonValue& root,
                                                    std::vector<std::string>& problems) {
  std::vector<MainViewHeaderAction> actions;
  const JsonValue* array = ContractJson::ArrayMember(root, "headerActions");
  if (!array) return actions;
  for (const JsonValue& entry : array->Items()) {
    const JsonValue& object = ContractJson::RequireObject(entry);
    actions.push_back({ContractJson::TextOr(object, "label", ""), ContractJson::Text(object, "glyph"),
                       ContractJson::TextOr(object, "variant", "Secondary")});
  }
  if (actions.size() > 2)
    problems.push_back("headerActions: " + std::to_string(actions.size()) +
                       " — at most two, the Primary create and one list-wide action");
  const auto primaries =
      std::count_if(actions.begin(), actions.end(),
                    [](const MainViewHeaderAction& action) { return action.Variant == "Primary"; });
  if (primaries > 1) problems.push_back("headerActions: more than one Primary");
  return actions;
}

// Always returns an action, even without a label or with an unknown glyph. A null kinds pointer
// means the contract has no "kinds", which differs from an empty list.
MainViewFootAction ReadFootAction(const JsonValue& element, const std::vector<std::string>* kinds,
                                  std::string_view singular, std::vector<std::string>& problems,
                                  std::vector<std::string>& notDrawn) {
  MainViewFootAction action;
  action.Label = ContractJson::TextOr(element, "label", "");
  if (action.Label.empty()) problems.push_back("footAction.label: a foot action names what it does");
  action.Glyph = ContractJson::Text(element, "glyph");
  tirsane::IconGlyph ignored;
  if (action.Glyph && !action.Glyph->empty() && !tirsane::IconGlyphNames::TryParse(*action.Glyph, ignored))
    notDrawn.push_back("footAction.glyph: '" + *action.Glyph + "' is not in the toolkit's icon set, so " +
                       action.Label + " draws without it");
  action.Variant = ContractJson::TextOr(element, "variant", "Primary");
  action.EnabledWhen = ContractJson::Text(element, "enabledWhen");
  if (action.EnabledWhen) {
    // When the text cannot be parsed, Condition stays empty while EnabledWhen keeps the wording,
    // so the two together tell an unreadable condition from an action that has none.
    action.Condition = MainViewFootAction::ParseCondition(*action.EnabledWhen, kinds, singular);
    if (!action.Condition)
      notDrawn.push_back(
          "footAction.enabledWhen: '" + *action.EnabledWhen +
          "' is not a condition the view evaluates ('at least one [<kind>] line ticked') — the action "
          "is drawn and never enabled");
  }
  return action;
}

}  // namespace

// The elements read here are references into document, which lives until the function returns; the
// contract keeps its own strings and containers.
MainViewContract MainViewContract::Parse(std::string_view json) {
  const base::JsonSourceMap document = base::JsonSourceMap::Parse(json);
  const JsonValue& root = ContractJson::RequireObject(document.Root());
  MainViewContract contract;
  // Aliases of the contract's own vectors, so what the helpers append is already in place when the
  // contract is returned.
  std::vector<std::string>& problems = contract.problems_;
  std::vector<std::string>& notDrawn = contract.notDrawn_;

  if (const JsonValue* columns = ContractJson::ArrayMember(root, "columns")) {
    std::size_t index = 0;
    for (const JsonValue& entry : columns->Items())
      contract.columns_.push_back(
          MainViewColumnReader::ReadColumn(entry, "columns[" + std::to_string(index++) + "]", problems));
  }
  // The two rules exclude each other: an empty list gets the first sentence only, although none_of
  // would also hold for it.
  if (contract.columns_.empty())
    problems.push_back("columns: a main view lists something — it names at least one column");
  else if (std::none_of(contract.columns_.begin(), contract.columns_.end(),
                        [](const MainViewColumn& column) { return column.Keep; }))
    problems.push_back("columns: no column is keep — at a narrow list every column would drop");
  // Has to follow the column loop, as it compares columns with each other. The presence of a
  // "ticks" object alone decides whether the tick column's width is counted; its contents are read
  // later.
  MainViewColumnReader::CheckFit(contract.columns_, ContractJson::ObjectMember(root, "ticks") != nullptr,
                                 problems);

  // Must be filled before the foot checks below, or each derived token in them would be reported
  // as undefined.
  if (const JsonValue* derived = ContractJson::ObjectMember(root, "derived"))
    for (const auto& member : derived->Members())
      contract.derived_[member.Name] = ContractJson::AsText(document, member.Value);
  contract.footLeft_ = ContractJson::TextOr(root, "footLeft", "");
  contract.footRight_ = ContractJson::TextOr(root, "footRight", "");
  contract.shownLine_ = ContractJson::Text(root, "shownLine");
  CheckFootTokens("footLeft", contract.footLeft_, contract.derived_, problems);
  CheckFootTokens("footRight", contract.footRight_, contract.derived_, problems);
  CheckFootTokens("shownLine", contract.shownLine_.value_or(""), contract.derived_, problems);

  contract.headerActions_ = ReadHeaderActions(root, problems);
  contract.canCreate_ = ContractJson::Bool(root, "canCreate");
  contract.newLabel_ = ContractJson::Text(root, "newLabel");
  // The label is demanded only when the view can create; a "newLabel" without "canCreate" is
  // stored and not questioned.
  if (contract.canCreate_ && (!contract.newLabel_ || base::IsBlank(*contract.newLabel_)))
    problems.push_back("newLabel: a view that can create names its create action");
  if (const JsonValue* kinds = ContractJson::ArrayMember(root, "kinds")) {
    // Emplaced before the loop so that an empty "kinds" array gives a present but empty list,
    // while an absent key leaves the optional unset.
    contract.kinds_.emplace();
    for (const JsonValue& kind : kinds->Items())
      contract.kinds_->push_back(ContractJson::AsText(document, kind));
  }
  // The filter's members are not stored in the contract; each leaves one sentence under its own
  // name, such as "filter.owner".
  if (const JsonValue* filter = ContractJson::ObjectMember(root, "filter"))
    for (const auto& member : filter->Members())
      notDrawn.push_back("filter." + member.Name +
                         ": an extra filter-bar control is not drawn by the loader yet — the host adds it");
  contract.subhead_ = ContractJson::Text(root, "subhead");
  contract.kindsFilter_ = ContractJson::TextOr(root, "kindsFilter", "kind");
  contract.singular_ = ContractJson::TextOr(root, "singular", "");
  // Comes after kinds and singular because the condition is parsed against both, and passes null
  // when the contract lists no kinds.
  if (const JsonValue* foot = ContractJson::ObjectMember(root, "footAction"))
    contract.footAction_ = ReadFootAction(*foot, contract.kinds_ ? &*contract.kinds_ : nullptr,
                                          contract.singular_, problems, notDrawn);

  MainViewAudit::AuditView(document, notDrawn, contract.hostOwned_);

  contract.entity_ = ContractJson::TextOr(root, "entity", "");
  contract.plural_ = ContractJson::TextOr(root, "plural", "");
  contract.searchHint_ = ContractJson::TextOr(root, "searchHint", "");
  contract.readOnly_ = ContractJson::Bool(root, "readOnly");
  contract.readOnlyNote_ = ContractJson::Text(root, "readOnlyNote");
  contract.ticks_ = MainViewTicks::Read(root);
  // Uses Find so that a blade of the wrong kind reaches ReadBlade and fails there. An absent blade
  // keeps the default one, with empty texts and no actions or sections.
  if (const JsonValue* blade = root.Find("blade"))
    contract.blade_ = MainViewBladeReader(document, problems, notDrawn).ReadBlade(*blade);
  return contract;
}

// A blade with "titleFrom" does not use its fixed title here: the plural is returned even if a
// "title" is also given.
std::string MainViewContract::EmptyTitle() const {
  if (!blade_.EmptyTitleFrom && !blade_.EmptyTitle.empty()) return blade_.EmptyTitle;
  return plural_;
}

// Without a template the count plays no part. With one, four tokens have values here and any other
// name is answered with nullopt, leaving its treatment to Fill. The count is handed over as text,
// so a caller's "1,204" is not reformatted.
std::string MainViewContract::EmptyTitleFor(std::string_view count) const {
  if (!blade_.EmptyTitleFrom) return EmptyTitle();
  return MainViewTemplate::Fill(*blade_.EmptyTitleFrom,
                                [&](std::string_view token) -> std::optional<std::string> {
                                  if (token == "plural") return plural_;
                                  if (token == "singular") return singular_;
                                  if (token == "entity") return entity_;
                                  if (token == "count") return std::string(count);
                                  return std::nullopt;
                                });
}

std::string MainViewContract::EmptyBody() const {
  if (!blade_.EmptyBody.empty()) return blade_.EmptyBody;
  return DefaultEmptyBody(singular_);
}

// Null and blank both fall back to "record", giving "Select a record to read it.", and other nouns
// are trimmed first.
std::string MainViewContract::DefaultEmptyBody(const std::optional<std::string>& singular) {
  const std::string noun =
      !singular || base::IsBlank(*singular) ? std::string("record") : base::Trim(*singular);
  // The noun cannot be empty here, as blanks were replaced above, so front() is valid. The article
  // follows the first letter in either case: "Invoice" gives "Select an Invoice to read it."
  const bool vowel = std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
  return std::string("Select ") + (vowel ? "an" : "a") + " " + noun + " to read it.";
}

}  // namespace markup
