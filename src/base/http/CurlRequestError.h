#pragma once

#include <curl/curl.h>

#include "base/http/HttpMessages.h"

namespace base::http {

// The kind of a failed transfer, from libcurl's result code.
HttpRequestError CurlRequestError(CURLcode code);

}  // namespace base::http
