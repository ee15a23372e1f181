# The Administration module's application layer: its records and answers, the platform admin store
# over the platform API client, the session, environments and security services, and their
# registration. Its screens are a library of their own. Coroutines throughout: AddressSanitizer covers
# them.
qx_library(modules-administration DIR modules/administration DEPS platform-client application base
  TEST_DEPS host SANITIZERS address)
