/*
 * Turns encoded picture bytes into a small bitmap for the transcript and a larger one for the
 * opened view. The header is read first, for the aspect and the pixel limit; the decode then runs
 * on the pool and its result lands on the frame through Show. Without a frame the same steps run
 * in the caller. Failures end as a sentence in the tooltip, not as an exception in the drawing
 * code.
 */
#include "modules/chat/screens/Thumbnail.h"

#include <span>

#include "application/FrameReads.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

Thumbnail::Thumbnail(std::shared_ptr<const tirsane::gfx::Image> image) {
  SetCornerRadius(10);
  SetTooltip("Open");
  SetStretch(tirsane::Stretch::UniformToFill);
  // The aspect is read before the image is moved away below; a null image or a zero height keeps
  // the default.
  if (image && image->Height() > 0)
    aspect_ = static_cast<float>(image->Width()) / static_cast<float>(image->Height());
  SetBitmap(std::move(image));
}

Thumbnail::Decoded Thumbnail::Decode(const Bytes& bytes, const base::CancellationToken& cancellation) {
  Decoded decoded;
  // No bytes means no picture and no refusal, so the tooltip stays as it was.
  if (!bytes || bytes->empty()) return decoded;
  try {
    decoded.Opened =
        tirsane::gfx::Image::FromEncodedFitting(std::span(*bytes), OpenedSide, OpenedSide, cancellation);
  } catch (const base::IOException&) {
    // Only I/O errors become a refusal here. Others, cancellation among them, leave Decode and are
    // met by the landing in Decoding.
    decoded.Refusal = base::ErrorSentence::Of(std::current_exception());
    return decoded;
  }
  if (!decoded.Opened) decoded.Refusal = UndecodedSentence;
  // The small bitmap is made from the already reduced one, so the bytes are decoded once.
  decoded.Shown = tirsane::gfx::Image::ShrunkToFit(decoded.Opened, ShownWidth, ShownHeight);
  return decoded;
}

std::shared_ptr<Thumbnail> Thumbnail::Decoding(const Bytes& bytes,
                                               std::shared_ptr<base::SynchronizationContext> frame,
                                               const std::function<void(base::Task<>)>& track,
                                               base::CancellationToken cancellation) {
  auto thumbnail = std::make_shared<Thumbnail>(nullptr);
  const auto size = bytes ? tirsane::gfx::Image::EncodedSize(std::span(*bytes)) : std::nullopt;
  if (!size) {
    if (bytes && !bytes->empty()) thumbnail->Show({nullptr, nullptr, UndecodedSentence});
    return thumbnail;
  }
  // Taken from the header so the thumbnail has its final shape before the pixels arrive; Show
  // leaves it alone. A 1600 by 800 picture gives 2.
  thumbnail->aspect_ = static_cast<float>(size->Width) / static_cast<float>(size->Height);
  // Checked before any decode starts, so a picture over the limit costs no more than its header.
  if (auto sentence = tirsane::gfx::Image::PixelLimitSentence(*size)) {
    thumbnail->Show({nullptr, nullptr, std::move(*sentence)});
    return thumbnail;
  }
  if (!frame) {
    thumbnail->Show(Decode(bytes));
    return thumbnail;
  }
  auto turn = std::make_shared<base::CancellationTokenSource>();
  // The thumbnail holds the source that the landing was given until Show lets go of it.
  thumbnail->decoding_ = turn;
  base::Task<Decoded> work = base::Run([bytes, cancellation] { return Decode(bytes, cancellation); });
  // The landing holds the thumbnail weakly: a transcript that drops it meanwhile frees it, and the
  // result is then discarded.
  std::weak_ptr<Thumbnail> weak = thumbnail;
  application::LandOnFrame(std::move(frame), turn, work, [weak](const base::Task<Decoded>& done) {
    auto self = weak.lock();
    if (!self) return;
    try {
      // Result rethrows what the decode threw, so a failed or cancelled decode is shown as a
      // sentence too.
      self->Show(done.Result());
    } catch (...) {
      self->Show({nullptr, nullptr, base::ErrorSentence::Of(std::current_exception())});
    }
  });
  if (track) track(application::Settled(work));
  return thumbnail;
}

void Thumbnail::Show(Decoded decoded) {
  CheckDrawThread();
  decoding_.reset();
  opened_ = std::move(decoded.Opened);
  refusal_ = std::move(decoded.Refusal);
  if (!refusal_.empty()) SetTooltip(refusal_);
  SetBitmap(std::move(decoded.Shown));
}

void Thumbnail::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const auto& b = Bounds();
  canvas.DrawRoundRect(b, 10, 10, tirsane::gfx::FillPaint(colors.Surface));
  canvas.DrawRoundRect(b, 10, 10, tirsane::gfx::StrokePaint(colors.Border, 1));
  tirsane::Image::OnDraw(canvas);
}

void Thumbnail::OnClick() {
  // While decoding or after a refusal there is no bitmap and a click does nothing. A thumbnail
  // built straight from an image has no larger picture, so it opens the one it shows.
  if (Bitmap()) Opened.Invoke(opened_ ? opened_ : Bitmap());
}

}  // namespace modules::chat
