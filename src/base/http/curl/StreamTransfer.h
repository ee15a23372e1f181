#pragma once

#include <chrono>
#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpResponseStream.h"

namespace base::http::curl {

// Sends `request` on a thread of its own and answers once the final response's headers are in; the
// body then flows into the stream as curl receives it.
Task<std::shared_ptr<HttpResponseStream>> StartStream(std::shared_ptr<const CurlHttpHandler::Options> options,
                                                      HttpRequestMessage request,
                                                      CancellationToken cancellation);

// Cancels every stream in flight and joins its thread, waiting at most `limit` in all; false when a
// thread did not end in time. Streams asked for afterwards are refused.
bool StopStreams(std::chrono::milliseconds limit);

}  // namespace base::http::curl
