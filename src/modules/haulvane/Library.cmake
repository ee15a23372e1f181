# The haulage module: its map support so far (the aerial tile set the host wires to the install's cache)
# and the frame of its wire contracts.
qx_library(modules-haulvane DIR modules/haulvane DEPS host application tirsane base SANITIZERS address)
