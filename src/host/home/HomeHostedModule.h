#pragma once

#include <memory>

#include "host/composition/IPendingWorkSource.h"
#include "tirsane/shell/IHostedModule.h"

namespace host {

class HomeShell;

// The host's own module, always first on the rail: the forms kept in the profile folder.
class HomeHostedModule : public tirsane::IHostedModule, public IPendingWorkSource {
 public:
  // Refuses a null shell.
  explicit HomeHostedModule(std::shared_ptr<HomeShell> home);

  std::string Key() const override { return "home"; }
  std::string Label() const override { return "Home"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Cottage; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // The forms are read when the shell is built and kept current by the watcher: nothing to load.
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  // The watcher's reads of the forms folder.
  std::shared_ptr<application::PendingWork> Pending() const override;

  const std::shared_ptr<HomeShell>& Home() const { return home_; }

 private:
  std::shared_ptr<HomeShell> home_;
};

}  // namespace host
