/*
 * Decides whether an address can serve as a model server's base URL, and whether a key may travel
 * with it. Refusal checks the plain text before parsing, so that a space or a control character
 * gets its own sentence. KeyRefusal judges only addresses that parse as http or https.
 */
#include "modules/chat/contracts/AccountAddress.h"

#include "base/http/Uri.h"

namespace modules::chat {

std::optional<std::string> AccountAddress::Refusal(std::string_view address) {
  const std::string cannot = "The base URL cannot be used: ";
  if (address.empty())
    return cannot + "it is empty; give the server's address, such as http://127.0.0.1:11434/v1.";
  if (address.size() > MaxLength)
    return cannot + "it is longer than " + std::to_string(MaxLength) + " characters.";
  for (const char c : address) {
    // Without the unsigned copy, bytes from 0x80 up would be negative where char is signed and
    // pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t') return cannot + "it holds a space.";
    if (byte < 0x20 || byte == 0x7F) return cannot + "it holds a control character.";
  }
  const auto scheme = address.find("://");
  if (scheme == std::string_view::npos) return cannot + "it must start with http:// or https://.";
  const auto uri = base::http::Uri::TryParse(address);
  if (!uri) {
    // A failed parse gives no reason, so the scheme's text picks the sentence: ftp gets the one
    // about http and https, while HTTP with a bad port gets the one about host or port.
    std::string lower(address.substr(0, scheme));
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower != "http" && lower != "https")
      return cannot + "a model server is reached over http or https only.";
    return cannot + "its host or port is not one an address can have.";
  }
  if (!uri->IsHttp()) return cannot + "a model server is reached over http or https only.";
  if (uri->HasUserInfo)
    return cannot + "it holds a user name or password; give the key in the API key box instead.";
  return std::nullopt;
}

std::optional<std::string> AccountAddress::KeyRefusal(std::string_view address) {
  const auto uri = base::http::Uri::TryParse(address);
  if (!uri || !uri->IsHttp() || uri->IsHttpsOrLocalHttp()) return std::nullopt;
  return "The base URL cannot be used with a key: plain http would carry the key in the clear to " +
         uri->Authority() + "; use https, or no key.";
}

}  // namespace modules::chat
