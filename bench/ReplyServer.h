#pragma once

#include <string>
#include <thread>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 that answers every request with one fixed reply and keeps every
// connection alive. A few threads each wait on their own connections with epoll, so a thousand idle
// kept-alive connections cost nothing and the server is never what a client benchmark measures (a
// thread-per-connection server runs out of threads once the callers outnumber them).
class ReplyServer {
 public:
  ReplyServer(std::string body, int threads);
  ~ReplyServer();
  ReplyServer(const ReplyServer&) = delete;
  ReplyServer& operator=(const ReplyServer&) = delete;

  // "http://127.0.0.1:<port>/".
  std::string BaseAddress() const;

 private:
  void Serve(int epoll);

  std::string reply_;
  int listener_ = -1;
  int stop_ = -1;
  int port_ = 0;
  std::vector<int> epolls_;
  std::vector<std::thread> threads_;
};
