/*
 * Turns a response into its text form: StatusName gives the status a readable name, and AddMembers
 * writes the members that both forms of PlatformResponse share. The form with a value calls
 * AddMembers first and then appends its own Value, so the shared members lead.
 */
#include "platform-client/PlatformResponse.h"

#include <string_view>
#include <utility>

namespace platform_client {

// Accepts any integer: 404 gives "NotFound", while 418 is not in the table and gives "418", and
// the default status 0 gives "0".
std::string StatusName(int status) {
  static constexpr std::pair<int, std::string_view> names[] = {
      {100, "Continue"},
      {101, "SwitchingProtocols"},
      {102, "Processing"},
      {103, "EarlyHints"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "NonAuthoritativeInformation"},
      {204, "NoContent"},
      {205, "ResetContent"},
      {206, "PartialContent"},
      {207, "MultiStatus"},
      {208, "AlreadyReported"},
      {226, "IMUsed"},
      {300, "MultipleChoices"},
      {301, "MovedPermanently"},
      {302, "Found"},
      {303, "SeeOther"},
      {304, "NotModified"},
      {305, "UseProxy"},
      {306, "Unused"},
      {307, "TemporaryRedirect"},
      {308, "PermanentRedirect"},
      {400, "BadRequest"},
      {401, "Unauthorized"},
      {402, "PaymentRequired"},
      {403, "Forbidden"},
      {404, "NotFound"},
      {405, "MethodNotAllowed"},
      {406, "NotAcceptable"},
      {407, "ProxyAuthenticationRequired"},
      {408, "RequestTimeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "LengthRequired"},
      {412, "PreconditionFailed"},
      {413, "RequestEntityTooLarge"},
      {414, "RequestUriTooLong"},
      {415, "UnsupportedMediaType"},
      {416, "RequestedRangeNotSatisfiable"},
      {417, "ExpectationFailed"},
      {421, "MisdirectedRequest"},
      {422, "UnprocessableEntity"},
      {423, "Locked"},
      {424, "FailedDependency"},
      {426, "UpgradeRequired"},
      {428, "PreconditionRequired"},
      {429, "TooManyRequests"},
      {431, "RequestHeaderFieldsTooLarge"},
      {451, "UnavailableForLegalReasons"},
      {500, "InternalServerError"},
      {501, "NotImplemented"},
      {502, "BadGateway"},
      {503, "ServiceUnavailable"},
      {504, "GatewayTimeout"},
      {505, "HttpVersionNotSupported"},
      {506, "VariantAlsoNegotiates"},
      {507, "InsufficientStorage"},
      {508, "LoopDetected"},
      {510, "NotExtended"},
      {511, "NetworkAuthenticationRequired"},
  };
  // The scan compares codes one by one and does not rely on the table's ascending order.
  for (const auto& [code, name] : names)
    if (code == status) return std::string(name);
  return std::to_string(status);
}

// Returns the text it was given, so ToString can chain Build onto it.
base::RecordText& PlatformResponse<void>::AddMembers(base::RecordText& text) const {
  // A missing error and an empty one both print as nothing, though operator== tells them apart.
  // Status 403 prints Forbidden, with IsSuccess false and IsRefused true.
  return text.Add("Status", StatusName(Status))
      .Add("Error", Error.value_or(""))
      .Add("IsSuccess", IsSuccess())
      .Add("IsRefused", IsRefused());
}

}  // namespace platform_client
