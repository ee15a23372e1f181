# The Data Factory module: its records and rules, the pipeline graph with its layout and editor.
qx_library(modules-datafactory DIR modules/datafactory DEPS application base SANITIZERS address thread)
