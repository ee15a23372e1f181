#include <cstdlib>
#include <filesystem>
#include <string>

// Points fontconfig at the tests' pinned fonts before any test of the host shell asks for a font.
namespace {

const bool kShellFontsPinned = [] {
  const char* source = std::getenv("QX_SOURCE_DIR");
  std::filesystem::path conf =
      source ? std::filesystem::path(source) / "tests/tirsane/fonts.conf"
             : std::filesystem::path(__FILE__).parent_path() / "../../tirsane/fonts.conf";
  return setenv("FONTCONFIG_FILE", conf.c_str(), 1) == 0;
}();

}  // namespace
