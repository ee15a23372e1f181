#include "base/http/HttpResponseStream.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "base/http/CurlHttpHandler.h"

namespace base::http {
namespace {

using namespace std::chrono_literals;

// A chunked server whose second piece waits until the test lets it go, so a body read before the end
// can only have come through the stream.
class ChunkedServer {
 public:
  ChunkedServer() {
    server_.Get("/pieces", [this](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Kind", "pieces");
      response.set_chunked_content_provider("text/event-stream",
                                            [this](size_t offset, httplib::DataSink& sink) {
                                              if (offset == 0) return sink.write("first;", 6);
                                              released_.wait();
                                              sink.write("second;", 7);
                                              sink.done();
                                              return true;
                                            });
    });
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(5ms);
        if (!sink.write("tick;", 5)) return false;
        ++ticks_;
        return ticks_ < 4000;
      });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~ChunkedServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Release() {
    if (!releasedOnce_.exchange(true)) release_.set_value();
  }
  int Ticks() const { return ticks_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  std::atomic<bool> releasedOnce_ = false;
  std::atomic<int> ticks_ = 0;
};

TEST(HttpResponseStream, HeadersComeFirstAndTheBodyAsItArrives) {
  ChunkedServer server;
  CurlHttpHandler handler;
  HttpRequestMessage request;
  request.RequestUri = server.Address("/pieces");
  std::shared_ptr<HttpResponseStream> stream = handler.SendStreamingAsync(request, {}).Result();
  EXPECT_EQ(stream->StatusCode, 200);
  EXPECT_EQ(stream->Header("x-kind"), "pieces");
  EXPECT_EQ(stream->ReadAsync().Result(), "first;");
  server.Release();
  EXPECT_EQ(stream->ReadToEndAsync().Result(), "second;");
  EXPECT_EQ(stream->ReadAsync().Result(), std::nullopt);
}

TEST(HttpResponseStream, CancellingOrDroppingTheReaderEndsTheTransfer) {
  ChunkedServer server;
  CurlHttpHandler handler;
  HttpRequestMessage request;
  request.RequestUri = server.Address("/endless");
  CancellationTokenSource source;
  std::shared_ptr<HttpResponseStream> stream = handler.SendStreamingAsync(request, source.Token()).Result();
  ASSERT_TRUE(stream->ReadAsync().Result().has_value());
  source.Cancel();
  EXPECT_THROW(stream->ReadToEndAsync().Result(), OperationCanceledException);
  std::this_thread::sleep_for(200ms);
  int afterCancel = server.Ticks();
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(server.Ticks(), afterCancel);

  // A reader that only lets go stops the server too; no read is left waiting.
  std::shared_ptr<HttpResponseStream> dropped = handler.SendStreamingAsync(request, {}).Result();
  ASSERT_TRUE(dropped->ReadAsync().Result().has_value());
  dropped.reset();
  std::this_thread::sleep_for(200ms);
  int ticks = server.Ticks();
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(server.Ticks(), ticks);
  EXPECT_LT(ticks, 4000);
}

// What the program does on its way out: two streams still flowing, one of them read, are stopped; says
// whether their threads ended, within the limit, and whether a stream asked for afterwards was refused.
void StopStreamsInFlightAndExit() {
  bool ended = false;
  bool soon = false;
  bool refused = false;
  {
    ChunkedServer server;
    CurlHttpHandler handler;
    HttpRequestMessage request;
    request.RequestUri = server.Address("/endless");
    auto read = handler.SendStreamingAsync(request, {}).Result();
    auto unread = handler.SendStreamingAsync(request, {}).Result();
    read->ReadAsync().Result();
    // A limit a loaded machine keeps to; ending the streams well before it shows the stop woke them
    // rather than waited it out.
    const auto start = std::chrono::steady_clock::now();
    ended = CurlHttpHandler::StopStreams(10s);
    soon = std::chrono::steady_clock::now() - start < 5s;
    try {
      handler.SendStreamingAsync(request, {}).Result();
    } catch (const HttpRequestException&) {
      refused = true;
    }
  }
  std::fprintf(stderr, "ended=%d soon=%d refused=%d\n", ended, soon, refused);
  std::exit(0);
}

TEST(HttpResponseStreamDeathTest, TheWayOutEndsEveryStreamInFlightAndStartsNoMore) {
  // In a process of its own, since it stops streaming for good; the exit handlers run after it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StopStreamsInFlightAndExit(), ::testing::ExitedWithCode(0), "ended=1 soon=1 refused=1");
}

TEST(HttpResponseStream, AFailedConnectionFailsTheAnswer) {
  CurlHttpHandler handler;
  HttpRequestMessage request;
  request.RequestUri = "http://127.0.0.1:1/nothing";
  EXPECT_THROW(handler.SendStreamingAsync(request, {}).Result(), HttpRequestException);
}

}  // namespace
}  // namespace base::http
