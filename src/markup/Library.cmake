# The revision of the design package whose contracts the build carries; the carried-contract errors
# end with it. Empty unless the build that copies the contracts sets it.
set(DesignRef "" CACHE STRING "40-character revision of the design package the carried contracts come from")
qx_library(markup DEPS tirsane base SANITIZERS address)
# The catalogue's type identities (TypeOf<Label>() …) are declared in its generated header; the value
# conversions and the markup layer's own table name the toolkit's classes through it.
target_include_directories(markup PUBLIC ${CMAKE_BINARY_DIR}/generated/tirsane/catalog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/contracts/DesignRefStamp.cpp.in
               ${CMAKE_BINARY_DIR}/generated/markup/DesignRefStamp.cpp @ONLY)
target_sources(markup PRIVATE ${CMAKE_BINARY_DIR}/generated/markup/DesignRefStamp.cpp)
if(TARGET markup_tests)
  target_compile_definitions(markup_tests PRIVATE QX_MARKUP_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/markup")
endif()

# The fuzz build compiles the contract readers with only the toolkit pieces they call (track sizes,
# icon names, composed text), not the whole toolkit. Declared here, beside the icon tables' rule.
if(QX_BUILD_FUZZ)
  file(GLOB _markup_contract_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/contracts/*.cpp)
  add_library(markup_contracts_fuzz STATIC ${_markup_contract_sources} ${CMAKE_CURRENT_LIST_DIR}/frames/MainView.cpp
              ${CMAKE_BINARY_DIR}/generated/markup/DesignRefStamp.cpp
              ${CMAKE_SOURCE_DIR}/src/tirsane/text/ComposedText.cpp
              ${CMAKE_SOURCE_DIR}/src/tirsane/layout/GridLength.cpp
              ${CMAKE_SOURCE_DIR}/src/tirsane/icons/IconGlyphNames.cpp
              ${CMAKE_BINARY_DIR}/generated/tirsane/icons/IconTables.cpp)
  target_include_directories(markup_contracts_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(markup_contracts_fuzz PUBLIC base)

  # The document readers stand on the JSON layer alone.
  file(GLOB _markup_document_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/documents/*.cpp)
  add_library(markup_documents_fuzz STATIC ${_markup_document_sources})
  target_include_directories(markup_documents_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(markup_documents_fuzz PUBLIC base)
endif()
