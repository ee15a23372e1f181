/*
 * Serves scripted replies over HTTP or HTTPS on a free loopback port and records each request it
 * handles. Catch-all routes pass five methods to Impl::Serve, which looks for an exact route, then
 * for the longest matching prefix, and falls back to 404. Routes and records share a mutex, so a
 * test can add or replace routes while the server runs. Stop ends the listening thread and must
 * come before anything the handlers use is destroyed.
 */
#include "FakeServer.h"

#include "TestCertificate.h"

#include <httplib.h>
#include <strings.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

namespace test_support {

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  // Header names compare without regard to case, and the first match wins when a name is repeated.
  for (const auto& [key, value] : Headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return std::nullopt;
}

struct FakeServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  std::map<std::pair<std::string, std::string>, Handler> prefixes;
  std::vector<RecordedRequest> requests;
  std::filesystem::path directory;

  void Serve(const httplib::Request& req, httplib::Response& res) {
    // The query is cut from the raw target, so it stays percent-encoded as sent: "/a?x=%20"
    // records "x=%20".
    auto question = req.target.find('?');
    RecordedRequest recorded{req.method,
                             req.path,
                             question == std::string::npos ? "" : req.target.substr(question + 1),
                             {},
                             req.body};
    for (const auto& [key, value] : req.headers) recorded.Headers.emplace_back(key, value);
    // The handler is copied so that it runs after the lock is released. It may then call On or
    // Requests, and a slow one does not hold up other requests.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      // Recorded before the lookup, so requests that end in 404 are kept as well.
      requests.push_back(recorded);
      auto it = routes.find({req.method, req.path});
      if (it != routes.end()) {
        handler = it->second;
      } else {
        // With prefixes "/data/" (6) and "/data/relay/" (12), the path "/data/relay/call" goes to
        // the second, whatever the order of registration. Starting at 0 with >= lets an empty
        // prefix match as a last resort.
        size_t longest = 0;
        for (const auto& [key, candidate] : prefixes)
          if (key.first == req.method && req.path.rfind(key.second, 0) == 0 && key.second.size() >= longest) {
            longest = key.second.size();
            handler = candidate;
          }
      }
    }
    if (!handler) {
      res.status = 404;
      return;
    }
    Reply reply = handler(recorded);
    if (reply.Delay.count() > 0) std::this_thread::sleep_for(reply.Delay);
    res.status = reply.Status;
    for (const auto& [key, value] : reply.Headers) res.set_header(key, value);
    // The provider is called repeatedly, sending one piece each time, until pieces returns false
    // and done() closes the chunked body. A failed write returns false, which ends the stream.
    if (reply.Pieces) {
      res.set_chunked_content_provider(
          reply.ContentType.empty() ? "text/plain" : reply.ContentType,
          [pieces = std::move(reply.Pieces)](std::size_t, httplib::DataSink& sink) {
            std::string piece;
            if (!pieces(piece)) {
              sink.done();
              return true;
            }
            return sink.write(piece.data(), piece.size());
          });
    } else if (!reply.ContentType.empty()) {
      res.set_content(reply.Body, reply.ContentType.c_str());
    } else if (!reply.Body.empty()) {
      // The server would call a body without a type "text/plain": a blank type is the closest to none.
      res.set_header("Content-Type", "");
      res.body = reply.Body;
    }
  }
};

FakeServer::FakeServer(bool https) : impl_(std::make_unique<Impl>()), https_(https) {
  if (https) {
    // Only HTTPS sets the directory; the destructor takes an empty path to mean there is nothing
    // to remove.
    impl_->directory =
        std::filesystem::temp_directory_path() / ("fake-server-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(impl_->directory);
    MakeCertificate(impl_->directory);
    caFile_ = (impl_->directory / "cert.pem").string();
    impl_->server =
        std::make_unique<httplib::SSLServer>(caFile_.c_str(), (impl_->directory / "key.pem").c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  auto serve = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
    impl->Serve(req, res);
  };
  for (const char* method : {"GET", "POST", "PUT", "DELETE", "PATCH"}) {
    std::string m = method;
    if (m == "GET") impl_->server->Get(".*", serve);
    if (m == "POST") impl_->server->Post(".*", serve);
    if (m == "PUT") impl_->server->Put(".*", serve);
    if (m == "DELETE") impl_->server->Delete(".*", serve);
    if (m == "PATCH") impl_->server->Patch(".*", serve);
  }
  // Every kept-alive connection holds one server thread: leave room for many concurrent clients.
  impl_->server->new_task_queue = [] { return new httplib::ThreadPool(64); };
  // The high limit keeps the server from closing a connection after a handful of requests, so
  // clients can reuse it throughout a test.
  impl_->server->set_keep_alive_max_count(100000);
  impl_->server->set_tcp_nodelay(true);
  // The port is known before the thread starts, and the constructor returns once the server is
  // running.
  port_ = impl_->server->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("The fake server could not bind to 127.0.0.1.");
  impl_->thread = std::thread([server = impl_->server.get()] { server->listen_after_bind(); });
  while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeServer::~FakeServer() {
  Stop();
  if (!impl_->directory.empty()) std::filesystem::remove_all(impl_->directory);
}

void FakeServer::Stop() {
  // Makes a second call harmless: a derived class stops the server in its own destructor, and the
  // base destructor then calls Stop again.
  if (!impl_->thread.joinable()) return;
  impl_->server->stop();
  impl_->thread.join();
}

std::string FakeServer::BaseAddress() const {
  return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

// Registering the same method and path again replaces the earlier handler.
void FakeServer::On(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{method, path}] = std::move(handler);
}

void FakeServer::On(const std::string& method, const std::string& path, Reply reply) {
  On(method, path, [reply](const RecordedRequest&) { return reply; });
}

void FakeServer::OnPrefix(const std::string& method, const std::string& prefix, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->prefixes[{method, prefix}] = std::move(handler);
}

// Returns a copy, so the caller can read it while further requests arrive.
std::vector<RecordedRequest> FakeServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

}  // namespace test_support
