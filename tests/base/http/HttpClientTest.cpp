#include "base/http/HttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "base/Environment.h"
#include "base/ThreadPool.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/Uri.h"
#include "support/FakeServer.h"

namespace base::http {
namespace {

using namespace std::chrono_literals;
using test_support::FakeServer;
using test_support::Reply;

TEST(Uri, ResolvesAndNamesAuthorities) {
  struct Case {
    std::optional<std::string> base;
    std::string reference;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"https://host/data/", "relay/call", "https://host/data/relay/call"},
      {"https://host/data", "relay/call", "https://host/relay/call"},
      {"https://host:8443/a/b/", "/install.json", "https://host:8443/install.json"},
      {"https://host:443/", "x?y=1", "https://host/x?y=1"},
      {std::nullopt, "http://127.0.0.1:1/relay/call", "http://127.0.0.1:1/relay/call"},
      {std::nullopt, "relay/call", std::nullopt},
      {"ftp://host/", "x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveUri(c.base, c.reference), c.expected) << c.reference;
  EXPECT_EQ(Uri::TryParse("http://127.0.0.1:1/")->Authority(), "127.0.0.1:1");
  EXPECT_EQ(Uri::TryParse("https://example.com:443/x")->Authority(), "example.com");
  EXPECT_EQ(Uri::TryParse("https://[::1]:8080/")->Authority(), "[::1]:8080");
  EXPECT_FALSE(Uri::TryParse("https://host:99999/"));
}

TEST(HttpClient, PostsThroughTheBaseAddressAndReadsTheWholeResponse) {
  FakeServer server;
  server.On("POST", "/data/relay/call",
            Reply{200, R"({"value":1})", "application/json", {{"Tirsane-Relay-Version", "1.2"}}});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress() + "data/");
  client.DefaultRequestHeaders().emplace_back("X-Test", "yes");
  HttpResponseMessage response =
      client.PostAsync("relay/call", R"({"module":"m"})", "application/json").Result();
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(response.Content, R"({"value":1})");
  EXPECT_EQ(response.Header("tirsane-relay-version"), "1.2");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Body, R"({"module":"m"})");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(requests[0].Header("X-Test"), "yes");

