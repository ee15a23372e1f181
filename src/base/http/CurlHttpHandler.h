#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "base/http/HttpMessageHandler.h"

namespace base::http {
namespace curl {
struct Lane;
struct LaneGroup;
}  // namespace curl

// Sends requests over the network with libcurl. Transfers share the handler's multi handles, so
// connections are kept alive and reused between requests; a request is sent from the calling thread and
// its answer is awaited on the thread pool, or read by the caller itself when it blocks on the request.
// TLS certificates are always verified.
class CurlHttpHandler : public HttpMessageHandler {
 public:
  // Decides, inside the TLS handshake, whether a server may be spoken to: hears the DER bytes of the
  // server's certificate and whether its chain verified and it names the host. Nothing of the request
  // leaves before it has accepted.
  using ServerCertificateRule = std::function<bool(std::span<const unsigned char> leafDer, bool chainValid)>;

  struct Options {
    // A file of trusted certificates used instead of the system's (tests hand in their own CA).
    std::string CaInfo;
    // Without a rule, a certificate is accepted exactly when its chain verifies and it names the host.
    ServerCertificateRule ServerCertificate;
  };

  CurlHttpHandler();
  explicit CurlHttpHandler(Options options);
  // Starts loading the network library off the calling thread, as making a handler does. The load
  // holds the dynamic loader's lock for some milliseconds, which any thread then waits for when it
  // starts a thread or first touches a thread-local: a caller that knows handlers are coming starts it
  // before its own busy stretch rather than in the middle of it.
  static void Preload();
  // From now on making a handler loads nothing: the library loads with the first request that needs it.
  static void LoadOnFirstRequest();
  // Cancels every streamed reply in flight and waits at most `limit` for their threads to end; false
  // when one did not. Streams asked for afterwards are refused. The way out calls it before the exit
  // handlers tear down the TLS library those threads use.
  static bool StopStreams(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));
  // Holds the network library back for as long as it lives or until released (a window opening beside
  // the composition wants the loader's lock): a preload asked for meanwhile starts at Release, and a
  // request made meanwhile is sent once the hold goes, from the thread pool, its task completing then.
  // Nothing waits on the hold itself, so a caller blocking on such a request waits only for the
  // release. Streams are not held: each loads the library at once.
  class PreloadHold {
   public:
    PreloadHold();
    // Releases without starting anything: the process is past its start.
    ~PreloadHold();
    PreloadHold(const PreloadHold&) = delete;
    PreloadHold& operator=(const PreloadHold&) = delete;
    // From any thread.
    void Release();

   private:
    std::atomic<bool> held_ = true;
  };
  ~CurlHttpHandler() override;
  CurlHttpHandler(const CurlHttpHandler&) = delete;
  CurlHttpHandler& operator=(const CurlHttpHandler&) = delete;

  Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken cancellation) override;
  // Each stream has a connection and a thread of its own for as long as its body is read: streams are
  // long and few (model replies), and waiting on a slow reader must not hold up the lanes. The stream's
  // transfer ends when the last holder of the answer (the task included) lets it go.
  Task<std::shared_ptr<HttpResponseStream>> SendStreamingAsync(HttpRequestMessage request,
                                                               CancellationToken cancellation) override;
  // Stops the lanes, failing what is in flight, and lets them go with their connections and descriptors
  // once no request is being started on them; later requests are refused. From any thread.
  void Close() override;

 private:
  // Lets the lanes go, once: after Close, by whichever of Close and the last request being started
  // meanwhile comes last.
  void ReleaseLanes();
  // Makes the lane groups, on the first request.
  void OpenLanes();
  Task<HttpResponseMessage> SendNow(HttpRequestMessage request, CancellationToken cancellation);

  // Whether the handler is still there, for a request sent later; its lock is held while one is sent.
  struct Presence {
    std::mutex Mutex;
    CurlHttpHandler* Handler = nullptr;
  };
  std::shared_ptr<Presence> presence_;

  std::once_flag lanesOpened_;
  // Close was called; requests being started now (SendNow), counted so the lanes go only after them.
  std::atomic<bool> closed_ = false;
  std::atomic<int> starting_ = 0;
  std::atomic<bool> released_ = false;
  std::vector<std::shared_ptr<curl::LaneGroup>> groups_;
  // Owned by the groups.
  std::vector<curl::Lane*> lanes_;
  std::shared_ptr<const Options> options_;
};

}  // namespace base::http
