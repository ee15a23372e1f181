#include <cstdlib>
#include <string>

// Points fontconfig at tests/tirsane/fonts.conf before any test first asks for a font.
namespace {

const bool kFontsPinned = [] {
  const char* source = std::getenv("QX_SOURCE_DIR");
  std::string conf = source ? std::string(source) + "/tests/tirsane/fonts.conf"
                            : std::string(QX_TIRSANE_TEST_DIR) + "/fonts.conf";
  return setenv("FONTCONFIG_FILE", conf.c_str(), 1) == 0;
}();

}  // namespace
