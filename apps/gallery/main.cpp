#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Sheet.h"
#include "markup/catalog/MarkupCatalog.h"

namespace {

constexpr const char* kUsage = "usage: gallery OUTDIR (renders the toolkit's sheets as PNGs into OUTDIR)\n";

int Refuse(const std::string& sentence) {
  std::fprintf(stderr, "gallery: %s\n%s", sentence.c_str(), kUsage);
  return 2;
}

}  // namespace

// Renders what the toolkit draws to PNGs in OUTDIR, for people to look at and for the barcode
// decoding check.
int main(int argc, char** argv) {
  if (argc != 2) return Refuse("give exactly one output folder.");
  const std::string outDir = argv[1];
  if (outDir == "--help" || outDir == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // An option is never taken for a folder name, so a mistyped flag creates no stray folder.
  if (outDir.starts_with('-'))
    return Refuse("unknown option '" + outDir + "'; give the output folder alone.");
  try {
    std::filesystem::create_directories(outDir);
    markup::MarkupCatalog::Install();
    gallery::RenderAllSheets(outDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
