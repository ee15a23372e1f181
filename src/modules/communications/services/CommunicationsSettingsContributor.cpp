/*
 * Describes the sending settings to the host's schema so a settings surface can show and edit
 * them. Each row is built by one helper, which fixes the category, and takes its default from a
 * freshly constructed settings record. The keys are the ones the settings binding reads and
 * writes, so a changed key or value kind has to match there as well.
 */
#include "modules/communications/services/CommunicationsSettingsContributor.h"

#include <memory>

#include "base/NumberFormat.h"
#include "host/settings/SettingsSchema.h"
#include "modules/communications/contracts/CommunicationsSettings.h"

namespace modules::communications {
namespace {

// The caller's `value` has to suit `kind`: a number for Int, a bool for Bool.
std::shared_ptr<host::SettingDefinition> Definition(const char* id, host::SettingKind kind, const char* label,
                                                    host::SettingValue value, const char* description) {
  auto definition = std::make_shared<host::SettingDefinition>();
  definition->Id = id;
  definition->Label = label;
  definition->Description = description;
  definition->Category = CommunicationsSettingsContributor::Category;
  definition->Kind = kind;
  definition->Default = std::move(value);
  return definition;
}

}  // namespace

std::int32_t CommunicationsSettingsContributor::WholeMinutes(const base::TimeSpan& span) {
  // The clamp works on fractional minutes: 90 seconds is 1.5 and comes out as 1, 45 seconds as 0.
  return base::ClampToInteger<std::int32_t>(span.TotalMinutes());
}

void CommunicationsSettingsContributor::Contribute(host::SettingsSchema& schema) {
  const CommunicationsSettings fresh;
  schema.Register(
      Definition(MaxAttemptsKey, host::SettingKind::Int, "Attempts before failing", fresh.MaxAttempts,
                 "How many times a message is tried before it is marked Failed. Applies from the next "
                 "accepted message; anything already queued keeps the policy it was queued under."));
  // The default passes through the same conversion as a loaded interval, so both appear in the
  // same unit.
  schema.Register(
      Definition(RetryAfterMinutesKey, host::SettingKind::Int, "Minutes between attempts",
                 WholeMinutes(fresh.RetryAfter),
                 "How long a refused message waits before the next attempt. Applies from the next "
                 "accepted message."));
  schema.Register(Definition(SandboxKey, host::SettingKind::Bool, "Sandbox", fresh.Sandbox,
                             "Accept and log every message, and hand nothing to a transport. The switch that "
                             "makes a demo safe."));
}

}  // namespace modules::communications
