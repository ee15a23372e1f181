qx_library(modules-monitor DIR modules/monitor DEPS host application base SANITIZERS address thread)
