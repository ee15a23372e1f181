/*
 * Checks its inputs, has DataFactoryWiring compose the whole module once in the constructor, and
 * from then on answers the host by forwarding to that wiring or to the record it holds. The wiring
 * is the only state kept here.
 */
#include "modules/datafactory/screens/DataFactoryHostedModule.h"

#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/DataFactoryWiring.h"

namespace modules::datafactory {

DataFactoryHostedModule::DataFactoryHostedModule(std::shared_ptr<const DataFactoryAppOptions> options,
                                                 std::shared_ptr<IPipelineStoreReads> pipelines,
                                                 std::shared_ptr<ILinkedServiceStoreReads> linkedServices,
                                                 std::shared_ptr<const DataFactoryServices> services,
                                                 std::shared_ptr<const tirsane::ShellDescription> description,
                                                 std::shared_ptr<base::ILogger> logger) {
  // These checks must come before Compose, which is given *options and *services. Their order
  // decides the name reported: with both options and services null, the exception names "options".
  // A null description or logger is passed on.
  if (!options) throw base::ArgumentNullException("options");
  if (!pipelines) throw base::ArgumentNullException("pipelines");
  if (!linkedServices) throw base::ArgumentNullException("linkedServices");
  if (!services) throw base::ArgumentNullException("services");
  wiring_ = DataFactoryWiring::Compose(*options, std::move(pipelines), std::move(linkedServices), *services,
                                       std::move(description), std::move(logger));
}

DataFactoryHostedModule::~DataFactoryHostedModule() = default;

std::shared_ptr<tirsane::ModuleShell> DataFactoryHostedModule::Shell() const {
  return wiring_->App().Shell;
}

// The wiring's own task is returned, so a fault in it reaches whoever awaits the load.
base::Task<> DataFactoryHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  return wiring_->LoadAsync(std::move(cancellationToken));
}

bool DataFactoryHostedModule::HandleAccelerator(const tirsane::KeyEvent& e) {
  // The handler is looked up on each press, so one set after construction takes effect. Both the
  // pointer and the function in it must be set, since an empty std::function throws when called.
  return (*wiring_->App().Accelerators)(e);
}

std::shared_ptr<application::PendingWork> DataFactoryHostedModule::Pending() const {
  return wiring_->App().PendingWork;
}

DataFactoryApp& DataFactoryHostedModule::App() const {
  return wiring_->App();
}

std::vector<host::WalkCommand> DataFactoryHostedModule::WalkCommands() const {
  // Built anew on each call, with the Pipelines views ahead of the Builder ones.
  std::vector<host::WalkCommand> commands;
  for (auto& view : host::WalkCommand::Views("datafactory", "Pipelines", {"Enabled", "Failing", "Paused"}))
    commands.push_back(std::move(view));
  for (auto& view : host::WalkCommand::Views("datafactory", "Builder", {"Variables", "Validation"}))
    commands.push_back(std::move(view));
  return commands;
}

}  // namespace modules::datafactory
