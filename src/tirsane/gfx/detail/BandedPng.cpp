#include "tirsane/gfx/detail/BandedPng.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "base/Exceptions.h"
#include "base/ThreadPool.h"
#include "tirsane/gfx/detail/CairoPixels.h"

namespace tirsane::gfx::detail {
namespace {

// A band should be worth a thread: a screen of 820 rows goes in four. More bands than that lose more
// than they win on a busy machine: each brings its own compressor's memory, first touched and given
// back to the system with every picture.
constexpr int kRowsPerBandAtLeast = 64;
constexpr unsigned kBandsAtMost = 4;

struct Band {
  int FirstRow = 0;
  int Rows = 0;
  // Room for the worst case, left uninitialised: only the pages deflate writes are ever touched, and a
  // screen deflates to a small part of it.
  std::unique_ptr<std::uint8_t[]> Deflated;
  std::size_t DeflatedBytes = 0;
  uLong Adler = 1;
  std::size_t RawBytes = 0;
  std::string Error;
};

// A row as PNG stores it: the filter byte (SUB), then each byte of the straight RGBA pixels less the
// same channel of the pixel before it. Screens are almost all opaque, and a row without a translucent
// pixel takes the path the compiler vectorises.
void FilterRow(const unsigned char* source, int width, std::uint8_t* straight, std::uint8_t* out) {
  const std::size_t pixels = static_cast<std::size_t>(width);
  std::uint32_t all = 0xFFFFFFFFu;
  for (std::size_t x = 0; x < pixels; ++x) {
    std::uint32_t word;
    std::memcpy(&word, source + x * 4, 4);
    all &= word;
  }
  if ((all >> 24) == 0xFF) {
    for (std::size_t x = 0; x < pixels; ++x) {
      std::uint32_t word;
      std::memcpy(&word, source + x * 4, 4);
      // 0xAARRGGBB in memory order B, G, R, A becomes R, G, B, A.
      const std::uint32_t rgba = (word & 0xFF00FF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
      std::memcpy(straight + x * 4, &rgba, 4);
    }
  } else {
    for (std::size_t x = 0; x < pixels; ++x) {
      std::uint32_t word;
      std::memcpy(&word, source + x * 4, 4);
      const std::uint32_t p = Unpremultiply(word);
      straight[x * 4] = static_cast<std::uint8_t>(p >> 16);
      straight[x * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
      straight[x * 4 + 2] = static_cast<std::uint8_t>(p);
      straight[x * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
    }
  }
  out[0] = 1;  // SUB
  const std::size_t bytes = pixels * 4;
  for (std::size_t i = 0; i < 4 && i < bytes; ++i) out[1 + i] = straight[i];
  for (std::size_t i = 4; i < bytes; ++i)
    out[1 + i] = static_cast<std::uint8_t>(straight[i] - straight[i - 4]);
}

// The fixed Huffman codes of deflate, bit-reversed for an LSB-first stream: literals and lengths, and
// each match length (3–258) with its extra bits and the code of distance 1 after it.
struct Code {
  std::uint32_t Bits = 0;
  std::uint8_t Length = 0;
};

struct FixedCodes {
  std::array<Code, 257> Literals{};  // 0–255 and the end of the block
  std::array<Code, 259> Runs{};      // a repeat of the byte before, by its length

  FixedCodes() {
    auto reversed = [](std::uint32_t code, int length) {
      std::uint32_t r = 0;
      for (int i = 0; i < length; ++i, code >>= 1) r = (r << 1) | (code & 1);
      return r;
    };
    auto symbol = [&](int s) {
      if (s < 144) return Code{reversed(0x30 + s, 8), 8};
      if (s < 256) return Code{reversed(0x190 + s - 144, 9), 9};
      if (s < 280) return Code{reversed(s - 256, 7), 7};
      return Code{reversed(0xC0 + s - 280, 8), 8};
    };
    for (int s = 0; s <= 256; ++s) Literals[s] = symbol(s);
    static constexpr std::array<int, 29> base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (int length = 3; length <= 258; ++length) {
      // 258 has a code of its own; 227–257 share the one before it.
      int k = length == 258 ? 28 : 27;
      while (base[k] > length) --k;
      const Code code = symbol(257 + k);
      // Distance 1 is the five-bit code 0, so it adds only its length.
      Runs[length] = Code{code.Bits | (static_cast<std::uint32_t>(length - base[k]) << code.Length),
                          static_cast<std::uint8_t>(code.Length + extra[k] + 5)};
    }
  }
};

const FixedCodes& Codes() {
  static const FixedCodes codes;
  return codes;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(std::uint32_t bits, int length) {
    pending_ |= static_cast<std::uint64_t>(bits) << count_;
    count_ += length;
    if (count_ >= 32) {
      const auto word = static_cast<std::uint32_t>(pending_);
      const std::size_t at = out_.size();
      out_.resize(at + 4);
      std::memcpy(out_.data() + at, &word, 4);
      pending_ >>= 32;
      count_ -= 32;
    }
  }
  // Pads the last byte with zero bits.
  void Align() {
    for (; count_ > 0; count_ -= 8, pending_ >>= 8) out_.push_back(static_cast<std::uint8_t>(pending_));
    count_ = 0;
    pending_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t pending_ = 0;
  int count_ = 0;
};

// How many bytes from `at` (at most `limit`) repeat `value`, eight at a time.
std::size_t RunOf(const std::uint8_t* at, std::size_t limit, std::uint8_t value) {
  const std::uint64_t pattern = 0x0101010101010101ull * value;
  std::size_t n = 0;
  for (; n + 8 <= limit; n += 8) {
    std::uint64_t v;
    std::memcpy(&v, at + n, 8);
    if (const std::uint64_t differ = v ^ pattern)
      return n + static_cast<std::size_t>(__builtin_ctzll(differ) >> 3);
  }
  while (n < limit && at[n] == value) ++n;
  return n;
}

// The rows of one band, filtered and run-length deflated with deflate's fixed codes: a byte that repeats
// the one before it three times or more becomes one match at distance 1. Filtered screens are mostly
// zeros, so this writes a screen several times faster than zlib at its fastest level, for files some
// half as large again. The first byte of a band is always a literal: a band knows nothing of the bytes
// before it. The last band finishes the stream, the others end on a byte boundary (an empty stored
// block, as zlib's sync flush).
void RunLengthBand(const unsigned char* data, int width, int stride, bool last, Band& band) {
  const FixedCodes& codes = Codes();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
  band.RawBytes = rowBytes * static_cast<std::size_t>(band.Rows);
  std::vector<std::uint8_t> out;
  out.reserve(rowBytes * static_cast<std::size_t>(band.Rows) / 16 + 64);
  BitWriter bits(out);
  bits.Put(last ? 1 : 0, 1);  // the final block or not
  bits.Put(1, 2);             // fixed codes
  std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * 4);
  std::vector<std::uint8_t> row(rowBytes);
  bool first = true;
  std::uint8_t previous = 0;
  for (int r = 0; r < band.Rows; ++r) {
    FilterRow(data + static_cast<std::size_t>(band.FirstRow + r) * stride, width, straight.data(),
              row.data());
    band.Adler = adler32(band.Adler, row.data(), static_cast<uInt>(rowBytes));
    for (std::size_t i = 0; i < rowBytes;) {
      if (!first) {
        const std::size_t run = RunOf(row.data() + i, std::min<std::size_t>(258, rowBytes - i), previous);
        if (run >= 3) {
          bits.Put(codes.Runs[run].Bits, codes.Runs[run].Length);
          i += run;
          continue;
        }
      }
      previous = row[i++];
      first = false;
      bits.Put(codes.Literals[previous].Bits, codes.Literals[previous].Length);
    }
  }
  bits.Put(codes.Literals[256].Bits, codes.Literals[256].Length);
  if (!last) bits.Put(0, 3);  // an empty stored block, not final
  bits.Align();
  if (!last) out.insert(out.end(), {0x00, 0x00, 0xFF, 0xFF});
  band.DeflatedBytes = out.size();
  band.Deflated.reset(new std::uint8_t[out.size()]);
  std::memcpy(band.Deflated.get(), out.data(), out.size());
}

// The rows of one band, filtered and deflated raw by zlib at `level`, row by row.
void CompressBand(const unsigned char* data, int width, int stride, int level, bool last, Band& band) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) {
    band.Error = "zlib would not start";
    return;
  }
  band.RawBytes = rowBytes * static_cast<std::size_t>(band.Rows);
  const std::size_t room = deflateBound(&z, static_cast<uLong>(band.RawBytes)) + 16;
  band.Deflated.reset(new std::uint8_t[room]);
  z.next_out = band.Deflated.get();
  z.avail_out = static_cast<uInt>(room);
  std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * 4);
  std::vector<std::uint8_t> row(rowBytes);
  for (int r = 0; r < band.Rows && band.Error.empty(); ++r) {
    FilterRow(data + static_cast<std::size_t>(band.FirstRow + r) * stride, width, straight.data(),
              row.data());
    band.Adler = adler32(band.Adler, row.data(), static_cast<uInt>(rowBytes));
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(rowBytes);
    if (deflate(&z, Z_NO_FLUSH) != Z_OK || z.avail_in != 0)
      band.Error = z.msg ? z.msg : "zlib ran out of room";
  }
  if (band.Error.empty()) {
    const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    if ((last && status != Z_STREAM_END) || (!last && (status != Z_OK || z.avail_out == 0)))
      band.Error = z.msg ? z.msg : "zlib could not compress the image";
  }
  band.DeflatedBytes = room - z.avail_out;
  deflateEnd(&z);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* body,
              std::size_t length) {
  PutBigEndian(out, static_cast<std::uint32_t>(length));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (length) out.insert(out.end(), body, body + length);
  PutBigEndian(
      out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> EncodeBandedPng(const unsigned char* data, int width, int height, int stride,
                                          int level) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int count = static_cast<int>(
      std::clamp<unsigned>(std::min(cores, kBandsAtMost), 1, std::max(1, height / kRowsPerBandAtLeast)));
  std::vector<Band> bands(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    bands[i].FirstRow = static_cast<int>(static_cast<long long>(height) * i / count);
    bands[i].Rows = static_cast<int>(static_cast<long long>(height) * (i + 1) / count) - bands[i].FirstRow;
  }
  level = std::clamp(level, 1, 3);
  // The pool's idle workers take bands as they come free, and so does this thread: it waits only for
  // bands already under way, so a caller on a pool thread cannot starve, and a worker that comes late
  // finds nothing left and returns.
  struct Shared {
    std::atomic<int> Next{0};
    std::mutex Mutex;
    std::condition_variable Done;
    int Finished = 0;
  };
  auto shared = std::make_shared<Shared>();
  auto work = [shared, &bands, data, width, stride, level, count] {
    for (int i; (i = shared->Next.fetch_add(1)) < count;) {
      Band& band = bands[static_cast<std::size_t>(i)];
      if (level == 1)
        RunLengthBand(data, width, stride, i == count - 1, band);
      else
        CompressBand(data, width, stride, level, i == count - 1, band);
      std::lock_guard lock(shared->Mutex);
      if (++shared->Finished == count) shared->Done.notify_all();
    }
  };
  // A worker that comes after this call returned claims no band, so it touches nothing but the counter.
  for (int i = 1; i < count; ++i) base::ThreadPool::QueueUserWorkItem(work);
  work();
  {
    std::unique_lock lock(shared->Mutex);
    shared->Done.wait(lock, [&] { return shared->Finished == count; });
  }

  std::size_t deflated = 6;
  for (const Band& band : bands) deflated += band.DeflatedBytes;
  std::vector<std::uint8_t> stream = {0x78, 0x01};  // deflate, 32 KB window, fastest
  stream.reserve(deflated);
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.Error.empty())
      throw base::IOException("The image could not be encoded as PNG: " + band.Error + ".");
    stream.insert(stream.end(), band.Deflated.get(), band.Deflated.get() + band.DeflatedBytes);
    adler = adler32_combine(adler, band.Adler, static_cast<z_off_t>(band.RawBytes));
  }
  PutBigEndian(stream, static_cast<std::uint32_t>(adler));

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.reserve(stream.size() + 64);
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", stream.data(), stream.size());
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace tirsane::gfx::detail
