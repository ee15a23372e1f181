#include <cstdlib>
#include <string>

// The start screen's text is measured and drawn: pin fontconfig to the toolkit tests' fonts before any
// test first asks for a font, so layouts and pictures do not depend on the machine's fonts.
namespace {

const bool kFontsPinned = [] {
  const char* source = std::getenv("QX_SOURCE_DIR");
  std::string conf = std::string(source ? source : ".") + "/tests/tirsane/fonts.conf";
  return setenv("FONTCONFIG_FILE", conf.c_str(), 0) == 0;
}();

}  // namespace
