/*
 * Keeps each tile's filtered and scaled copies between frames. BeginFrame sets the filter and
 * frame number that Styled and Scaled rely on, and EndFrame drops entries by the age of their last
 * use.
 */
#include "tirsane/maps/TileDrawCache.h"

#include <iterator>

#include "tirsane/gfx/Surface.h"

namespace tirsane::maps {

void TileDrawCache::BeginFrame(const std::optional<gfx::ColorMatrix>& filter) {
  ++frame_;
  if (filter != filter_) {
    entries_.clear();
    filter_ = filter;
  }
}

TileDrawCache::Entry& TileDrawCache::EntryFor(const TileCoord& tile, const ImagePtr& image) {
  Entry& entry = entries_[tile];
  // A different image for the same tile resets the whole entry, so copies made from the old one
  // are never reused.
  if (entry.Source != image) entry = Entry{image};
  entry.LastFrame = frame_;
  return entry;
}

TileDrawCache::ImagePtr TileDrawCache::Styled(const TileCoord& tile, const ImagePtr& image) {
  Entry& entry = EntryFor(tile, image);
  // With no filter the source itself is shared, not copied.
  if (!entry.Filtered) entry.Filtered = filter_ ? filter_->Apply(*image) : image;
  return entry.Filtered;
}

TileDrawCache::ImagePtr TileDrawCache::Scaled(const TileCoord& tile, const ImagePtr& image, int size,
                                              uint8_t alpha) {
  // Called first because it creates or resets the entry that the next line looks up.
  ImagePtr styled = Styled(tile, image);
  Entry& entry = entries_[tile];
  if (!entry.ScaledImage || entry.Size != size || entry.Alpha != alpha) {
    auto surface = gfx::Surface::Create(size, size);
    surface->Canvas().DrawImageRect(*styled, gfx::Rect::FromXYWH(0, 0, styled->Width(), styled->Height()),
                                    gfx::Rect::FromXYWH(0, 0, size, size), {gfx::FilterMode::Linear}, alpha);
    entry.ScaledImage = surface->Snapshot();
    entry.Size = size;
    entry.Alpha = alpha;
  }
  return entry.ScaledImage;
}

void TileDrawCache::EndFrame() {
  // A tile last used in frame 100 survives the end of frame 129 and goes at the end of frame 130.
  std::erase_if(entries_,
                [this](const auto& entry) { return frame_ - entry.second.LastFrame >= KeepFrames; });
}

void TileDrawCache::Clear() {
  entries_.clear();
}

}  // namespace tirsane::maps
