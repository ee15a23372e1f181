/*
 * Checks a trigger from the general to the particular and stops at the first refusal: name, then
 * recurrence, then the location for the two file-based kinds.
 */
#include "modules/datafactory/contracts/TriggerRules.h"

#include "base/Text.h"
#include "modules/datafactory/contracts/BlobLocation.h"
#include "modules/datafactory/contracts/PartnerLocation.h"

namespace modules::datafactory {

std::optional<std::string> TriggerRules::Refuse(const TriggerSummary& trigger) {
  if (base::IsBlank(trigger.Id)) return "A name is required.";
  if (trigger.Kind != TriggerKind::Manual && base::IsBlank(trigger.Recurrence))
    return "A recurrence is required for anything but a manual trigger.";
  // An accepted location has no refusal, so the parser's result can be returned directly.
  if (trigger.Kind == TriggerKind::BlobCreated) return BlobLocation::Parse(trigger.Recurrence).Refusal;
  if (trigger.Kind == TriggerKind::FileArrived) return PartnerLocation::Parse(trigger.Recurrence).Refusal;
  return std::nullopt;
}

}  // namespace modules::datafactory
