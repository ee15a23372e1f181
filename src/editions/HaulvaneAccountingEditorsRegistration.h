#pragma once

namespace base {
class ServiceCollection;
}

namespace editions {

// Puts Accounting's own organisation and contact editors behind the haulage module's party editors.
class HaulvaneAccountingEditorsRegistration {
 public:
  // Replaces whatever party editors the collection has (the haulage module's stand-in, usually) with
  // one adapter over Accounting's editors, made on first use with the provider's frame dispatcher, if
  // any. Being a replacement, it wins whether it comes before the haulage module's registration (which
  // then adds none) or after it.
  static base::ServiceCollection& AddHaulvaneAccountingEditors(base::ServiceCollection& services);
  // The same; a null collection throws ArgumentNullException naming "services".
  static base::ServiceCollection* AddHaulvaneAccountingEditors(base::ServiceCollection* services);
};

}  // namespace editions
