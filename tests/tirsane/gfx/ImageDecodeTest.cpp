#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "support/PictureBytes.h"
#include "tirsane/gfx/ColorMatrix.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/TileImages.h"

namespace tirsane::gfx {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(ImageDecode, JpegDecodesOpaque) {
  auto image = Image::FromEncoded(Bytes(maps::tests::JpegTile(0x3366CC, 64)));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 64);
  Color pixel = image->GetPixel(10, 10);
  EXPECT_EQ(pixel.Alpha(), 255);
  EXPECT_NEAR(pixel.Red(), 0x33, 6);
  EXPECT_NEAR(pixel.Green(), 0x66, 6);
  EXPECT_NEAR(pixel.Blue(), 0xCC, 6);
}

TEST(ImageDecode, BrokenBytesAreRefusedWithoutEndingTheProcess) {
  std::string jpeg = maps::tests::JpegTile(0x808080, 32);
  std::string corrupt = jpeg;
  for (size_t i = 20; i < corrupt.size(); i += 7) corrupt[i] = static_cast<char>(0xFF);
  const std::string cases[] = {
      "",       "\xFF\xD8\xFF",      "\xFF\xD8\xFF\xE0 not really",
      "GIF89a", "\x89PNG\r\n\x1A\n", jpeg.substr(0, 40),
      corrupt,
  };
  std::vector<std::string> all(std::begin(cases), std::end(cases));
  // And every cut of a PNG, through the decoder that shrinks while it reads.
  const auto png = Image::FromPixels(40, 30, std::vector<uint32_t>(40 * 30, 0xFF3366CC))->EncodePng();
  for (size_t cut = 0; cut < png.size(); cut += 7) all.emplace_back(png.begin(), png.begin() + cut);
  for (const std::string& bytes : all) {
    auto image = Image::FromEncoded(Bytes(bytes));
    // libjpeg may make something of a damaged body.
    if (image) {
      EXPECT_GT(image->Width(), 0);
    }
    auto fitted = Image::FromEncodedFitting(Bytes(bytes), 16, 16);
    if (fitted) {
      EXPECT_LE(fitted->Width(), 16);
    }
  }
  EXPECT_FALSE(Image::FromEncoded(Bytes("GIF89a")));
  EXPECT_FALSE(Image::FromEncoded(Bytes(jpeg.substr(0, 40))));
}

// A PNG that is only its signature and header: what a file states before a byte of its pixels.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  for (uint8_t rest : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(rest);
  return bytes;
}

TEST(ImageDecode, HeaderSizeAndPixelLimit) {
  EXPECT_EQ(Image::EncodedSize(PngHeader(20000, 300))->Width, 20000);
  EXPECT_EQ(Image::EncodedSize(PngHeader(20000, 300))->Height, 300);
  const auto jpeg = Image::EncodedSize(Bytes(maps::tests::JpegTile(0x3366CC, 48)));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->Width, 48);
  EXPECT_EQ(jpeg->Height, 48);
  for (const std::string& neither : {std::string(), std::string("GIF89a"), std::string("\x89PNG\r\n\x1A\n")})
    EXPECT_FALSE(Image::EncodedSize(Bytes(neither))) << neither.size();

  EXPECT_FALSE(Image::PixelLimitSentence({16384, 16384}));
  EXPECT_TRUE(Image::PixelLimitSentence({16384, 16385}));
  // Refused from its header, before anything is allocated for its pixels.
  try {
    Image::FromEncodedFitting(PngHeader(20000, 20000), 100, 100);
    ADD_FAILURE() << "a picture over the limit was decoded";
  } catch (const base::IOException& e) {
    EXPECT_STREQ(e.what(),
                 "The image is 20,000 \u00D7 20,000 pixels, more than the 268 megapixels an image may have.");
  }
}

