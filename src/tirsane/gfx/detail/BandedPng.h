#pragma once

#include <cstdint>
#include <vector>

namespace tirsane::gfx::detail {

// A premultiplied ARGB32 image written as an 8-bit RGBA PNG in one pass per band of rows, the bands
// compressed side by side: each row SUB-filtered, each band deflated into its own part of the one zlib
// stream, the parts flushed to a byte boundary and joined. At `level` 1 a band is run-length coded with
// deflate's fixed codes (the fastest); at 2 and 3 zlib deflates it with run-length matching. The pixels
// are those any PNG writer gives; only the compressed bytes differ. Throws IOException when zlib fails.
std::vector<std::uint8_t> EncodeBandedPng(const unsigned char* data, int width, int height, int stride,
                                          int level);

}  // namespace tirsane::gfx::detail
