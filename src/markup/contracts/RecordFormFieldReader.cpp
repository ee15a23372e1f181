/*
 * Turns a section's JSON into a RecordFormSection and collects broken rules as text in
 * reading.Problems, so that one pass can report many. Exceptions are kept for input that cannot be
 * read on, such as an element that is not an object or a width beyond a float. ReadSection settles
 * the span first, because the field area of each field is measured against it, then reads the
 * fields and checks their rows last. ResolveVisibility is a separate step, since it needs the
 * sections of the tab to be read already.
 */
#include "markup/contracts/RecordFormFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/contracts/RecordFormGrid.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

// The field area of a section: its span's width less the card's padding.
constexpr float kCardPadding = 26;
// The limit is inclusive: 60 passes and 59.9 is reported. The problem text in ReadField spells the
// number out, so the two change together.
constexpr float kLeastWidth = 60;

// Rounds halves away from zero before formatting, so 412.5 prints as 413; the format alone would
// round the tie to the even 412.
std::string Whole(double value) {
  return fmt::format("{:.0f}", std::round(value));
}

// The keys of the fields that a driver name resolves to: the key itself or a dotted key ending in it.
template <class Fields>
void Matches(const Fields& fields, const std::string& name, std::vector<std::string>& keys) {
  for (const auto& field : fields) {
    if (!field.Key) continue;
    const std::string& key = *field.Key;
    // For the name "status" both "status" and "order.status" match, but "orderstatus" does not, as
    // the dot is part of the suffix. A key already listed is skipped, because the caller counts
    // distinct keys and a repeated one must not look ambiguous.
    if ((key == name || base::EndsWith(key, "." + name)) &&
        std::find(keys.begin(), keys.end(), key) == keys.end())
      keys.push_back(key);
  }
}

// Parses a condition and replaces its driver by the one whole key it stands for. A null `first`
// skips the search of the own section, which is how a section's own condition is resolved.
std::optional<RecordFormPredicate> Resolved(const std::optional<std::string>& text,
                                            const std::vector<RecordFormField>* first,
                                            const std::vector<RecordFormSection>& tabSections) {
  auto predicate = RecordFormPredicate::Parse(text);
  if (!predicate) return std::nullopt;
  std::vector<std::string> keys;
  if (first) Matches(*first, predicate->Driver, keys);
  // No match and several matches are treated alike: the list is emptied and the search starts
  // again over the tab. If that does not give exactly one key either, the predicate is dropped and
  // no problem is recorded here.
  if (keys.size() != 1) {
    keys.clear();
    for (const auto& section : tabSections) Matches(section.Fields, predicate->Driver, keys);
    if (keys.size() != 1) return std::nullopt;
  }
  predicate->Driver = keys.front();
  return predicate;
}

}  // namespace

float RecordFormFieldReader::Single(const JsonValue& number) {
  // The range is tested while the value is still a double, because converting a double beyond
  // float's range is undefined behaviour. The finite test also stops NaN, which would slip through
  // the comparison.
  const double value = number.GetDouble();
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    throw base::FormatException("The JSON value is either too large or too small for a Single.");
  return static_cast<float>(value);
}

RecordFormSection RecordFormFieldReader::ReadSection(const RecordFormReading& reading,
                                                     const JsonValue& element, const std::string& path) {
  const JsonValue& object = ContractJson::RequireObject(element);
  RecordFormSection section;
  const auto label = ContractJson::Text(object, "label");
  if (!label || base::IsBlank(*label)) reading.Problems.push_back(path + ".label: a section frame is titled");
  const std::int32_t most = RecordFormGrid::MaxColumns();
  // A missing span is accepted silently. A refused one is reported and leaves section.Span at its
  // initial value, against which the fields are still read and measured.
  if (const JsonValue* span = object.Find("span")) {
    std::int32_t n = 0;
    if (span->Kind() == JsonValueKind::Number && span->TryGetInt32(n) && n >= 1 && n <= most)
      section.Span = n;
    else
      reading.Problems.push_back(path + ".span: " + std::string(reading.Document.TextOf(*span)) +
                                 " is not a column count 1–" + std::to_string(most));
  }
  if (const JsonValue* fields = ContractJson::ArrayMember(object, "fields")) {
    std::size_t k = 0;
    // The index becomes part of the path, so problems of the first field start with "fields[0]". A
    // field that is not an object throws and ends the read of the whole section.
    for (const JsonValue& field : fields->Items())
      section.Fields.push_back(
          ReadField(reading, field, path + ".fields[" + std::to_string(k++) + "]", section.Span));
  }
  section.Label = label.value_or(std::string());
  section.Kicker = ContractJson::Text(object, "kicker");
  section.VisibleWhen = ContractJson::Text(object, "visibleWhen");
  section.ReadOnly = ContractJson::Bool(object, "readOnly");
  CheckRows(section, path, reading.Problems);
  return section;
}

