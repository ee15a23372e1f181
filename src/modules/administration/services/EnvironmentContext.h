#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "modules/administration/contracts/AdminEnvironment.h"
#include "modules/administration/contracts/IEnvironmentMemory.h"

namespace modules::administration {

// The environments the platform last listed and the one the user works in, restored from the
// previous start. Used from the main thread; Changed is raised on the thread that offered or chose.
class EnvironmentContext {
 public:
  explicit EnvironmentContext(std::shared_ptr<IEnvironmentMemory> memory);

  const AdminEnvironments& Offered() const { return offered_; }
  const std::optional<AdminEnvironment>& Current() const { return current_; }
  // Raised with the new current environment, or nothing, when its identifier changes.
  base::Event<std::optional<AdminEnvironment>> Changed;

  // Keeps the current environment (as the fresh instance) when it is still offered, clears it when it
  // is not, and only when there is none restores the remembered one. No list is an argument-null error.
  void Offer(const std::optional<AdminEnvironments>& environments);
  // True when an offered environment has the identifier; it becomes current and is remembered. A memory
  // that cannot be written (a profile moved, a full disk) leaves the choice made: Unremembered says why.
  bool Choose(const std::string& id);
  // Why the last choice will not be restored at the next start; none once one was remembered.
  const std::optional<std::string>& Unremembered() const { return unremembered_; }

  // "Main · prd".
  static std::string Label(const AdminEnvironment& environment);

 private:
  const AdminEnvironment* Find(const std::optional<std::string>& id) const;
  void SetCurrent(const AdminEnvironment* environment);

  std::shared_ptr<IEnvironmentMemory> memory_;
  AdminEnvironments offered_;
  std::optional<AdminEnvironment> current_;
  std::optional<std::string> unremembered_;
};

}  // namespace modules::administration