  EXPECT_EQ(client.GetAsync("missing").Result().StatusCode, 404);
}

TEST(HttpClient, TimeOutIsToldApartFromTheCallersCancellation) {
  FakeServer server;
  server.On("GET", "/slow", Reply{200, "late", "text/plain", {}, 700ms});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  client.SetTimeout(150ms);
  try {
    client.GetAsync("slow").Result();
    FAIL();
  } catch (const TaskCanceledException& e) {
    EXPECT_EQ(e.Message(),
              "The request was canceled due to the configured HttpClient.Timeout of 0.15 seconds elapsing.");
    EXPECT_NE(e.InnerException(), nullptr);
    EXPECT_THROW(std::rethrow_exception(e.InnerException()), TimeoutException);
  }

  client.SetTimeout(HttpClient::InfiniteTimeout);
  CancellationTokenSource cts;
  Task<HttpResponseMessage> call = client.GetAsync("slow", cts.Token());
  std::this_thread::sleep_for(50ms);
  auto started = std::chrono::steady_clock::now();
  cts.Cancel();
  try {
    call.Result();
    FAIL();
  } catch (const TaskCanceledException& e) {
    EXPECT_TRUE(e.Token() == cts.Token());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

TEST(HttpClient, AShortTimeOutFiresWhileALongerOneIsPending) {
  FakeServer server;
  server.On("GET", "/slow", Reply{200, "late", "text/plain", {}, 2s});
  HttpClient patient;
  patient.SetBaseAddress(server.BaseAddress());
  patient.SetTimeout(5s);
  HttpClient hasty;
  hasty.SetBaseAddress(server.BaseAddress());
  hasty.SetTimeout(150ms);

  Task<HttpResponseMessage> waiting = patient.GetAsync("slow");
  auto started = std::chrono::steady_clock::now();
  EXPECT_THROW(hasty.GetAsync("slow").Result(), TaskCanceledException);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  EXPECT_EQ(waiting.Result().Content, "late");
  // Deadlines of finished requests are gone: a later short one still fires on time.
  started = std::chrono::steady_clock::now();
  EXPECT_THROW(hasty.GetAsync("slow").Result(), TaskCanceledException);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

// Time-outs are kept apart by the thread that started them: a short one started on one thread still
// fires on time while longer ones started on others are pending, and each on its own time.
TEST(HttpClient, TimeOutsStartedOnDifferentThreadsEachFireOnTime) {
  FakeServer server;
  server.On("GET", "/slow", Reply{200, "late", "text/plain", {}, 3s});
  HttpClient patient;
  patient.SetBaseAddress(server.BaseAddress());
  patient.SetTimeout(5s);
  std::vector<Task<HttpResponseMessage>> waiting(3);
  for (auto& task : waiting) std::thread([&] { task = patient.GetAsync("slow"); }).join();

  std::vector<std::chrono::milliseconds> timeouts{400ms, 150ms};
  std::vector<std::chrono::steady_clock::duration> took(timeouts.size());
  std::vector<std::thread> hasty;
  for (std::size_t i = 0; i < timeouts.size(); ++i)
    hasty.emplace_back([&, i] {
      HttpClient client;
      client.SetBaseAddress(server.BaseAddress());
      client.SetTimeout(timeouts[i]);
      auto started = std::chrono::steady_clock::now();
      EXPECT_THROW(client.GetAsync("slow").Result(), TaskCanceledException);
      took[i] = std::chrono::steady_clock::now() - started;
    });
  for (auto& thread : hasty) thread.join();
  // Each fires once its own time has passed and long before the answer would end the wait (3 s): far
  // enough from both that a loaded machine keeps to it.
  for (std::size_t i = 0; i < timeouts.size(); ++i) {
    EXPECT_GE(took[i], timeouts[i]) << i;
    EXPECT_LT(took[i], timeouts[i] + 1500ms) << i;
  }
  for (auto& task : waiting) EXPECT_EQ(task.Result().Content, "late");
}

TEST(HttpClient, ARequestCarriesNothingFromTheOneBeforeIt) {
  FakeServer server;
  for (const char* method : {"PUT", "HEAD", "POST", "GET"})
    server.On(method, "/a", Reply{200, std::string("answer to ") + method, "text/plain"});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  auto request = [](std::string method, std::string content) {
    HttpRequestMessage r;
    r.Method = std::move(method);
    r.RequestUri = "a";
    r.Content = std::move(content);
    if (!r.Content.empty()) r.ContentType = "text/plain";
    return r;
  };
  auto put = request("PUT", "first");
  put.Headers.emplace_back("X-Once", "1");
  EXPECT_EQ(client.SendAsync(put).Result().Content, "answer to PUT");
  EXPECT_EQ(client.SendAsync(request("HEAD", "")).Result().Content, "");
  EXPECT_EQ(client.SendAsync(request("POST", "second")).Result().Content, "answer to POST");
  EXPECT_EQ(client.SendAsync(request("GET", "")).Result().Content, "answer to GET");

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  const char* methods[] = {"PUT", "HEAD", "POST", "GET"};
  const char* bodies[] = {"first", "", "second", ""};
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].Method, methods[i]);
    EXPECT_EQ(requests[i].Body, bodies[i]) << methods[i];
    if (i > 0) {
      EXPECT_EQ(requests[i].Header("X-Once"), std::nullopt) << methods[i];
    }
  }
  EXPECT_EQ(requests[3].Header("Content-Type"), std::nullopt);
}

// The kind of a request that got no answer.
HttpRequestError RequestErrorOf(const Task<HttpResponseMessage>& sending) {
  try {
    sending.Result();
  } catch (const HttpRequestException& e) {
    return e.RequestError();
  }
  ADD_FAILURE() << "answered";
  return HttpRequestError::Unknown;
}

TEST(HttpClient, NetworkFailuresAreRequestExceptions) {
  HttpClient client;
  client.SetTimeout(5s);
  EXPECT_EQ(RequestErrorOf(client.GetAsync("http://127.0.0.1:1/")), HttpRequestError::ConnectionError);
  EXPECT_THROW(client.GetAsync("relative/without/base").Result(), InvalidOperationException);
  EXPECT_THROW(client.SetBaseAddress("not an address"), ArgumentException);
  EXPECT_THROW(client.SetTimeout(0ms), ArgumentOutOfRangeException);
}

// The proxy named by the environment for one test, and no exceptions to it but the program's own.
class ProxyInEnvironment {
 public:
  explicit ProxyInEnvironment(const std::string& proxy) {
    for (const char* name : Names) saved_.emplace_back(name, Environment::GetEnvironmentVariable(name));
    Environment::SetEnvironmentVariable("http_proxy", proxy);
    Environment::SetEnvironmentVariable("HTTP_PROXY", proxy);
    Environment::SetEnvironmentVariable("no_proxy", std::nullopt);
    Environment::SetEnvironmentVariable("NO_PROXY", std::nullopt);
  }
  ~ProxyInEnvironment() {
    for (const auto& [name, value] : saved_) Environment::SetEnvironmentVariable(name, value);
  }

