#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Sheet.h"

// Renders what the toolkit draws to PNGs in OUTDIR, for people to look at and for the barcode
// decoding check.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gallery OUTDIR\n");
    return 2;
  }
  std::string outDir = argv[1];
  try {
    std::filesystem::create_directories(outDir);
    gallery::RenderAllSheets(outDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
