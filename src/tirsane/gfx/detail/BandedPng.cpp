#include "tirsane/gfx/detail/BandedPng.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

// The rows of one band, unpremultiplied and SUB-filtered (each byte less the same channel of the pixel
// before it), deflated raw row by row; the last band finishes the stream, the others end on a byte
// boundary.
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
  std::vector<std::uint8_t> row(rowBytes);
  for (int r = 0; r < band.Rows && band.Error.empty(); ++r) {
    const unsigned char* source = data + static_cast<std::size_t>(band.FirstRow + r) * stride;
    std::uint8_t* out = row.data();
    *out++ = 1;  // SUB
    std::uint8_t previous[4] = {0, 0, 0, 0};
    for (int x = 0; x < width; ++x) {
      std::uint32_t word;
      std::memcpy(&word, source + static_cast<std::size_t>(x) * 4, 4);
      const std::uint32_t straight = Unpremultiply(word);
      const std::uint8_t rgba[4] = {
          static_cast<std::uint8_t>(straight >> 16), static_cast<std::uint8_t>(straight >> 8),
          static_cast<std::uint8_t>(straight), static_cast<std::uint8_t>(straight >> 24)};
      for (int c = 0; c < 4; ++c) {
        out[c] = static_cast<std::uint8_t>(rgba[c] - previous[c]);
        previous[c] = rgba[c];
      }
      out += 4;
    }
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
      CompressBand(data, width, stride, level, i == count - 1, bands[static_cast<std::size_t>(i)]);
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
