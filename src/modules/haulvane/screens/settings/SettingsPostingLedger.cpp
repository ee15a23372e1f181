/*
 * Looks up one setting in the host's store and returns it as text or none.
 */
#include "modules/haulvane/screens/settings/SettingsPostingLedger.h"

#include <string>
#include <utility>
#include <variant>

#include "host/settings/SettingsStore.h"

namespace modules::haulvane {

SettingsPostingLedger::SettingsPostingLedger(std::shared_ptr<host::SettingsStore> store)
    : store_(std::move(store)) {}

base::wire::NullableText SettingsPostingLedger::Name() const {
  if (!store_) return std::nullopt;
  // The id is written out here and must stay equal to the one HaulvaneSettings registers.
  const auto value = store_->Get("haulvane.postingLedger");
  if (!value) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  return std::nullopt;
}

}  // namespace modules::haulvane
