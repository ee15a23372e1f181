#pragma once

namespace base {
class ServiceCollection;
}

namespace modules::haulvane {

// The haulage module's services: the use-case bundle, the yard selection, the hosted module (also as
// the one IHostedModule it is), its settings contributor, no party editors and the posting ledger over
// the host's settings store. Each only when the collection has none yet, so a host may register its own
// first.
class HaulvaneModuleRegistration {
 public:
  static base::ServiceCollection& AddHaulvaneModule(base::ServiceCollection& services);
  // The same; a null collection throws ArgumentNullException naming "services".
  static base::ServiceCollection* AddHaulvaneModule(base::ServiceCollection* services);
};

}  // namespace modules::haulvane
