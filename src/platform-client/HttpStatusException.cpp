/*
 * Turns a failed status into an exception that carries both readable text and the number itself.
 */
#include "platform-client/HttpStatusException.h"

#include <string>

namespace platform_client {
namespace {

std::string StatusMessage(int statusCode, std::string_view reasonPhrase) {
  std::string message = "Response status code does not indicate success: " + std::to_string(statusCode);
  // Empty and whitespace-only phrases both give npos, so 404 with a phrase of two spaces ends
  // "success: 404."
  const bool blank = reasonPhrase.find_first_not_of(" \t\r\n") == std::string_view::npos;
  if (!blank) message += " (" + std::string(reasonPhrase) + ")";
  return message + ".";
}

}  // namespace

HttpStatusException::HttpStatusException(int statusCode, std::string_view reasonPhrase)
    : HttpRequestException(StatusMessage(statusCode, reasonPhrase)), statusCode_(statusCode) {}

}  // namespace platform_client