RecordFormField RecordFormFieldReader::ReadField(const RecordFormReading& reading, const JsonValue& element,
                                                 const std::string& path, std::int32_t span) {
  const JsonValue& object = ContractJson::RequireObject(element);
  std::vector<std::string>& problems = reading.Problems;
  RecordFormField field;
  field.Key = ContractJson::Text(object, "key");
  field.Control = ContractJson::TextOr(object, "control", "");
  // An unknown control does not stop the read; the rest of the field is still filled in and
  // checked.
  if (!RecordFormContract::LibraryControls().count(field.Control))
    problems.push_back(path + ".control: '" + field.Control + "' (" + field.Key.value_or("unkeyed") +
                       ") is not a library control — it needs a Design System card and a toolkit "
                       "implementation first");

  field.FilterOnly = ContractJson::Bool(object, "filterOnly");
  field.Derive = ContractJson::Text(object, "derive");
  field.DraftFor = ContractJson::Text(object, "draftFor");
  if (field.DraftFor && !field.FilterOnly)
    problems.push_back(path + ".draftFor: a draft buffer stores nothing itself, so it is filterOnly");
  // A field without a key passes if it is filterOnly, has a derive text or uses the ReadOnly
  // control. The separate "readOnly" flag does not excuse it.
  if (!field.Key && !field.FilterOnly && !field.Derive && field.Control != "ReadOnly")
    problems.push_back(path + ".key: a " + field.Control +
                       " that is not filterOnly stores a value and needs a key");

  const JsonValue* width = object.Find("width");
  // The kind is tested before the value is fetched, so GetString and Single see only their own
  // kind. "section" leaves Width unset. A refused or missing width does too, so ResolvedWidth then
  // falls back to the field area and CheckRows counts the field at full width.
  if (width && width->Kind() == JsonValueKind::String && width->GetString() == "section") {
    field.ToSection = true;
  } else if (width && width->Kind() == JsonValueKind::Number && Single(*width) >= kLeastWidth) {
    field.Width = Single(*width);
  } else if (width) {
    problems.push_back(path + ".width: " + std::string(reading.Document.TextOf(*width)) +
                       " is not a width — a number ≥ 60 or \"section\"");
  } else {
    problems.push_back(path + ".width: every field states its width — a ladder number or \"section\"");
  }

  if (const JsonValue* options = ContractJson::ObjectMember(object, "options"))
    field.Options = ReadOptions(reading.Document, *options);
  // Members that are not objects are skipped without a problem; if no others exist, OptionsByKind
  // stays empty and the check below treats it as not given.
  if (const JsonValue* byKind = ContractJson::ObjectMember(object, "optionsByKind"))
    for (const auto& member : byKind->Members())
      if (member.Value.Kind() == JsonValueKind::Object)
        field.OptionsByKind[member.Name] = ReadOptions(reading.Document, member.Value);
  // Only the presence of a literal list counts here, so an empty array satisfies a ComboBox. The
  // ScaleTable check further down is stricter and wants at least one entry or a source.
  if ((field.Control == "ComboBox" || field.Control == "DropDownButton") && field.OptionsByKind.empty() &&
      (!field.Options || (!field.Options->Literal && !field.Options->Source)))
    problems.push_back(path + ".options: a " + field.Control +
                       " lists its options — a literal list, a source, or optionsByKind");

  // Kinds are read for this control alone; on other controls a "kinds" member is ignored.
  if (field.Control == "EndpointPicker") field.Kinds = ReadKinds(reading, object, path);

  if (field.Options && field.Options->Add &&
      (base::IsBlank(field.Options->Add->Label) || !field.Options->Add->TakesKey))
    problems.push_back(path + ".options.add: an Add entry names its label and the one field it takes");

  // Rows have the same shape as options, hence the shared reader.
  if (const JsonValue* rows = ContractJson::ObjectMember(object, "rows"))
    field.ScaleRows = ReadOptions(reading.Document, *rows);
  if (field.Control == "ScaleTable" &&
      (!field.ScaleRows ||
       ((!field.ScaleRows->Literal || field.ScaleRows->Literal->empty()) && !field.ScaleRows->Source)))
    problems.push_back(path + ".rows: a ScaleTable lists its rows — a literal list or a source");

  // A column is a plain string or an object with a label. An object without one adds an empty
  // name, which still counts as a column in the check below; any other value throws.
  if (const JsonValue* columns = ContractJson::ArrayMember(object, "columns"))
    for (const JsonValue& column : columns->Items())
      field.Columns.push_back(column.Kind() == JsonValueKind::String
                                  ? std::string(column.GetString())
                                  : ContractJson::TextOr(ContractJson::RequireObject(column), "label", ""));
  if (field.Control == "ReadOnlyTable" && field.Columns.empty())
    problems.push_back(path + ".columns: a ReadOnlyTable names its columns");

  field.EnabledWhen = ContractJson::Text(object, "enabledWhen");
  if (field.EnabledWhen) {
    // Only the presence form enables a field; a comparison is for visibility.
    const auto predicate = RecordFormPredicate::Parse(field.EnabledWhen);
    // A predicate with a Value is a comparison and is reported just like text that does not parse.
    // EnabledBy keeps the driver as written; it is not resolved to a whole key the way visibility
    // drivers are.
    if (predicate && !predicate->Value)
      field.EnabledBy = predicate->Driver;
    else
      problems.push_back(path + ".enabledWhen: '" + *field.EnabledWhen +
                         "' is not a predicate the loader evaluates — only '<key> is set'");
  }

  field.Label = ContractJson::TextOr(object, "label", "");
  field.Pair = ContractJson::Bool(object, "pair");
  field.Row = ContractJson::Text(object, "row");
  field.Placeholder = ContractJson::Text(object, "placeholder");
  field.PlaceholderOnCreate = ContractJson::Text(object, "placeholderOnCreate");
  field.Hint = ContractJson::Text(object, "hint");
  field.HintOnCreate = ContractJson::Text(object, "hintOnCreate");
  field.VisibleWhen = ContractJson::Text(object, "visibleWhen");
  // With columns of 300 and a gap of 20, a span of 2 is 620 wide and leaves a field area of 594.
  // CheckRows works out the same figure, so both must subtract the same padding.
  field.FieldAreaWidth = RecordFormGrid::SpanWidth(span) - kCardPadding;
  field.Required = ContractJson::Bool(object, "required");
  field.ReadOnlyOnEdit = ContractJson::Bool(object, "readOnlyOnEdit");
  field.ReadOnlyOnCreate = ContractJson::Bool(object, "readOnlyOnCreate");
  field.ReadOnly = ContractJson::Bool(object, "readOnly");
  field.DerivedFromOrganization = ContractJson::Bool(object, "derivedFromOrganization");
  if (const JsonValue* value = object.Find("default"))
    field.Default = ContractJson::AsText(reading.Document, *value);
  field.RowControl = ContractJson::Text(object, "rowControl");
  field.Format = ContractJson::Text(object, "format");
  return field;
}

