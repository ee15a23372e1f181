qx_library(tirsane DEPS base PkgConfig::cairo PkgConfig::harfbuzz PkgConfig::freetype PkgConfig::fontconfig
  PkgConfig::libjpeg
  SANITIZERS address STANDARD_HEADERS_ONLY)
if(TARGET tirsane_tests)
  # The tests pin their fonts with their own fontconfig file (tests/tirsane/fonts.conf).
  target_compile_definitions(tirsane_tests PRIVATE QX_TIRSANE_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/tirsane")
endif()

# Icons: the glyph tables and the embedded icon font are generated into the build tree from
# src/tirsane/icons/IconGlyphs.txt and the npm assets that scripts/setup installs.
set(QX_ICON_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with fontTools and brotli, for the icon generators")
execute_process(COMMAND ${QX_ICON_PYTHON} -c "import fontTools.subset, fontTools.varLib.instancer, brotli"
                RESULT_VARIABLE _icon_python_ok OUTPUT_QUIET ERROR_QUIET)
if(NOT _icon_python_ok EQUAL 0)
  message(FATAL_ERROR "${QX_ICON_PYTHON} cannot import fontTools and brotli, which build the icon font: "
                      "install python3-fonttools and python3-brotli, or set QX_ICON_PYTHON.")
endif()
set(_icons_generated ${CMAKE_BINARY_DIR}/generated/tirsane/icons)
set(_icons_manifest ${CMAKE_SOURCE_DIR}/src/tirsane/icons/IconGlyphs.txt)
set(_icons_scripts ${CMAKE_SOURCE_DIR}/scripts/icons)
set(_icons_fluent_dir ${CMAKE_SOURCE_DIR}/node_modules/@fluentui/svg-icons/icons)
set(_icons_symbols ${CMAKE_SOURCE_DIR}/node_modules/material-symbols/material-symbols-rounded.woff2)
# The manifest names the outline files; configure again when it changes so the list below follows.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_icons_manifest})
file(STRINGS ${_icons_manifest} _icons_rows REGEX "^[0-9]")
set(_icons_inputs ${_icons_manifest} ${_icons_scripts}/icon_manifest.py)
set(_icons_outlines)
foreach(_row IN LISTS _icons_rows)
  string(REGEX REPLACE "[ \t]+" ";" _cells "${_row}")
  list(GET _cells 4 _outline)
  # A missing file is left to the generator, which names it and the glyph that needs it.
  if(NOT _outline STREQUAL "-" AND EXISTS ${_icons_fluent_dir}/${_outline}_20_regular.svg)
    list(APPEND _icons_outlines ${_icons_fluent_dir}/${_outline}_20_regular.svg)
  endif()
endforeach()
set(_icons_font_source)
if(EXISTS ${_icons_symbols})
  set(_icons_font_source ${_icons_symbols})
endif()
add_custom_command(
  OUTPUT ${_icons_generated}/IconTables.cpp
  COMMAND ${QX_ICON_PYTHON} -B ${_icons_scripts}/generate_icon_tables.py ${_icons_manifest} ${_icons_fluent_dir}
          ${_icons_generated}/IconTables.cpp
  DEPENDS ${_icons_inputs} ${_icons_scripts}/generate_icon_tables.py ${_icons_outlines}
  COMMENT "Generating the icon glyph tables" VERBATIM)
add_custom_command(
  OUTPUT ${_icons_generated}/MaterialSymbolsRounded-Tirsane.ttf ${_icons_generated}/IconFontData.cpp
  COMMAND ${QX_ICON_PYTHON} -B ${_icons_scripts}/build_icon_font.py ${_icons_manifest} ${_icons_symbols}
          ${_icons_generated}/MaterialSymbolsRounded-Tirsane.ttf ${_icons_generated}/IconFontData.cpp
  DEPENDS ${_icons_inputs} ${_icons_scripts}/build_icon_font.py ${_icons_font_source}
  COMMENT "Subsetting the icon font" VERBATIM)
target_sources(tirsane PRIVATE ${_icons_generated}/IconTables.cpp ${_icons_generated}/IconFontData.cpp)

# Control catalogue: one source per description file (src/tirsane/catalog/*.rows) so the accessor bodies
# compile in parallel, and one source with the tables. The generator rewrites only what changed; it
# also reads the toolkit headers to find each class and enumeration.
set(_catalog_generated ${CMAKE_BINARY_DIR}/generated/tirsane/catalog)
set(_catalog_dir ${CMAKE_SOURCE_DIR}/src/tirsane/catalog)
file(GLOB _catalog_rows CONFIGURE_DEPENDS ${_catalog_dir}/*.rows)
file(GLOB_RECURSE _catalog_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/tirsane/*.h)
set(_catalog_outputs ${_catalog_generated}/CatalogTables.cpp ${_catalog_generated}/tirsane/catalog/detail/CatalogTypes.h)
set(_catalog_sources ${_catalog_generated}/CatalogTables.cpp)
foreach(_rows IN LISTS _catalog_rows)
  get_filename_component(_family ${_rows} NAME_WE)
  list(APPEND _catalog_outputs ${_catalog_generated}/Catalog${_family}.cpp)
  list(APPEND _catalog_sources ${_catalog_generated}/Catalog${_family}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${_catalog_outputs}
  COMMAND ${QX_ICON_PYTHON} -B ${CMAKE_SOURCE_DIR}/scripts/catalog/generate_catalog.py ${CMAKE_SOURCE_DIR}/src/tirsane
          ${_catalog_generated}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/catalog/generate_catalog.py ${_catalog_rows} ${_catalog_dir}/Types.list
          ${_catalog_dir}/Controls.list ${_catalog_headers}
  COMMENT "Generating the control catalogue" VERBATIM)
target_sources(tirsane PRIVATE ${_catalog_sources})
# The generated sources find the generated header on the library's own include path (a path of their
# own would keep them out of the unity batches, each compiled alone).
target_include_directories(tirsane PRIVATE ${_catalog_generated})
