#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  for (const std::string& bytes : cases) {
    auto image = Image::FromEncoded(Bytes(bytes));
    // libjpeg may make something of a damaged body.
    if (image) {
      EXPECT_GT(image->Width(), 0);
    }
  }
  EXPECT_FALSE(Image::FromEncoded(Bytes("GIF89a")));
  EXPECT_FALSE(Image::FromEncoded(Bytes(jpeg.substr(0, 40))));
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