std::vector<RecordFormEndpointKind> RecordFormFieldReader::ReadKinds(const RecordFormReading& reading,
                                                                     const JsonValue& field,
                                                                     const std::string& path) {
  std::vector<RecordFormEndpointKind> kinds;
  if (const JsonValue* array = ContractJson::ArrayMember(field, "kinds")) {
    for (const JsonValue& entry : array->Items()) {
      // A bare name fills Kind only and leaves the source, composed label and holds unset.
      // Accepted entries leave through `continue`; an empty string, an object without a kind name
      // or any other value falls through to the problem at the end of the loop.
      if (entry.Kind() == JsonValueKind::String && !entry.GetString().empty()) {
        kinds.push_back({std::string(entry.GetString())});
        continue;
      }
      if (entry.Kind() == JsonValueKind::Object) {
        auto kind = ContractJson::Text(entry, "kind");
        if (kind && !kind->empty()) {
          kinds.push_back({std::move(*kind), ContractJson::Text(entry, "source"),
                           ContractJson::Text(entry, "composedLabel"), ContractJson::Text(entry, "holds")});
          continue;
        }
      }
      reading.Problems.push_back(path + ".kinds: " + std::string(reading.Document.TextOf(entry)) +
                                 " is not a kind — a name or { kind, source, composedLabel, holds }");
    }
  }
  // Also reached when the array is missing or each of its entries was refused, in which case this
  // comes on top of their own problems.
  if (kinds.empty()) reading.Problems.push_back(path + ".kinds: an EndpointPicker lists its kinds");
  return kinds;
}

