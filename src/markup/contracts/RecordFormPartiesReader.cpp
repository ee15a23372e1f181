/*
 * Turns the JSON of a parties tab into a RecordFormParties and reports what is wrong with it along
 * the way. A finding does not stop the reading: the message goes to the shared problem list and
 * the reader moves on to the next entry. The save map is filled first because the roles are
 * checked against it.
 */
#include "markup/contracts/RecordFormPartiesReader.h"

#include "markup/contracts/ContractJson.h"
#include "markup/contracts/RecordFormFieldReader.h"

namespace markup {
namespace {

using base::JsonValue;
using base::JsonValueKind;

// "card".<name>."options", when each of them is an object.
std::optional<RecordFormOptions> Picker(const base::JsonSourceMap& document, const JsonValue& tab,
                                        std::string_view name) {
  // Each step runs only if the one before found its object, so a gap anywhere along the path gives
  // no picker and adds no problem.
  const JsonValue* card = ContractJson::ObjectMember(tab, "card");
  const JsonValue* picker = card ? ContractJson::ObjectMember(*card, name) : nullptr;
  const JsonValue* options = picker ? ContractJson::ObjectMember(*picker, "options") : nullptr;
  if (!options) return std::nullopt;
  return RecordFormFieldReader::ReadOptions(document, *options);
}

}  // namespace

RecordFormParties RecordFormPartiesReader::ReadParties(const RecordFormReading& reading, const JsonValue& tab,
                                                       const std::string& path) {
  RecordFormParties parties;
  // The reading is const, but Problems is a reference inside it, so findings can still be appended
  // to the caller's list.
  std::vector<std::string>& problems = reading.Problems;
  // Must come before the roles, whose check looks their keys up in Writes.
  if (const JsonValue* saveWrites = ContractJson::ObjectMember(tab, "saveWrites"))
    if (const JsonValue* fields = ContractJson::ObjectMember(*saveWrites, "fields"))
      for (const auto& member : fields->Members())
        parties.Writes[member.Name] = ContractJson::Brief(reading.Document, member.Value);

  if (const JsonValue* roles = ContractJson::ArrayMember(tab, "roles")) {
    std::size_t i = 0;
    for (const JsonValue& entry : roles->Items()) {
      // The index advances before the entry is checked, so the number in a message is the entry's
      // place in the array even after skipped ones.
      const std::string at = path + ".roles[" + std::to_string(i++) + "]";
      if (entry.Kind() != JsonValueKind::Object) {
        problems.push_back(at + ": a role is an object { key, label, required }");
        continue;
      }
      RecordFormPartyRole role;
      role.Key = ContractJson::TextOr(entry, "key", "");
      // A tab that maps no fields at all skips the second check; once one field is mapped, every
      // keyed role needs an entry. A role that fails either check is still kept.
      if (role.Key.empty())
        problems.push_back(at + ": a role names its key");
      else if (!parties.Writes.empty() && !parties.Writes.count(role.Key))
        problems.push_back(at + ": '" + role.Key + "' writes no field — saveWrites.fields names none for it");
      // Without a label the role shows its key.
      role.Label = ContractJson::TextOr(entry, "label", role.Key);
      role.Required = ContractJson::Bool(entry, "required");
      role.SameFieldAs = ContractJson::Text(entry, "sameFieldAs");
      role.WhenEmpty = ContractJson::Text(entry, "whenEmpty");
      parties.Roles.push_back(std::move(role));
    }
  }
  // Also reached when the array had entries but none was an object.
  if (parties.Roles.empty()) problems.push_back(path + ".roles: a parties tab names its roles");

  if (const JsonValue* cardFields = ContractJson::ArrayMember(tab, "cardFields"))
    for (const JsonValue& entry : cardFields->Items()) {
      if (entry.Kind() != JsonValueKind::Object) {
        problems.push_back(path + ".cardFields: '" + ContractJson::Brief(reading.Document, entry) +
                           "' is not a card field { label, derive, mono }");
        continue;
      }
      parties.CardFields.push_back({ContractJson::TextOr(entry, "label", ""),
                                    ContractJson::Text(entry, "derive"), ContractJson::Bool(entry, "mono")});
    }
  parties.Organization = Picker(reading.Document, tab, "organization");
  parties.Contact = Picker(reading.Document, tab, "contact");
  parties.EmptyState = ContractJson::Text(tab, "emptyState");
  parties.ReadOnlyNote = ContractJson::Text(tab, "cardFieldsReadOnly");
  return parties;
}

}  // namespace markup
