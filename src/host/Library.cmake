qx_library(host DEPS application tirsane base)
