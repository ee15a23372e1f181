#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/settings/ISettingsContributor.h"

namespace host {
struct SettingDefinition;
}

namespace markup {
struct RecordFormField;
}

namespace modules::haulvane {

// The haulage module's settings on the host's settings surface, made from the carried contract
// "haulvane.settings.json": one definition per field, in contract order, each id under "haulvane.".
// The first is the posting ledger, "haulvane.postingLedger". Stateless.
class HaulvaneSettings final : public host::ISettingsContributor {
 public:
  std::string Module() const override { return "haulvane"; }
  // Builds every definition first, so a contract that does not read registers nothing.
  void Contribute(host::SettingsSchema& schema) override;

  // Read and parsed again at every call.
  static std::vector<std::shared_ptr<const host::SettingDefinition>> Definitions();
  static host::SettingDefinition Define(const std::string& sectionLabel,
                                        const markup::RecordFormField& field);
  // "Rate · per--mile" gives "ratePerMile".
  static std::string Slug(std::string_view text);
  // The text between the first two single quotes; the whole text without such a pair.
  static std::optional<std::string> Quoted(const std::optional<std::string>& text);
};

}  // namespace modules::haulvane
