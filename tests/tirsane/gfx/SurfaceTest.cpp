#include "tirsane/gfx/Surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "support/AddressSpace.h"
#include "support/InChild.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Shader.h"

namespace tirsane::gfx {
namespace {

// A surface the memory cannot hold is said to be a want of memory, as the program says it everywhere.
TEST(Surface, OneTheMemoryCannotHoldIsSaidToBeWantOfMemory) {
  if (test_support::Sanitized) GTEST_SKIP() << "the sanitizers take address space of their own";
  const auto outcome = test_support::InChild([](const auto& say) {
    if (!test_support::CapAddressSpace(64 * 1024 * 1024)) return say("(not capped)");
    try {
      Surface::Create(8192, 8192);
      say("(allocated)");
    } catch (...) {
      say(base::ErrorSentence::Of(std::current_exception()));
    }
  });
  EXPECT_EQ(outcome.Said, "The program stopped what it was doing: there was not enough memory for it.");
}

// Every zlib level writes the picture that decodes to the same straight pixels as the default encoding,
// half-transparent ones and a gradient included; a tall picture, whose rows the fast levels compress in
// bands side by side, as well as a short one.
TEST(Surface, EveryPngLevelDecodesToTheSamePixels) {
  for (auto [width, height] : {std::pair{97, 41}, std::pair{301, 700}}) {
    auto surface = Surface::Create(width, height);
    Canvas& canvas = surface->Canvas();
    canvas.Clear(0x80FF0000);
    Paint p;
    p.Shader = Shader::CreateLinearGradient({0, 0}, {97, 0}, {0xFF0000FF, 0x2000FF00});
    canvas.DrawRect(Rect::FromLTRB(10, 5, 90, 30), p);
    for (int y = 40; y < height; y += 37) {
      p.Shader =
          Shader::CreateLinearGradient({0, 0}, {0, static_cast<float>(height)}, {0xFFFFC040, 0x104F8CFF});
      canvas.DrawRect(Rect::FromXYWH(static_cast<float>(y % 200), static_cast<float>(y), 90, 20), p);
    }
    const auto expected = surface->ReadPixels();
    const auto image = surface->Snapshot();
    for (int level : {0, 1, 2, 3, 6, 9}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " at level " +
                   std::to_string(level));
      auto png = image->EncodePng(level);
      auto decoded = Image::FromEncoded(png);
      ASSERT_TRUE(decoded);
      EXPECT_EQ(decoded->Width(), width);
      EXPECT_EQ(decoded->Height(), height);
      EXPECT_EQ(decoded->ReadPixels(), expected);
    }
    EXPECT_LT(image->EncodePng(9).size(), image->EncodePng(0).size());
  }
}

// The fastest level codes runs of every length and every byte value: pictures of random runs (a pixel
// repeats the one before, or one channel changes), opaque and translucent, from one pixel up to runs
// longer than the longest match.
TEST(Surface, TheFastestPngLevelKeepsEveryRunAndByte) {
  std::mt19937 random(7);
  for (auto [width, height, translucent] : {std::tuple{1, 1, false}, std::tuple{300, 9, false},
                                            std::tuple{257, 70, false}, std::tuple{64, 300, true}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
    uint32_t pixel = 0xFF336699;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // Later rows change less often, so their runs grow past the longest match.
      if (random() % (2 + i / width % 90) == 0) {
        const int shift = 8 * static_cast<int>(random() % (translucent ? 4 : 3));
        pixel = (pixel & ~(0xFFu << shift)) | ((random() & 0xFFu) << shift);
      }
      pixels[i] = pixel;
    }
    const auto image = Image::FromPixels(width, height, pixels);
    const auto decoded = Image::FromEncoded(image->EncodePng(1));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->ReadPixels(), image->ReadPixels());
  }
}

TEST(Surface, PixelsReadBackStraightAndSurvivePng) {
  auto surface = Surface::Create(3, 2);
  EXPECT_EQ(surface->ReadPixel(0, 0), Colors::Transparent);
  Canvas& canvas = surface->Canvas();
  canvas.Clear(0x80FF0000);  // half-transparent red: stored premultiplied, read back straight
  Paint p;
  p.Color = 0xFF00FF00;
  canvas.DrawRect(Rect::FromLTRB(2, 1, 3, 2), p);
  EXPECT_EQ(surface->ReadPixel(0, 0), Color(0x80FF0000));
  EXPECT_EQ(surface->ReadPixel(2, 1), Color(0xFF00FF00));
  auto view = surface->PeekPixels();
  EXPECT_EQ(view.Width, 3);
  EXPECT_GE(view.RowBytes, 12);
  uint32_t word;
  std::memcpy(&word, view.Data, 4);
  EXPECT_EQ(word, 0x80800000u);  // premultiplied in the raw view

  auto png = surface->EncodePng();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto decoded = Image::FromEncoded(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_EQ(decoded->ReadPixels(), surface->ReadPixels());

  auto path = (std::filesystem::temp_directory_path() / "tirsane-surface-test.png").string();
  surface->SavePng(path);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto loaded = Image::FromFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel(2, 1), Color(0xFF00FF00));
  std::filesystem::remove(path);

  auto snapshot = surface->Snapshot();
  canvas.Clear();
  EXPECT_EQ(snapshot->GetPixel(2, 1), Color(0xFF00FF00));
}

TEST(Surface, RefusesBadSizesCoordinatesAndData) {
  EXPECT_THROW(Surface::Create(0, 10), base::ArgumentOutOfRangeException);
  EXPECT_THROW(Surface::Create(10, 40000), base::ArgumentOutOfRangeException);
  auto surface = Surface::Create(2, 2);
  EXPECT_THROW(surface->ReadPixel(2, 0), base::ArgumentOutOfRangeException);
  EXPECT_THROW(surface->ReadPixel(0, -1), base::ArgumentOutOfRangeException);
  const uint32_t three[] = {1, 2, 3};
  EXPECT_THROW(Image::FromPixels(2, 2, three), base::ArgumentException);
  const uint8_t notPng[] = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_EQ(Image::FromEncoded(notPng), nullptr);
  EXPECT_EQ(Image::FromFile("/nonexistent.png"), nullptr);
  EXPECT_THROW(surface->SavePng("/nonexistent-dir/x.png"), base::IOException);
}

}  // namespace
}  // namespace tirsane::gfx
