#include "host/signin/LoopbackRedirectListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Exceptions.h"
#include "host/signin/MsalException.h"

namespace host {

namespace {

constexpr std::size_t MaxRequestBytes = 16 * 1024;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

void SendAll(int client, std::string_view text) {
  while (!text.empty()) {
    auto sent = ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

void Respond(int client, int status, std::string_view reason, std::string_view body) {
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
                         "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                         "Connection: close\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
  SendAll(client, response);
}

}  // namespace

LoopbackRedirectListener::LoopbackRedirectListener(std::string path, int port) : path_(std::move(path)) {
  if (path_.empty()) path_ = "/";
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0)
    throw MsalException("loopback_failed", "Couldn't listen for the sign-in's answer on this computer.");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t length = sizeof address;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket_, 8) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(socket_);
    socket_ = -1;
    throw MsalException("loopback_failed", "Couldn't listen for the sign-in's answer on this computer.");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackRedirectListener::~LoopbackRedirectListener() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (socket_ >= 0) ::close(socket_);
}

LoopbackRedirectListener::Parameters LoopbackRedirectListener::ParseQuery(std::string_view query) {
  Parameters parameters;
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    auto equals = pair.find('=');
    std::string key = Decode(pair.substr(0, equals));
    std::string value = equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1));
    parameters.emplace(std::move(key), std::move(value));
  }
  return parameters;
}

base::Task<LoopbackRedirectListener::Parameters> LoopbackRedirectListener::WaitAsync(
    std::string state, base::CancellationToken cancellation) {
  if (thread_.joinable()) throw base::InvalidOperationException("The sign-in listener is already waiting.");
  auto completion = std::make_shared<base::TaskCompletionSource<Parameters>>();
  thread_ = std::thread([this, state = std::move(state), completion] { Serve(state, completion); });
  auto registration = cancellation.Register([this, completion, cancellation] {
    stop_ = true;
    completion->TrySetCanceled(cancellation);
  });
  auto waiting = completion->GetTask();
  co_return co_await waiting;
}

void LoopbackRedirectListener::Serve(std::string state,
                                     std::shared_ptr<base::TaskCompletionSource<Parameters>> completion) {
  while (!stop_) {
    pollfd entry{socket_, POLLIN, 0};
    int ready = ::poll(&entry, 1, 100);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // A stalled client must not hold the only listener thread for long.
    timeval timeout{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Parameters parameters;
    bool done = Answer(client, state, parameters);
    ::close(client);
    if (done) {
      completion->TrySetResult(std::move(parameters));
      return;
    }
  }
}

bool LoopbackRedirectListener::Answer(int client, const std::string& state, Parameters& parameters) {
  std::string request;
  char buffer[2048];
  while (request.find("\r\n") == std::string::npos && request.size() < MaxRequestBytes) {
    auto count = ::recv(client, buffer, sizeof buffer, 0);
    if (count <= 0) return false;
    request.append(buffer, static_cast<std::size_t>(count));
  }
  std::string_view line(request);
  line = line.substr(0, line.find("\r\n"));
  auto firstSpace = line.find(' ');
  auto secondSpace = line.find(' ', firstSpace + 1);
  if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
      line.substr(0, firstSpace) != "GET") {
    Respond(client, 400, "Bad Request", "");
    return false;
  }
  std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  auto question = target.find('?');
  std::string_view path = target.substr(0, question);
  if (path != path_) {
    Respond(client, 404, "Not Found", "");
    return false;
  }
  auto query =
      ParseQuery(question == std::string_view::npos ? std::string_view() : target.substr(question + 1));
  auto stateIt = query.find("state");
  if (stateIt == query.end() || stateIt->second != state ||
      (!query.contains("code") && !query.contains("error"))) {
    Respond(client, 400, "Bad Request",
            "<html><body><p>This sign-in answer doesn't belong to this app.</p></body></html>");
    return false;
  }
  if (query.contains("error"))
    Respond(client, 200, "OK",
            "<html><body><p>Sign-in didn't complete. You can close this window and return to the "
            "app.</p></body></html>");
  else
    Respond(client, 200, "OK",
            "<html><body><p>You're signed in. You can close this window and return to the "
            "app.</p></body></html>");
  parameters = std::move(query);
  return true;
}

}  // namespace host
