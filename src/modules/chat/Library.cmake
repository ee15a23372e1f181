# The chat module: request values, tool policy, stored records, settings, and the wrappers in front of
# a model. Its streams are coroutines, so its tests run again under the sanitizers.
find_package(OpenSSL REQUIRED)
qx_library(modules-chat DIR modules/chat DEPS application base SANITIZERS address thread)
