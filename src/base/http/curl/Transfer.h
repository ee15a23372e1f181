#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>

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

// Collects one header line of the answer into `transfer->response` (curl's header callback).
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* transfer);

// The options every request of a handler shares, set once on a new handle.
void ConfigureShared(CURL* e, const CurlHttpHandler::Options& options);

// Sets every option one request may change, whatever the request before it on this handle set.
void Configure(Transfer& t);

}  // namespace base::http::curl
