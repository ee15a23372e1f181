# The Accounting module: its records, their rules and its wire format so far.
# Its rules and records are shared across threads; AddressSanitizer and ThreadSanitizer cover them.
qx_library(modules-accounting DIR modules/accounting DEPS application base SANITIZERS address thread)
# Its pages read the design contracts of contracts/accounting/.
qx_carried_contracts(accounting)
