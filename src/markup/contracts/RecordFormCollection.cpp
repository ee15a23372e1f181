/*
 * Renders a collection and its row actions, header acts, target and row rules as record text. The
 * two act types share ActText, and optional parts with a ToString of their own go through
 * Optional. The methods only read their object and keep no state between calls.
 */
#include "markup/contracts/RecordFormCollection.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {
namespace {

// An absent value gives empty text, so it reads the same as a present value whose own text is
// empty. T needs a ToString callable on a const object.
template <class T>
std::string Optional(const std::optional<T>& value) {
  return value ? value->ToString() : std::string();
}

// Works for any type with these five members; the caller passes the type name, so a member added
// here appears in the text of both row actions and header acts.
template <class Act>
std::string ActText(std::string_view type, const Act& act) {
  return base::RecordText(type)
      .Add("Act", act.Act)
      .Add("Label", act.Label)
      .Add("Glyph", OptionalText(act.Glyph))
      .Add("EnabledWhen", OptionalText(act.EnabledWhen))
      .Add("Enabled", Optional(act.Enabled))
      .Build();
}

}  // namespace

std::string RecordFormRowAction::ToString() const {
  return ActText("RecordFormRowAction", *this);
}

std::string RecordFormHeaderAct::ToString() const {
  return ActText("RecordFormHeaderAct", *this);
}

std::string RecordFormTarget::ToString() const {
  return base::RecordText("RecordFormTarget")
      .Add("Text", OptionalText(Text))
      .Add("Collection", OptionalText(Collection))
      .Add("Embedded", Embedded)
      .Add("In", OptionalText(In))
      .Build();
}

std::string RecordFormRowRule::ToString() const {
  return base::RecordText("RecordFormRowRule")
      .Add("When", When)
      .Add("Reads", Reads)
      .Add("ReadOnly", ReadOnly)
      .Build();
}

// Inline is a method, so its entry is worked out when the text is built, while the entries around
// it come from members.
std::string RecordFormCollection::ToString() const {
  return base::RecordText("RecordFormCollection")
      .Add("Authoring", Authoring)
      .Add("Columns", ListText(Columns))
      .Add("Actions", ListText(Actions))
      .Add("Rules", ListText(Rules))
      .Add("EmptyState", OptionalText(EmptyState))
      .Add("RefusalWhen", OptionalText(RefusalWhen))
      .Add("RefusalRule", OptionalText(RefusalRule))
      .Add("WritesCollection", OptionalText(WritesCollection))
      .Add("Embedded", Embedded)
      .Add("Inline", Inline())
      .Add("Dialog", Optional(Dialog))
      .Add("Picker", Optional(Picker))
      .Add("ReadOnly", ReadOnly)
      .Add("HeaderActs", ListText(HeaderActs))
      .Add("Header", Optional(Header))
      .Add("Target", Optional(Target))
      .Add("Rule", OptionalText(Rule))
      .Add("RuleWhen", OptionalText(RuleWhen))
      .Add("HostOwned", ListText(HostOwned))
      .Build();
}

}  // namespace markup