RecordFormOptions RecordFormFieldReader::ReadOptions(const base::JsonSourceMap& document,
                                                     const JsonValue& options) {
  RecordFormOptions read;
  if (const JsonValue* literal = ContractJson::ArrayMember(options, "literal")) {
    // Created before the loop so that an empty array reads as a present but empty list, distinct
    // from no literal at all; the checks in ReadField depend on the difference.
    read.Literal.emplace();
    for (const JsonValue& entry : literal->Items())
      read.Literal->push_back(ContractJson::AsText(document, entry));
  }
  read.Source = ContractJson::Text(options, "source");
  read.ComposedLabel = ContractJson::Text(options, "composedLabel");
  read.Holds = ContractJson::Text(options, "holds");
  read.Resolve = ContractJson::Text(options, "resolve");
  read.Multi = ContractJson::Bool(options, "multi");
  if (const JsonValue* add = ContractJson::ObjectMember(options, "add")) read.Add = ReadAdd(*add);
  return read;
}

RecordFormAdd RecordFormFieldReader::ReadAdd(const JsonValue& add) {
  RecordFormAdd read;
  read.Label = ContractJson::TextOr(add, "label", "");
  // Without a "takes" object TakesKey stays unset. Nothing is reported here; ReadField does that
  // for the field's options.
  if (const JsonValue* takes = ContractJson::ObjectMember(add, "takes")) {
    read.TakesKey = ContractJson::Text(*takes, "key");
    read.TakesLabel = ContractJson::Text(*takes, "label");
  }
  read.Creates = ContractJson::Text(add, "creates");
  return read;
}

void RecordFormFieldReader::CheckRows(const RecordFormSection& section, const std::string& path,
                                      std::vector<std::string>& problems) {
  const float area = RecordFormGrid::SpanWidth(section.Span) - kCardPadding;
  if (!section.Fields.empty() && section.Fields.front().Pair)
    problems.push_back(path + ".fields[0].pair: the first field has no row to join");
  const float gap = RecordFormGrid::Gap();
  for (const auto& row : section.Rows()) {
    float needed = 0;
    std::string names;
    for (const auto& field : row) {
      needed += field.ResolvedWidth();
      names += (names.empty() ? "" : " + ") + field.Name();
    }
    // One gap fewer than fields, so a lone field adds none. The size is unsigned, so this relies
    // on a row holding at least one field.
    needed += gap * static_cast<float>(row.size() - 1);
    // In an area of 594 with a gap of 20, widths of 300 and 280 need 600 and are reported, while
    // 300 and 274 fit exactly. The half pixel absorbs float rounding. A "section" field already
    // takes the whole area, so any real gap or neighbour pushes its row over.
    if (needed > area + 0.5f)
      problems.push_back(path + ": the row " + names + " needs " + Whole(needed) + " and the field area is " +
                         Whole(area));
  }
}

RecordFormSection RecordFormFieldReader::ResolveVisibility(
    const RecordFormSection& section, const std::vector<RecordFormSection>& tabSections) {
  RecordFormSection resolved = section;
  resolved.Visibility = Resolved(section.VisibleWhen, nullptr, tabSections);
  // The copy is written while the untouched original is searched. A condition that does not
  // resolve leaves Visibility empty, but VisibleWhen keeps its text.
  for (auto& field : resolved.Fields)
    field.Visibility = Resolved(field.VisibleWhen, &section.Fields, tabSections);
  return resolved;
}

}  // namespace markup
