# The chat module: request values, tool policy, stored records, settings, and the wrappers in front of
# a model. Its streams are coroutines, so its tests run again under the sanitizers.
find_package(OpenSSL REQUIRED)
qx_library(modules-chat DIR modules/chat DEPS application base SANITIZERS address thread)
# The built-in sample workflow is a document (screens/workflows/*.workflow.json) carried inside the screens
# library, as markup carries its components, and read as a stored workflow is.
if(TARGET modules-chat-screens)
  file(GLOB _chat_documents CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/screens/workflows/*.workflow.json)
  set(_chat_resources ${CMAKE_BINARY_DIR}/generated/modules/chat/ChatResources.cpp)
  set(_chat_embed ${CMAKE_SOURCE_DIR}/src/markup/resources/EmbedResources.cmake)
  add_custom_command(
    OUTPUT ${_chat_resources}
    COMMAND ${CMAKE_COMMAND} -DOUT=${_chat_resources}
            "-DSETS=${CMAKE_CURRENT_LIST_DIR}/screens/workflows/*.workflow.json|Chat.Workflows."
            -DHEADER=modules/chat/screens/ChatResources.h -DNAMESPACE=modules::chat
            -DINDEX=ChatResources::Embedded -P ${_chat_embed}
    DEPENDS ${_chat_documents} ${_chat_embed}
    COMMENT "Embedding the chat module's documents" VERBATIM)
  target_sources(modules-chat-screens PRIVATE ${_chat_resources})
  # Compiled alone: its byte arrays' names are those of markup's own generated index.
  set_source_files_properties(${_chat_resources} TARGET_DIRECTORY modules-chat-screens
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()
