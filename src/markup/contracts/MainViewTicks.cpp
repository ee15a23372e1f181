/*
 * Reads the "ticks" object of a contract into flags and texts for the tick column and its bulk
 * bar, and renders them as record text. Read keeps the defaults when that object is absent, and
 * otherwise fills the bulk and delete members from their own nested objects. DeleteOffered in the
 * header then combines the two forms in which delete may be enabled.
 */
#include "markup/contracts/MainViewTicks.h"

#include "base/JsonValue.h"
#include "base/RecordText.h"
#include "markup/contracts/ContractJson.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

using base::JsonValueKind;

MainViewTicks MainViewTicks::Read(const base::JsonValue& root) {
  MainViewTicks ticks;
  const base::JsonValue* object = ContractJson::ObjectMember(root, "ticks");
  if (!object) return ticks;
  ticks.HasTicks = true;
  const base::JsonValue* bulk = ContractJson::ObjectMember(*object, "bulk");
  const auto status = bulk ? ContractJson::Text(*bulk, "status") : std::nullopt;
  // An absent bulk object or status also counts as designed, because nullopt differs from the
  // text; with "not designed" the actions are not read.
  ticks.BulkDesigned = status != "not designed";
  if (ticks.BulkDesigned && bulk) {
    if (const base::JsonValue* actions = ContractJson::ArrayMember(*bulk, "actions")) {
      // Delete and Clear are the bar's own buttons, never set actions.
      for (const auto& action : actions->Items()) {
        if (action.Kind() != JsonValueKind::String) continue;
        const std::string_view text = action.GetString();
        if (!text.empty() && text != "Delete" && text != "Clear") ticks.SetActions.emplace_back(text);
      }
    }
  }
  if (const base::JsonValue* del = ContractJson::ObjectMember(*object, "delete")) {
    // One key is read both as a flag and as a sentence, so delete can be enabled outright or under
    // a stated condition.
    ticks.DeleteEnabled = ContractJson::Bool(*del, "enabled");
    ticks.DeleteWhen = ContractJson::Text(*del, "enabled");
    ticks.DeleteConfirm = ContractJson::Text(*del, "confirm");
  }
  return ticks;
}

std::string MainViewTicks::ToString() const {
  return base::RecordText("MainViewTicks")
      .Add("HasTicks", HasTicks)
      .Add("DeleteEnabled", DeleteEnabled)
      .Add("DeleteConfirm", OptionalText(DeleteConfirm))
      .Add("BulkDesigned", BulkDesigned)
      .Add("SetActions", ListText(SetActions))
      .Add("DeleteWhen", OptionalText(DeleteWhen))
      .Add("DeleteOffered", DeleteOffered())
      .Build();
}

}  // namespace markup
