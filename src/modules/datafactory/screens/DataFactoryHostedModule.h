#pragma once

#include <memory>

#include "host/composition/IAcceleratorTarget.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/IWalkCommandSource.h"

namespace base {
class ILogger;
}
namespace tirsane {
struct ShellDescription;
}

namespace modules::datafactory {

class DataFactoryWiring;
class ILinkedServiceStoreReads;
class IPipelineStoreReads;
struct DataFactoryApp;
struct DataFactoryAppOptions;
struct DataFactoryServices;

// Data Factory as the host sees it: a rail row, its shell, its load, its shortcuts while shown and the
// pending work of its pages.
class DataFactoryHostedModule : public host::IHostedModule,
                                public host::IAcceleratorTarget,
                                public host::IPendingWorkSource,
                                public host::IWalkCommandSource {
 public:
  // Refuses a null options, pipelines, linkedServices or services, in that order, before building
  // anything. Failed reactions are logged through `logger` when there is one.
  DataFactoryHostedModule(std::shared_ptr<const DataFactoryAppOptions> options,
                          std::shared_ptr<IPipelineStoreReads> pipelines,
                          std::shared_ptr<ILinkedServiceStoreReads> linkedServices,
                          std::shared_ptr<const DataFactoryServices> services,
                          std::shared_ptr<const tirsane::ShellDescription> description = nullptr,
                          std::shared_ptr<base::ILogger> logger = nullptr);
  ~DataFactoryHostedModule() override;

  std::string Key() const override { return "datafactory"; }
  std::string Label() const override { return "Data Factory"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::ConveyorBelt; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // The status line; its fault ends the load.
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  bool HandleAccelerator(const tirsane::KeyEvent& e) override;
  std::shared_ptr<application::PendingWork> Pending() const override;
  // The other views of its filtered and tabbed pages.
  std::vector<host::WalkCommand> WalkCommands() const override;

  DataFactoryApp& App() const;
  DataFactoryWiring& Wiring() const { return *wiring_; }

 private:
  std::shared_ptr<DataFactoryWiring> wiring_;
};

}  // namespace modules::datafactory