 private:
  static constexpr const char* Names[] = {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A request to this machine, where a key may travel in clear, never reaches a proxy the environment
// names, whichever loopback address it is written with; a request elsewhere goes through it.
TEST(HttpClient, NoRequestToThisMachineGoesThroughAProxy) {
  FakeServer proxy;
  const std::string port = std::to_string(proxy.Port());
  struct Case {
    std::string address;
    bool throughProxy;
  };
  const Case cases[] = {
      {"http://127.0.0.2:" + port + "/v1/models", false},
      {"http://127.1.2.3:" + port + "/v1/chat/completions", false},
      {"http://127.255.255.254:" + port + "/", false},
      {"http://127.0.0.1:1/v1/models", false},
      {"http://localhost:1/v1/models", false},
      {"http://[::1]:1/v1/models", false},
      {"http://LocalHost:1/", false},
      {"http://192.0.2.1:9/v1/models", true},
  };
  ProxyInEnvironment environment(proxy.BaseAddress());
  HttpClient client;
  client.SetTimeout(5s);
  client.DefaultRequestHeaders().emplace_back("Authorization", "Bearer sk-test");
  std::size_t expected = 0;
  for (const Case& c : cases) {
    try {
      client.GetAsync(c.address).Result();
    } catch (const HttpRequestException&) {
      // Nothing listens at most of these addresses; only where the request went matters.
    }
    expected += c.throughProxy ? 1 : 0;
    EXPECT_EQ(proxy.Requests().size(), expected) << c.address;
  }
}

TEST(HttpClient, VerifiesTlsAgainstTheTrustedCertificates) {
  FakeServer server(/*https=*/true);
  server.On("GET", "/install.json", Reply{200, R"({"name":"x"})"});

  HttpClient trusting(std::make_shared<CurlHttpHandler>(CurlHttpHandler::Options{server.CaFile()}));
  EXPECT_EQ(trusting.GetAsync(server.BaseAddress() + "install.json").Result().Content, R"({"name":"x"})");

  // The system's trust store does not know the test certificate: the request must fail.
  HttpClient strict;
  EXPECT_EQ(RequestErrorOf(strict.GetAsync(server.BaseAddress() + "install.json")),
            HttpRequestError::SecureConnectionError);
}

TEST(HttpClient, ManyConcurrentRequestsReuseTheHandler) {
  FakeServer server;
  server.On("GET", "/ping", Reply{200, "pong", "text/plain"});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  std::vector<Task<HttpResponseMessage>> calls;
  for (int i = 0; i < 50; ++i) calls.push_back(client.GetAsync("ping"));
  for (auto& call : calls) EXPECT_EQ(call.Result().Content, "pong");
  // Sequential calls on a kept-alive connection answer quickly.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(client.GetAsync("ping").Result().StatusCode, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// Callers on many threads at once: their requests are sent by whichever thread holds the connection
// machinery at the time, and every caller still gets the answer to its own request.
TEST(HttpClient, CallersOnManyThreadsEachGetTheirOwnAnswer) {
  FakeServer server;
  server.On("POST", "/echo", [](const test_support::RecordedRequest& request) {
    return Reply{200, request.Body, "text/plain"};
  });
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  std::atomic<int> mismatches = 0;
  std::vector<std::thread> callers;
  for (int t = 0; t < 8; ++t)
    callers.emplace_back([&, t] {
      for (int i = 0; i < 40; ++i) {
        std::string body = std::to_string(t) + "/" + std::to_string(i);
        if (client.PostAsync("echo", body, "text/plain").Result().Content != body) ++mismatches;
      }
    });
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(server.Requests().size(), 8u * 40u);
}

// A finished request's continuation may run on the thread that was waiting on the sockets; blocking
// there on another request of the same client must not stall it, neither one at a time nor with others
// in flight (another thread takes over the waiting).
TEST(HttpClient, AContinuationMayWaitOnAnotherRequestOfTheSameClient) {
  FakeServer server;
  server.On("GET", "/a", Reply{200, "a", "text/plain"});
  server.On("GET", "/b", Reply{200, "b", "text/plain"});
  server.On("GET", "/slow", Reply{200, "slow", "text/plain", {}, 300ms});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  auto chained = [&client]() -> Task<std::string> {
    HttpResponseMessage first = co_await client.GetAsync("a");
    HttpResponseMessage second = client.GetAsync("b").Result();
    co_return first.Content + second.Content;
  };
  EXPECT_EQ(chained().Result(), "ab");
  Task<HttpResponseMessage> slow = client.GetAsync("slow");
  std::vector<Task<std::string>> calls;
  for (int i = 0; i < 8; ++i) calls.push_back(chained());
  for (auto& call : calls) EXPECT_EQ(call.Result(), "ab");
  EXPECT_EQ(slow.Result().Content, "slow");
}

// A caller that blocks on its request reads the answer itself, so the request's continuations run on
// the caller's thread. Whatever ends that wait another way ends it at once: the task it waits on
// finishing first (the handler's threads then read the answer), or the handler going away.
TEST(HttpClient, ABlockedCallerReadsItsOwnAnswer) {
  FakeServer server;
  server.On("GET", "/ping", Reply{200, "pong", "text/plain"});
  server.On("GET", "/soon", Reply{200, "soon", "text/plain", {}, 100ms});
  server.On("GET", "/slow", Reply{200, "late", "text/plain", {}, 2s});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  EXPECT_EQ(client.GetAsync("ping").Result().Content, "pong");
  auto resumedOn = [&client]() -> Task<std::thread::id> {
    co_await client.GetAsync("soon");
    co_return std::this_thread::get_id();
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(resumedOn().Result(), std::this_thread::get_id());

  Task<HttpResponseMessage> slow = client.GetAsync("slow");
  auto started = std::chrono::steady_clock::now();
  Delay(50ms).Wait();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  EXPECT_EQ(slow.Result().Content, "late");
  EXPECT_EQ(client.GetAsync("ping").Result().Content, "pong");

  Task<HttpResponseMessage> orphan;
  std::thread closer;
  {
    auto handler = std::make_shared<CurlHttpHandler>();
    HttpRequestMessage request;
    request.RequestUri = server.BaseAddress() + "slow";
    orphan = handler->SendAsync(std::move(request), {});
    closer = std::thread([handler = std::move(handler)]() mutable {
      std::this_thread::sleep_for(150ms);
      handler.reset();
    });
  }
  // Time for the connection to open, so the wait below reads it.
  std::this_thread::sleep_for(50ms);
  started = std::chrono::steady_clock::now();
  EXPECT_THROW(orphan.Result(), ObjectDisposedException);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  closer.join();
}

// Each group of lanes borrows one pool thread to wait on its sockets while anything is in flight there.
// With requests in flight on every lane, at least half of the pool must still run other work at once.
TEST(HttpClient, RequestsOnEveryLaneLeaveThePoolMostOfItsThreads) {
  FakeServer server;
  server.On("GET", "/slow", Reply{200, "slow", "text/plain", {}, 800ms});
  HttpClient client;
  client.SetBaseAddress(server.BaseAddress());
  std::vector<Task<HttpResponseMessage>> calls;
  for (int i = 0; i < 64; ++i) calls.push_back(client.GetAsync("slow"));
  // Time for the waiting threads to take their places.
  std::this_thread::sleep_for(100ms);
  const int wanted = ThreadPool::StartNowLimit() / 2;
  std::atomic<int> started = 0, finished = 0;
  auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < wanted; ++i)
    ThreadPool::QueueUserWorkItem([&] {
      ++started;
      // Holds its thread until all of them run side by side (or long after the requests ended).
      while (started < wanted && std::chrono::steady_clock::now() - begin < 3s)
        std::this_thread::sleep_for(1ms);
      ++finished;
    });
  while (finished < wanted) std::this_thread::sleep_for(1ms);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
  for (auto& call : calls) EXPECT_EQ(call.Result().Content, "slow");
}

// Answers every GET on 127.0.0.1 once `delay` has passed since it came, or never; one thread, however
// many connections wait, each closed once answered.
class LateServer {
 public:
  explicit LateServer(std::optional<std::chrono::milliseconds> delay) : delay_(delay) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 1024) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no loopback socket");
    port_ = ntohs(address.sin_port);
    ::pipe2(stop_, O_CLOEXEC);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LateServer() {
    [[maybe_unused]] auto written = ::write(stop_[1], "x", 1);
    thread_.join();
    for (int fd : {listener_, stop_[0], stop_[1]}) ::close(fd);
  }
  LateServer(const LateServer&) = delete;
  LateServer& operator=(const LateServer&) = delete;

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/late"; }

 private:
  struct Connection {
    std::string request;
    std::chrono::steady_clock::time_point due;
  };

  void Serve() {
    std::map<int, Connection> connections;
    for (;;) {
      std::vector<pollfd> fds{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
      auto next = std::chrono::steady_clock::time_point::max();
      for (auto& [fd, c] : connections) {
        fds.push_back({fd, POLLIN, 0});
        if (delay_ && c.request.find("\r\n\r\n") != std::string::npos) next = std::min(next, c.due);
      }
      const auto now = std::chrono::steady_clock::now();
      const int wait =
          next == std::chrono::steady_clock::time_point::max()
              ? -1
              : static_cast<int>(std::max<std::int64_t>(
                    0, std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1));
      ::poll(fds.data(), fds.size(), wait);
      if (fds[0].revents) break;
      if (fds[1].revents & POLLIN)
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
          connections[fd] = Connection{{}, std::chrono::steady_clock::now() + delay_.value_or(0ms)};
      for (std::size_t i = 2; i < fds.size(); ++i) {
        if (!fds[i].revents) continue;
        char buffer[4096];
        const auto count = ::read(fds[i].fd, buffer, sizeof buffer);
        if (count > 0) {
          connections[fds[i].fd].request.append(buffer, static_cast<std::size_t>(count));
        } else {
          ::close(fds[i].fd);
          connections.erase(fds[i].fd);
        }
      }
      for (auto it = connections.begin(); it != connections.end();) {
        const bool whole = it->second.request.find("\r\n\r\n") != std::string::npos;
        if (delay_ && whole && it->second.due <= std::chrono::steady_clock::now()) {
          const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate";
          [[maybe_unused]] auto written = ::write(it->first, answer.data(), answer.size());
          ::close(it->first);
          it = connections.erase(it);
        } else {
          ++it;
        }
      }
    }
    for (auto& [fd, c] : connections) ::close(fd);
  }

  std::optional<std::chrono::milliseconds> delay_;
  int listener_ = -1;
  int port_ = 0;
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

// Three times as many pool items as the pool may run at once, each blocked on its own request: the
// lanes that read the answers and the time-outs that end the requests must still find a thread, so every
// item ends, with its answer or with its time-out.
TEST(HttpClient, PoolWorkBlockedOnRequestsPastThePoolsCeilingStillEnds) {
  const int items = 3 * ThreadPool::MaxThreadCount();
  struct Round {
    const char* name;
    std::optional<std::chrono::milliseconds> delay;
    std::chrono::milliseconds timeout;
    int answered;
  };
  const Round rounds[] = {{"answers late", 300ms, 5s, items}, {"never answers", std::nullopt, 400ms, 0}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    LateServer server(round.delay);
    auto client = std::make_shared<HttpClient>();
    client->SetTimeout(round.timeout);
    auto answered = std::make_shared<std::atomic<int>>(0);
    auto timedOut = std::make_shared<std::atomic<int>>(0);
    auto failed = std::make_shared<std::atomic<int>>(0);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < items; ++i)
      ThreadPool::QueueUserWorkItem([client, answered, timedOut, failed, address = server.Address()] {
        try {
          if (client->GetAsync(address).Result().Content == "late")
            ++*answered;
          else
            ++*failed;
        } catch (const TaskCanceledException&) {
          ++*timedOut;
        } catch (...) {
          ++*failed;
        }
      });
    const auto ended = [&] { return *answered + *timedOut + *failed; };
    while (ended() < items && std::chrono::steady_clock::now() - started < 15s)
      std::this_thread::sleep_for(10ms);
    if (ended() < items) {
      // The pool is stuck for good: nothing after this test could run.
      ADD_FAILURE() << ended() << " of " << items << " items ended in 15 s (" << *answered << " answered, "
                    << *timedOut << " timed out)";
      std::fflush(stdout);
      std::_Exit(1);
    }
    EXPECT_EQ(*answered, round.answered);
    EXPECT_EQ(*timedOut, items - round.answered);
    EXPECT_EQ(*failed, 0);
  }
}

TEST(HttpClient, RequestsInFlightFailWhenTheHandlerGoesAway) {
  FakeServer server;
  server.On("GET", "/slow", Reply{200, "slow", "text/plain", {}, 4s});
  Task<HttpResponseMessage> pending;
  auto start = std::chrono::steady_clock::now();
  {
    CurlHttpHandler handler;
    HttpRequestMessage request;
    request.RequestUri = server.BaseAddress() + "slow";
    pending = handler.SendAsync(std::move(request), {});
  }
  EXPECT_THROW(pending.Result(), ObjectDisposedException);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// Each lane holds an epoll set, a timer and curl's own wake-up pair: a handler keeps none of them until
// it is first asked for something, and then answers as ever.
TEST(CurlHttpHandler, OpensItsLanesOnItsFirstRequest) {
  auto openDescriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
  };
  FakeServer server;
  server.On("GET", "/ping", Reply{200, "pong", "text/plain", {}});
  const auto before = openDescriptors();
  std::vector<std::shared_ptr<CurlHttpHandler>> idle;
  for (int i = 0; i < 8; ++i) idle.push_back(std::make_shared<CurlHttpHandler>());
  // Other tests' pool threads may open or close a few meanwhile; eight handlers with open lanes hold
  // hundreds.
  EXPECT_LT(openDescriptors() - before, 16);

  HttpClient client(idle.front());
  client.SetBaseAddress(server.BaseAddress());
  HttpResponseMessage response = client.GetAsync("ping").Result();
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(response.Content, "pong");
  EXPECT_GT(openDescriptors() - before, 16);
}

// While the library is held (a window being made), requests wait and go out when the hold goes, by
// Release or with the hold itself; one cancelled meanwhile is cancelled, one whose handler went away
// fails as a request in flight does, and none of them reaches the server before the release.
TEST(CurlHttpHandler, RequestsMadeWhileTheLibraryIsHeldGoOutWhenItIsReleased) {
  FakeServer server;
  server.On("GET", "/ping", Reply{200, "pong", "text/plain", {}});
  auto get = [&] {
    HttpRequestMessage request;
    request.RequestUri = server.BaseAddress() + "ping";
    return request;
  };
  for (bool byRelease : {true, false}) {
    SCOPED_TRACE(byRelease ? "released" : "hold gone");
    const std::size_t before = server.Requests().size();
    auto handler = std::make_shared<CurlHttpHandler>();
    Task<HttpResponseMessage> held, cancelled, orphaned;
    CancellationTokenSource cancel;
    {
      CurlHttpHandler::PreloadHold hold;
      held = handler->SendAsync(get(), {});
      cancelled = handler->SendAsync(get(), cancel.Token());
      {
        CurlHttpHandler gone;
        orphaned = gone.SendAsync(get(), {});
      }
      cancel.Cancel();
      std::this_thread::sleep_for(50ms);
      EXPECT_FALSE(held.IsCompleted());
      EXPECT_EQ(server.Requests().size(), before);
      if (byRelease) hold.Release();
    }
    EXPECT_EQ(held.Result().Content, "pong");
    EXPECT_THROW(cancelled.Result(), OperationCanceledException);
    EXPECT_THROW(orphaned.Result(), ObjectDisposedException);
    EXPECT_EQ(server.Requests().size(), before + 1);
    // Past the hold, requests go out at once as ever.
    EXPECT_EQ(handler->SendAsync(get(), {}).Result().StatusCode, 200);
  }
}

}  // namespace
}  // namespace base::http
