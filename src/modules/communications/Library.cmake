# The Communications module: its records, wire format, relay ports and services.
# No threads of its own: AddressSanitizer covers its coroutines and wire format.
qx_library(modules-communications DIR modules/communications DEPS host application base SANITIZERS address)
