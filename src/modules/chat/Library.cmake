# The chat module: request values, tool policy, stored records, settings, and the wrappers in front of
# a model. Its streams are coroutines, so its tests run again under the sanitizers.
find_package(OpenSSL REQUIRED)
qx_library(modules-chat DIR modules/chat DEPS application base OpenSSL::Crypto SANITIZERS address thread)
# Some of its pages' file-local helpers still share names with another page's (State, AttachTo,
# FillPicker, PickedId, WorkflowNameLess), which batches of sixteen would put in one unit: eight until
# they have names of their own.
if(TARGET modules-chat-screens)
  set_target_properties(modules-chat-screens PROPERTIES UNITY_BUILD_BATCH_SIZE 8)
endif()
