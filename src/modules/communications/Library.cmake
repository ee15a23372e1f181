# The Communications module: its records, wire format, relay ports and services.
qx_library(modules-communications DIR modules/communications DEPS host application base SANITIZERS address thread)
