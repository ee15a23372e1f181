/*
 * Keeps the names of the module's contract files in function-local statics, each built on the
 * first call and handed out by reference, so callers share one instance.
 */
#include "modules/accounting/screens/AccountingContracts.h"

#include "markup/contracts/CarriedContracts.h"

namespace modules::accounting {

const markup::CarriedContracts& AccountingContracts::Carried() {
  // The names in Forms() and Views() are repeated here, so a contract added to either list has to
  // be added to this one too.
  static const markup::CarriedContracts carried(
      "accounting", {"_form.contract.schema.json", "_view.contract.schema.json", "charge-codes.form.json",
                     "charge-codes.view.json", "contacts.form.json", "contacts.view.json",
                     "invoices.form.json", "invoices.view.json"});
  return carried;
}

const std::array<std::string, 3>& AccountingContracts::Forms() {
  static const std::array<std::string, 3> forms = {"charge-codes.form.json", "contacts.form.json",
                                                   "invoices.form.json"};
  return forms;
}

const std::array<std::string, 3>& AccountingContracts::Views() {
  static const std::array<std::string, 3> views = {"charge-codes.view.json", "contacts.view.json",
                                                   "invoices.view.json"};
  return views;
}

}  // namespace modules::accounting
