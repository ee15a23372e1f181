#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatWireTypes.h"
#include "tirsane/controls/Image.h"

namespace modules::chat {

// An attached or tool-rendered picture in the transcript; a click opens it over the pane. The picture is
// decoded on the pool, shrunk while it is read: the thumbnail holds what it shows and the pixels the
// full-pane view shows, never the file's whole picture, which a small file can make a gigabyte.
class Thumbnail : public tirsane::Image {
 public:
  // The larger picture fits this square (the full-pane view); the thumbnail's, twice its largest box.
  static constexpr int OpenedSide = 2048;
  static constexpr int ShownWidth = 520;
  static constexpr int ShownHeight = 260;
  // What a thumbnail of bytes that do not decode says, in place of "Open".
  static constexpr const char* UndecodedSentence =
      "This picture can't be shown: it isn't a whole PNG or JPEG picture.";

  struct Decoded {
    std::shared_ptr<const tirsane::gfx::Image> Shown;
    std::shared_ptr<const tirsane::gfx::Image> Opened;
    // Why the picture is not shown: its pixels are over the limit, or it is not a whole picture.
    std::string Refusal;
  };

  // Null or undecodable bytes give an empty thumbnail of aspect 4/3.
  explicit Thumbnail(std::shared_ptr<const tirsane::gfx::Image> image);
  // A thumbnail of `bytes`, as wide as its header says, that shows the picture once the pool has decoded
  // it and `frame` has run the landing (`track` is told of the decode, so that a walk waits for it; a
  // close cancels it through `cancellation`). Without a frame there is no frame to hold up: it is
  // decoded at once.
  static std::shared_ptr<Thumbnail> Decoding(const Bytes& bytes,
                                             std::shared_ptr<base::SynchronizationContext> frame,
                                             const std::function<void(base::Task<>)>& track,
                                             base::CancellationToken cancellation = {});
  // What Decoding runs on the pool; OperationCanceledException once `cancellation` is.
  static Decoded Decode(const Bytes& bytes, const base::CancellationToken& cancellation = {});

  // Width / height; 4/3 when the height is not positive.
  float Aspect() const { return aspect_; }
  bool HasImage() const { return Bitmap() != nullptr; }
  const std::string& Refusal() const { return refusal_; }
  void Show(Decoded decoded);
  base::Event<std::shared_ptr<const tirsane::gfx::Image>> Opened;

  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  float aspect_ = 4.0f / 3.0f;
  std::shared_ptr<const tirsane::gfx::Image> opened_;
  std::string refusal_;
  std::shared_ptr<base::CancellationTokenSource> decoding_;
};

}  // namespace modules::chat
