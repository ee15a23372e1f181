#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/WaitHelper.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpMessages.h"
#include "base/http/curl/CertificateCheck.h"

namespace base::http::curl {

class EasyHandles;

// One request in flight: its easy handle, what curl writes into, and the task it completes.
struct Transfer {
  std::uint64_t id = 0;
  EasyHandles* handles = nullptr;
  std::atomic<int>* load = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequestMessage request;
  HttpResponseMessage response;
  // Continuations run on the thread that completes the transfer when it is a pool thread that has
  // handed its waiting on to another, and on the pool otherwise.
  std::shared_ptr<detail::TaskState<HttpResponseMessage>> completion =
      std::make_shared<detail::TaskState<HttpResponseMessage>>();
  CancellationToken cancellation;
  CancellationTokenRegistration registration;
  CURLcode result = CURLE_OK;
  char error[CURL_ERROR_SIZE] = {};
  // What stopped the transfer from inside one of curl's callbacks, raised on the caller's side once curl
  // has let go: nothing may be thrown through curl. `tooLarge`: the body ran past the request's limit.
  bool tooLarge = false;
  std::exception_ptr callbackError;
  // The connection curl last asked to watch for this transfer, and the thread blocked on the transfer
  // that reads its answer itself (Lane::Help), or null.
  curl_socket_t socket = CURL_SOCKET_BAD;
  WaitHelper::Signal* claimer = nullptr;
  CertificateCheck certificate;

  Transfer() = default;
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
};

// The failure of a finished transfer that did not complete (`result` is not CURLE_OK), as the caller is
// to see it: the one its callbacks recorded, else libcurl's.
std::exception_ptr TransferFailure(const Transfer& t);

// Collects one header line of the answer into `transfer->response` (curl's header callback).
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* transfer);

// The options every request of a handler shares, set once on a new handle.
void ConfigureShared(CURL* e, const CurlHttpHandler::Options& options);

// Sets every option one request may change, whatever the request before it on this handle set.
void Configure(Transfer& t);

}  // namespace base::http::curl
