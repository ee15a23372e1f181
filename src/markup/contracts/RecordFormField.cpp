/*
 * Writes a form field out as one line of named values, in which optional, list and map members are
 * first turned into text by helpers.
 */
#include "markup/contracts/RecordFormField.h"

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {
namespace {

// Does for optional records with a ToString of their own (Options, Visibility, ScaleRows) what
// OptionalText does for the optional strings; an absent one gives an empty string.
template <class T>
std::string Optional(const std::optional<T>& value) {
  return value ? value->ToString() : std::string();
}

}  // namespace

std::string RecordFormField::ToString() const {
  // Members are listed by hand, while operator== is defaulted and follows the struct by itself: a
  // new member joins the comparison at once but shows here only when added. Width prints empty
  // when no number was read, as with "section", whereas FieldAreaWidth always prints a number.
  return base::RecordText("RecordFormField")
      .Add("Key", OptionalText(Key))
      .Add("Label", Label)
      .Add("Control", Control)
      .Add("Width", Width ? base::FormatRoundTrip(*Width) : std::string())
      .Add("ToSection", ToSection)
      .Add("FieldAreaWidth", base::FormatRoundTrip(FieldAreaWidth))
      .Add("Pair", Pair)
      .Add("Row", OptionalText(Row))
      .Add("Placeholder", OptionalText(Placeholder))
      .Add("PlaceholderOnCreate", OptionalText(PlaceholderOnCreate))
      .Add("Hint", OptionalText(Hint))
      .Add("HintOnCreate", OptionalText(HintOnCreate))
      .Add("VisibleWhen", OptionalText(VisibleWhen))
      .Add("FilterOnly", FilterOnly)
      .Add("Derive", OptionalText(Derive))
      .Add("Options", Optional(Options))
      .Add("Required", Required)
      .Add("ReadOnlyOnEdit", ReadOnlyOnEdit)
      .Add("ReadOnlyOnCreate", ReadOnlyOnCreate)
      .Add("ReadOnly", ReadOnly)
      .Add("EnabledWhen", OptionalText(EnabledWhen))
      .Add("EnabledBy", OptionalText(EnabledBy))
      .Add("Default", OptionalText(Default))
      .Add("DerivedFromOrganization", DerivedFromOrganization)
      .Add("DraftFor", OptionalText(DraftFor))
      .Add("OptionsByKind",
           MapText(OptionsByKind, [](const RecordFormOptions& options) { return options.ToString(); }))
      .Add("Kinds", ListText(Kinds))
      .Add("Visibility", Optional(Visibility))
      .Add("ScaleRows", Optional(ScaleRows))
      .Add("Columns", ListText(Columns))
      .Add("RowControl", OptionalText(RowControl))
      .Add("Format", OptionalText(Format))
      .Build();
}

}  // namespace markup
