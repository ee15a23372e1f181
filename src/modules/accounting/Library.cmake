# The Accounting module: its records, their rules and its wire format so far.
# Its records are immutable values and it starts no thread of its own (its relay calls go through the
# application's relay, which ThreadSanitizer covers): AddressSanitizer covers its parsing and rules.
qx_library(modules-accounting DIR modules/accounting DEPS application base SANITIZERS address)
# Its pages read the design contracts of contracts/accounting/.
qx_carried_contracts(accounting)
