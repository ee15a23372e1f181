#pragma once

#include <memory>

#include "modules/haulvane/contracts/ports/IPostingLedger.h"

namespace host {
class SettingsStore;
}

namespace modules::haulvane {

// The posting ledger named by the setting "haulvane.postingLedger", read from the store at every call
// (Workspace, then User, then the schema's default), so a changed setting shows at the next read.
class SettingsPostingLedger final : public IPostingLedger {
 public:
  explicit SettingsPostingLedger(std::shared_ptr<host::SettingsStore> store);

  // None without a store, or when the value is not a text.
  base::wire::NullableText Name() const override;

 private:
  std::shared_ptr<host::SettingsStore> store_;
};

}  // namespace modules::haulvane
