/*
 * Builds invoice and document line values for the money screen tests, with amounts passed as
 * decimal text.
 */
#include "modules/accounting/screens/MoneyScreenFakes.h"

namespace accounting_screens_test {

InvoiceSummary Invoice(std::string number, InvoiceStatus status, const char* amount, const char* outstanding,
                       std::string customer) {
  InvoiceSummary invoice;
  invoice.Number = std::move(number);
  // The id is compared before the next line moves it away; in the other order the comparison would
  // read a moved-from string. Any id but O-1 gets the second name.
  invoice.CustomerName = customer == "O-1" ? "Acme Freight" : "Birch Ports";
  invoice.Customer = std::move(customer);
  invoice.Issued = base::DateOnly(2026, 3, 1);
  invoice.Due = base::DateOnly(2026, 3, 31);
  invoice.Amount = Dec(amount);
  invoice.Outstanding = Dec(outstanding);
  invoice.Status = status;
  return invoice;
}

DocumentLine LineOf(std::string id, std::string description, const char* quantity, const char* price,
                    std::optional<std::string> chargeCode) {
  DocumentLine line;
  line.Id = std::move(id);
  line.Description = std::move(description);
  line.Quantity = Dec(quantity);
  line.UnitPrice = Dec(price);
  line.ChargeCodeId = std::move(chargeCode);
  return line;
}

}  // namespace accounting_screens_test
