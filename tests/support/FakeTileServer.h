#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "support/FakeServer.h"

namespace test_support {

// A stand-in for the aerial imagery services on 127.0.0.1: pre-rendered tiles at "tiles/Z/Y/X" and
// rendered boxes at "export/exportImage?bbox=…" (with "&attempt=n" on a retry). The test paints the
// tiles and chooses how the server answers.
class FakeTileServer : public FakeServer {
 public:
  enum class Answer { Image, NoContent, NotFound, ServerError, HtmlPage, EmptyBody };

  // One tile request as the server read it.
  struct Ask {
    bool Export = false;
    // The cache form's numbers; -1 in the export form.
    int Z = -1, X = -1, Y = -1;
    // The export form's query.
    std::string Query;
    // 0 for the first request, then the "attempt" number.
    int Attempt = 0;
  };
  using Painter = std::function<std::string(const Ask&)>;

  FakeTileServer();
  ~FakeTileServer();

  std::string CacheEndpoint() const { return BaseAddress() + "tiles/"; }
  std::string ExportEndpoint() const { return BaseAddress() + "export/"; }

  // The image bytes of a tile; by default the bytes "tile".
  void SetPainter(Painter painter);
  void SetAnswer(Answer answer);
  // "image/png" to start with; empty sends a blank Content-Type, which declares no type.
  void SetContentType(std::string contentType);
  // Waits this long before answering each tile.
  void SetDelay(std::chrono::milliseconds delay);
  int TileRequests() const { return tileRequests_; }

 private:
  Reply Serve(const RecordedRequest& request, bool exportForm);

  mutable std::mutex mutex_;
  Painter painter_;
  Answer answer_ = Answer::Image;
  std::string contentType_ = "image/png";
  std::chrono::milliseconds delay_{0};
  std::atomic<int> tileRequests_{0};
};

}  // namespace test_support