// Every kind of picture a user or a server hands in: shown through the decoder that shrinks while it
// reads, within its bound, or refused with a sentence; never decoded whole, never an empty success.
TEST(ImageDecode, ThePicturesTable) {
  const auto png = Image::FromPixels(40, 30, std::vector<uint32_t>(40 * 30, 0xFF3366CC))->EncodePng();
  std::vector<uint8_t> zeroWidth = png;
  for (int i = 16; i < 20; ++i) zeroWidth[static_cast<size_t>(i)] = 0;
  // One stray byte before the frame marker, which the decoder passes over with a warning.
  std::vector<uint8_t> stray = test_support::GreyJpeg(64, 64, false);
  for (size_t at = 2; at + 1 < stray.size(); ++at)
    if (stray[at] == 0xFF && stray[at + 1] == 0xC0) {
      stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(at), 0x00);
      break;
    }
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;     // what is shown inside 16 × 16; 0 × 0 for nothing
    const char* sentence;  // the refusal, when there is one
  };
  const Case cases[] = {
      {"a whole PNG", png, 16, 12, nullptr},
      {"a truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), 0, 0, nullptr},
      {"a zero-width PNG", zeroWidth, 0, 0, nullptr},
      {"a JPEG with a stray byte", stray, 16, 16, nullptr},
      {"a progressive JPEG", test_support::GreyJpeg(96, 48, true), 16, 8, nullptr},
      {"a progressive JPEG of 12,000 squared", test_support::ProgressiveJpegHeader(12000), 0, 0,
       "The image is a progressive JPEG of 12,000 \u00D7 12,000 pixels, more than the 67 megapixels such a "
       "picture may have."},
      {"a JPEG wider than the largest surface", test_support::GreyJpeg(40000, 16, false), 16, 1, nullptr},
      {"a PNG over the pixel limit", PngHeader(20000, 20000), 0, 0,
       "The image is 20,000 \u00D7 20,000 pixels, more than the 268 megapixels an image may have."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<const Image> image;
    std::string said;
    try {
      image = Image::FromEncodedFitting(c.bytes, 16, 16);
    } catch (const base::IOException& refused) {
      said = refused.Message();
    }
    EXPECT_EQ(said, c.sentence ? c.sentence : "");
    EXPECT_EQ(image ? image->Width() : 0, c.width);
    EXPECT_EQ(image ? image->Height() : 0, c.height);
  }
}

// A close cancels what still decodes: the decode stops at its next row, with no picture.
TEST(ImageDecode, ACancelledDecodeEndsWithoutAPicture) {
  base::CancellationTokenSource stop;
  stop.Cancel();
  const auto png = Image::FromPixels(40, 30, std::vector<uint32_t>(40 * 30, 0xFF3366CC))->EncodePng();
  for (const std::vector<uint8_t>& bytes : {png, test_support::GreyJpeg(64, 64, false)})
    EXPECT_THROW(Image::FromEncodedFitting(bytes, 16, 16, stop.Token()), base::OperationCanceledException);
}

// Shrunk as it is read, to fit the box with its aspect kept; each pixel the mean of those it stands for.
TEST(ImageDecode, FittingShrinksWhileReading) {
  std::vector<uint32_t> halves(400 * 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x)
      halves[static_cast<size_t>(y * 400 + x)] = x < 200 ? 0xFFFF0000 : 0x800000FF;
  const auto png = Image::FromPixels(400, 100, halves)->EncodePng(1);
  const std::string jpeg = maps::tests::JpegTile(0x3366CC, 64);
  struct Case {
    std::vector<uint8_t> bytes;
    int maxWidth, maxHeight, width, height;
  };
  for (const Case& c : {Case{png, 100, 100, 100, 25}, Case{png, 1000, 1000, 400, 100}, Case{png, 40, 1, 4, 1},
                        Case{Bytes(jpeg), 16, 16, 16, 16}, Case{Bytes(jpeg), 5, 50, 5, 5}}) {
    const auto image = Image::FromEncodedFitting(c.bytes, c.maxWidth, c.maxHeight);
    ASSERT_TRUE(image) << c.maxWidth;
    EXPECT_EQ(image->Width(), c.width) << c.maxWidth;
    EXPECT_EQ(image->Height(), c.height) << c.maxWidth;
  }
  const auto shrunk = Image::FromEncodedFitting(png, 100, 100);
  EXPECT_EQ(shrunk->GetPixel(10, 10), Color(0xFFFF0000));
  const Color blue = shrunk->GetPixel(90, 10);
  EXPECT_EQ(blue.Alpha(), 0x80);
  EXPECT_NEAR(blue.Blue(), 0xFF, 2);
  const Color tile = Image::FromEncodedFitting(Bytes(jpeg), 8, 8)->GetPixel(1, 1);  // clear of its cross
  EXPECT_NEAR(tile.Red(), 0x33, 6);
  EXPECT_NEAR(tile.Blue(), 0xCC, 6);

  const auto whole = Image::FromEncoded(png);
  EXPECT_EQ(Image::ShrunkToFit(whole, 1000, 1000), whole);
  const auto small = Image::ShrunkToFit(whole, 40, 40);
  EXPECT_EQ(small->Width(), 40);
  EXPECT_EQ(small->Height(), 10);
  EXPECT_EQ(small->GetPixel(5, 5), Color(0xFFFF0000));
  EXPECT_EQ(small->GetPixel(35, 5).Alpha(), 0x80);
  EXPECT_FALSE(Image::FromEncodedFitting(Bytes("GIF89a"), 10, 10));
}

TEST(ColorMatrix, TransformsStraightColour) {
  std::vector<uint32_t> pixels{0xFFFF0000, 0x80FFFFFF, 0x00000000};
  auto image = Image::FromPixels(3, 1, pixels);
  // Swap red and blue, halve alpha, add a quarter to green.
  ColorMatrix matrix({0, 0, 1, 0,    0,      //
                      0, 1, 0, 0,    0.25f,  //
                      1, 0, 0, 0,    0,      //
                      0, 0, 0, 0.5f, 0});
  auto filtered = matrix.Apply(*image);
  Color red = filtered->GetPixel(0, 0);
  EXPECT_EQ(red.Alpha(), 0x80);
  EXPECT_EQ(red.Red(), 0);
  EXPECT_NEAR(red.Green(), 0x40, 1);
  EXPECT_EQ(red.Blue(), 0xFF);
  Color half = filtered->GetPixel(1, 0);
  EXPECT_EQ(half.Alpha(), 0x40);
  EXPECT_NEAR(half.Red(), 255, 4);
  EXPECT_NEAR(half.Green(), 255, 4);
  EXPECT_EQ(filtered->GetPixel(2, 0).Alpha(), 0);
}

TEST(Canvas, DrawImageRectScalesAPartWithAlpha) {
  std::vector<uint32_t> pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  auto image = Image::FromPixels(2, 2, pixels);
  auto surface = Surface::Create(8, 8);
  // The top-right pixel (green) fills the surface at half alpha.
  surface->Canvas().DrawImageRect(*image, Rect::FromXYWH(1, 0, 1, 1), Rect::FromXYWH(0, 0, 8, 8), {}, 128);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{4, 3}}) {
    Color pixel = surface->ReadPixel(x, y);
    EXPECT_EQ(pixel.Alpha(), 128);
    EXPECT_EQ(pixel.Green(), 255);
    EXPECT_EQ(pixel.Red(), 0);
  }
}

}  // namespace
}  // namespace tirsane::gfx
