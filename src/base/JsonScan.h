#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace base {

// Sixteen-byte scans over the reader's copy of a JSON text. The copy is followed by at least 16 zero
// bytes, so a scan may read past the end of the text: the zero byte at the end stops it like any other
// control character. SSE2 only, which every x86-64 build has.
class JsonScan {
 public:
  // Bytes of padding the copy needs after the text.
  static constexpr std::size_t Padding = 16;

  // The first byte at or after `p` that ends the plain part of a string body: '"', '\\', a control
  // character, or the first byte of a malformed UTF-8 sequence; `end` when the text ends first.
  static const unsigned char* StringBody(const unsigned char* p, const unsigned char* end) {
    unsigned char* unused = nullptr;
    return Scan<false>(p, end, unused);
  }

  // The same, moving the plain bytes down to `out` (never past `p`) and advancing `out`: the rest of a
  // string whose escapes are being decoded in place.
  static const unsigned char* StringBody(const unsigned char* p, const unsigned char* end,
                                         unsigned char*& out) {
    return Scan<true>(p, end, out);
  }

  // Of a string body that is under 16 bytes of printable ASCII without escapes, as most are: its closing
  // quote. nullptr for any other body, which StringBody then reads.
  [[gnu::always_inline]] static const unsigned char* ShortPlainBody(const unsigned char* p) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    const auto quote = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"'))));
    // The backslashes, control characters and (by their own top bit) bytes at or above 0x80.
    const auto other = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')),
                                  _mm_cmpeq_epi8(_mm_max_epu8(chunk, lastControl), lastControl)),
                     chunk)));
    if (quote == 0 || (other & ((quote & (0u - quote)) - 1)) != 0) return nullptr;
    return p + std::countr_zero(quote);
  }

  // The first byte at or after `p` that is not an ASCII digit.
  static const char* Digits(const char* p) {
    const __m128i beforeZero = _mm_set1_epi8('0' - 1);
    const __m128i afterNine = _mm_set1_epi8('9' + 1);
    for (;;) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i digit =
          _mm_and_si128(_mm_cmpgt_epi8(chunk, beforeZero), _mm_cmplt_epi8(chunk, afterNine));
      const auto other = static_cast<unsigned>(_mm_movemask_epi8(digit)) ^ 0xFFFFu;
      if (other) return p + std::countr_zero(other);
      p += 16;
    }
  }

 private:
  template <bool kMove>
  [[gnu::always_inline]] static const unsigned char* Scan(const unsigned char* p, const unsigned char* end,
                                                          unsigned char*& out) {
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (;;) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(chunk, lastControl), lastControl);
      const auto special = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)), control)));
      const auto high = static_cast<unsigned>(_mm_movemask_epi8(chunk));
      unsigned plain = 16;
      if (special | high) {
        const auto stop = static_cast<unsigned>(std::countr_zero(special | 0x10000u));
        plain = stop;
        if (high & ((1u << stop) - 1)) {
          plain = WellFormedPrefix(chunk, high, stop);
          if (plain == 0) [[unlikely]]
            return Slow(p, end, kMove ? &out : nullptr);
        }
      }
      if constexpr (kMove) {
        if (plain == 16) {
          // Every byte of the chunk is the string's, so the bytes this store overwrites are already read.
          _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chunk);
        } else {
          MoveDown(out, p, plain);
        }
        out += plain;
      }
      p += plain;
      if (special) return p;
    }
  }

  // Of a chunk whose first `stop` bytes hold some at or above 0x80: how many of its first bytes are
  // whole, well-formed UTF-8 sequences and ASCII, 0 when one of the sequences before `stop` is
  // malformed. With no stop in the chunk (`stop` 16) a sequence may run into the next chunk: the answer
  // then ends before it.
  [[gnu::always_inline]] static unsigned WellFormedPrefix(__m128i chunk, unsigned high, unsigned stop) {
    const auto mask = [](__m128i bytes) { return static_cast<unsigned>(_mm_movemask_epi8(bytes)); };
    const auto below = [&](int byte) {
      return mask(_mm_cmplt_epi8(chunk, _mm_set1_epi8(static_cast<char>(byte))));
    };
    const auto above = [&](int byte) {
      return mask(_mm_cmpgt_epi8(chunk, _mm_set1_epi8(static_cast<char>(byte))));
    };
    const unsigned continuation = below(0xC0);  // 0x80-0xBF, as signed bytes
    unsigned lead = high & ~continuation;
    unsigned lead3 = above(0xDF) & high;
    unsigned lead4 = above(0xEF) & high;
    unsigned length = stop;
    if (stop == 16 && ((lead << 1 | lead3 << 2 | lead4 << 3) >> 16)) length = std::bit_width(lead) - 1;
    const unsigned window = (1u << length) - 1;
    lead &= window;
    lead3 &= window;
    lead4 &= window;
    // Every lead byte claims the continuation bytes after it; claims and continuation bytes must match
    // exactly, which also rules out a lead where a continuation byte belongs.
    if (((lead << 1) | (lead3 << 2) | (lead4 << 3)) != (continuation & window)) return 0;
    const unsigned neverLead = (below(0xC2) & ~continuation) | (above(0xF4) & high);
    if (neverLead & window) return 0;
    if (lead3) {
      // Overlong forms, UTF-16 surrogates and values past U+10FFFF show in the second byte.
      const auto is = [&](int byte) {
        return mask(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(static_cast<char>(byte)))) & window;
      };
      const unsigned belowA0 = below(0xA0);
      const unsigned below90 = below(0x90);
      if (((is(0xE0) << 1) & belowA0) | ((is(0xED) << 1) & ~belowA0) | ((is(0xF0) << 1) & below90) |
          ((is(0xF4) << 1) & ~below90))
        return 0;
    }
    return length;
  }

  // Copies `count` (below 16) bytes down from `from` to `out`, which may overlap: every load comes
  // before the stores.
  static void MoveDown(unsigned char* out, const unsigned char* from, unsigned count) {
    if (count >= 8) {
      std::uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + count - 8, 8);
      std::memcpy(out, &head, 8);
      std::memcpy(out + count - 8, &tail, 8);
    } else if (count >= 4) {
      std::uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + count - 4, 4);
      std::memcpy(out, &head, 4);
      std::memcpy(out + count - 4, &tail, 4);
    } else if (count != 0) {
      const unsigned char first = from[0], middle = from[count / 2], last = from[count - 1];
      out[0] = first;
      out[count / 2] = middle;
      out[count - 1] = last;
    }
  }

  // A byte at a time, for a chunk with a malformed sequence: finds where exactly it starts.
  static const unsigned char* Slow(const unsigned char* p, const unsigned char* end, unsigned char** out);
};

}  // namespace base
