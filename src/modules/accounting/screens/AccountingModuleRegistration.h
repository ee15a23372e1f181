#pragma once

namespace base {
class ServiceCollection;
}

namespace modules::accounting {

class AccountingModuleRegistration {
 public:
  // The use-case bundle, the system clock, the module as one more hosted module (once), and the module
  // itself as that same instance. Expects the host services, the navigator factory and the ports.
  static base::ServiceCollection& AddAccountingModule(base::ServiceCollection& services);
};

}  // namespace modules::accounting
