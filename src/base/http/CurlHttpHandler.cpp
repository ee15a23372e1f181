#include "base/http/CurlHttpHandler.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "base/Exceptions.h"
#include "base/ThreadPool.h"
#include "base/WaitHelper.h"
#include "base/http/curl/CurlLibrary.h"
#include "base/http/curl/Lane.h"
#include "base/http/curl/LaneGroup.h"
#include "base/http/curl/StreamTransfer.h"
#include "base/http/curl/Transfer.h"

namespace base::http {

using curl::Lane;
using curl::LaneGroup;
using curl::Transfer;

CurlHttpHandler::CurlHttpHandler() : CurlHttpHandler(Options{}) {}

CurlHttpHandler::CurlHttpHandler(Options options)
    : presence_(std::make_shared<Presence>()), options_(std::make_shared<const Options>(options)) {
  presence_->Handler = this;
  // Many handlers are made and never send (a model client without an account): the library loads
  // meanwhile off this thread, and the lanes wait for the first request.
  curl::CurlLibrary::Preload();
}

void CurlHttpHandler::Preload() {
  curl::CurlLibrary::Preload();
}

void CurlHttpHandler::LoadOnFirstRequest() {
  curl::CurlLibrary::LoadOnDemand();
}

bool CurlHttpHandler::StopStreams(std::chrono::milliseconds limit) {
  return curl::StopStreams(limit);
}

CurlHttpHandler::PreloadHold::PreloadHold() {
  curl::CurlLibrary::HoldPreloads();
}

CurlHttpHandler::PreloadHold::~PreloadHold() {
  if (held_) curl::CurlLibrary::ReleasePreloads(false);
}

void CurlHttpHandler::PreloadHold::Release() {
  if (!held_.exchange(false)) return;
  curl::CurlLibrary::ReleasePreloads(true);
}

CurlHttpHandler::~CurlHttpHandler() {
  {
    // Waits for a held request being sent right now; one still held fails as a request in flight does.
    std::lock_guard lock(presence_->Mutex);
    presence_->Handler = nullptr;
  }
  for (auto& group : groups_) group->Stop();
}

void CurlHttpHandler::Close() {
  {
    std::lock_guard lock(presence_->Mutex);
    presence_->Handler = nullptr;
  }
  if (closed_.exchange(true)) return;
  // No lanes are opened from now on; lanes opened before are stopped by ReleaseLanes.
  std::call_once(lanesOpened_, [] {});
  if (starting_.load() == 0) ReleaseLanes();
}

void CurlHttpHandler::ReleaseLanes() {
  if (released_.exchange(true)) return;
  // Stopping fails every transfer in flight and refuses what is queued; the lanes' descriptors close as
  // the last holder (a group's waiting thread) lets them go.
  for (auto& group : groups_) group->Stop();
  lanes_.clear();
  groups_.clear();
}

void CurlHttpHandler::OpenLanes() {
  // A lane sends and reads under its own lock, held across curl's send and receive calls: with a lane
  // per core, callers on many threads still queued on those locks. Lanes come in groups of a few, one
  // group per core (at most 8), and each busy group borrows one pool thread to wait: the lanes can be
  // many while the threads they hold stay well below the pool's.
  int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  // Kept only once all are made: a failure leaves none, and the next request tries again.
  std::vector<std::shared_ptr<LaneGroup>> groups;
  std::vector<Lane*> lanes;
  for (int i = 0; i < count; ++i) {
    groups.push_back(std::make_shared<LaneGroup>(*options_, LaneGroup::kLanes));
    for (auto& lane : groups.back()->lanes) lanes.push_back(lane.get());
  }
  groups_ = std::move(groups);
  lanes_ = std::move(lanes);
}

Task<HttpResponseMessage> CurlHttpHandler::SendAsync(HttpRequestMessage request,
                                                     CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested()) return FromCanceled<HttpResponseMessage>(cancellation);
  if (!curl::CurlLibrary::Holding()) return SendNow(std::move(request), std::move(cancellation));
  // The request and its token are shared with the deferred send, which may never run.
  auto held = std::make_shared<std::pair<HttpRequestMessage, CancellationToken>>(std::move(request),
                                                                                 std::move(cancellation));
  TaskCompletionSource<HttpResponseMessage> answer;
  const bool deferred = curl::CurlLibrary::DeferWhileHeld([presence = presence_, held, answer]() mutable {
    std::unique_lock lock(presence->Mutex);
    if (!presence->Handler) {
      answer.TrySetException(std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")));
      return;
    }
    if (held->second.IsCancellationRequested()) {
      answer.TrySetCanceled(held->second);
      return;
    }
    Task<HttpResponseMessage> sent;
    try {
      sent = presence->Handler->SendNow(std::move(held->first), held->second);
    } catch (...) {
      answer.TrySetException(std::current_exception());
      return;
    }
    lock.unlock();
    sent.OnCompleted([answer, sent, token = held->second]() mutable {
      if (sent.IsCompletedSuccessfully())
        answer.TrySetResult(sent.Result());
      else if (sent.IsCanceled())
        answer.TrySetCanceled(token);
      else
        answer.TrySetException(sent.Exception());
    });
  });
  // Released meanwhile: nothing was kept.
  if (!deferred) return SendNow(std::move(held->first), std::move(held->second));
  return answer.GetTask();
}

Task<HttpResponseMessage> CurlHttpHandler::SendNow(HttpRequestMessage request,
                                                   CancellationToken cancellation) {
  // Counted before Close is looked at, as Close looks at the count after it is set: either this request
  // sees the handler closed, or Close leaves the lanes to the last request that started meanwhile.
  ++starting_;
  struct Started {
    CurlHttpHandler& handler;
    ~Started() {
      if (--handler.starting_ == 0 && handler.closed_.load()) handler.ReleaseLanes();
    }
  } started{*this};
  if (closed_.load())
    return FromException<HttpResponseMessage>(
        std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")));
  std::call_once(lanesOpened_, [this] { OpenLanes(); });
  // The lane this thread sent on last while it is idle, otherwise the least busy one, the first among
  // equals. A caller on one thread then keeps to one lane, its kept-alive connection and its handles,
  // still warm in that core's cache, rather than taking whichever lane another caller just left; one
  // caller at a time keeps to the first lane.
  thread_local std::size_t tLast = 0;
  Lane* lane = tLast < lanes_.size() ? lanes_[tLast] : lanes_.front();
  if (lane->load.load(std::memory_order_relaxed) != 0) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < lanes_.size(); ++i)
      if (lanes_[i]->load.load(std::memory_order_relaxed) <
          lanes_[best]->load.load(std::memory_order_relaxed))
        best = i;
    lane = lanes_[best];
    tLast = best;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = lane->nextId++;
  transfer->request = std::move(request);
  transfer->cancellation = cancellation;
  transfer->handles = &lane->handles;
  auto [easy, fresh] = lane->handles.Take();
  transfer->easy = easy;
  if (!easy) throw HttpRequestException("The network library could not start a transfer.");
  ++lane->load;
  transfer->load = &lane->load;
  if (fresh) {
    curl::ConfigureShared(easy, lane->options);
    curl::Curl().EasySetopt(easy, CURLOPT_OPENSOCKETFUNCTION, Lane::OnOpen);
    curl::Curl().EasySetopt(easy, CURLOPT_OPENSOCKETDATA, lane);
    curl::Curl().EasySetopt(easy, CURLOPT_CLOSESOCKETFUNCTION, Lane::OnClose);
    curl::Curl().EasySetopt(easy, CURLOPT_CLOSESOCKETDATA, lane);
  }
  curl::Configure(*transfer);
  curl::ApplyCertificateCheck(easy, lane->options, transfer->request.RequestUri, transfer->certificate);
  Task<HttpResponseMessage> task(transfer->completion);
  // A pool thread never blocks on its own request; any other thread may, and then reads the answer itself.
  if (!ThreadPool::IsThreadPoolThread())
    WaitHelper::Offer(lane->weak_from_this(), transfer->id, transfer->completion);
  if (cancellation.CanBeCanceled())
    transfer->registration = cancellation.Register([lane, id = transfer->id] { lane->Cancel(id); });
  lane->Start(std::move(transfer));
  return task;
}

Task<std::shared_ptr<HttpResponseStream>> CurlHttpHandler::SendStreamingAsync(
    HttpRequestMessage request, CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested())
    return FromCanceled<std::shared_ptr<HttpResponseStream>>(cancellation);
  return curl::StartStream(options_, std::move(request), std::move(cancellation));
}

}  // namespace base::http
