# cmake -DOUT=<file.cpp> -DCOMPONENTS=<dir> -DPATTERNS=<dir> -P EmbedResources.cmake
# Writes the markup library's embedded documents as byte arrays with the index ResourceIndex::Embedded
# hands out, keyed by the names the component and pattern libraries look them up by.
set(_entries)
set(_arrays)
set(_n 0)
macro(_embed file name)
  file(READ ${file} _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(APPEND _arrays "const unsigned char r${_n}[] = {${_bytes}};\n")
  string(APPEND _entries "      {\"${name}\", Bytes(r${_n}, sizeof r${_n})},\n")
  math(EXPR _n "${_n} + 1")
endmacro()
foreach(_set IN ITEMS "${COMPONENTS}/*.component.json|Tirsane.Markup.Components."
                      "${PATTERNS}/*.pattern.json|Tirsane.Markup.Patterns.V2.")
  string(REPLACE "|" ";" _set "${_set}")
  list(GET _set 0 _glob)
  list(GET _set 1 _prefix)
  file(GLOB _files ${_glob})
  list(SORT _files)
  foreach(_file IN LISTS _files)
    get_filename_component(_leaf ${_file} NAME)
    _embed(${_file} "${_prefix}${_leaf}")
  endforeach()
endforeach()
set(_text "// Generated from src/markup/components and src/markup/patterns; do not edit.
#include <string_view>

#include \"markup/resources/ResourceIndex.h\"

namespace markup {

namespace {

${_arrays}
std::string_view Bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

const ResourceIndex& ResourceIndex::Embedded() {
  static const ResourceIndex index({
${_entries}  });
  return index;
}

}  // namespace markup
")
# Rewritten only when the text changes, so an unchanged set does not recompile.
if(EXISTS ${OUT})
  file(READ ${OUT} _old)
  if(_old STREQUAL _text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${_text}")
