/*
 * Two prefix routes feed one Serve, which turns the request into an Ask, copies the test's
 * settings and builds the reply from those copies. The setters and the copying share one mutex, so
 * a test may change the settings while requests run. The request count is atomic and stays outside
 * that lock.
 */
#include "FakeTileServer.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace test_support {

FakeTileServer::FakeTileServer() {
  OnPrefix("GET", "/tiles/", [this](const RecordedRequest& request) { return Serve(request, false); });
  OnPrefix("GET", "/export/exportImage",
           [this](const RecordedRequest& request) { return Serve(request, true); });
}

FakeTileServer::~FakeTileServer() {
  // The route handlers use this object's members, which are destroyed before the base destructor
  // runs, so the server threads must be joined here.
  Stop();
}

void FakeTileServer::SetPainter(Painter painter) {
  std::lock_guard lock(mutex_);
  painter_ = std::move(painter);
}

void FakeTileServer::SetAnswer(Answer answer) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
}

void FakeTileServer::SetContentType(std::string contentType) {
  std::lock_guard lock(mutex_);
  contentType_ = std::move(contentType);
}

void FakeTileServer::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

Reply FakeTileServer::Serve(const RecordedRequest& request, bool exportForm) {
  ++tileRequests_;
  Ask ask;
  ask.Export = exportForm;
  if (exportForm) {
    ask.Query = request.Query;
    // Nine is the length of "&attempt=": the query "bbox=1&attempt=2" gives 2, and one without it
    // leaves 0.
    if (auto at = request.Query.find("&attempt="); at != std::string::npos)
      ask.Attempt = std::atoi(request.Query.c_str() + at + 9);
  } else {
    std::vector<int> numbers;
    // The row comes before the column: "/tiles/5/10/7" gives Z 5, Y 10, X 7. Any other count of
    // parts leaves all three at -1.
    std::istringstream parts(request.Path.substr(std::string("/tiles/").size()));
    for (std::string part; std::getline(parts, part, '/');) numbers.push_back(std::atoi(part.c_str()));
    if (numbers.size() == 3) {
      ask.Z = numbers[0];
      ask.Y = numbers[1];
      ask.X = numbers[2];
    }
  }
  Painter painter;
  Answer answer;
  Reply reply;
  {
    // The painter is called after this lock ends, so it may use the setters without a deadlock.
    std::lock_guard lock(mutex_);
    painter = painter_;
    answer = answer_;
    reply.ContentType = contentType_;
    reply.Delay = delay_;
  }
  switch (answer) {
    case Answer::Image:
      reply.Body = painter ? painter(ask) : "tile";
      break;
    case Answer::NoContent:
      reply.Status = 204;
      reply.ContentType.clear();
      break;
    case Answer::NotFound:
      reply.Status = 404;
      reply.ContentType.clear();
      break;
    case Answer::ServerError:
      reply.Status = 500;
      reply.Body = "down";
      reply.ContentType = "text/plain";
      break;
    case Answer::HtmlPage:
      reply.Body = "<html><body>" + std::string(300, 'x') + "</body></html>";
      reply.ContentType = "text/html";
      break;
    case Answer::EmptyBody:
      break;
  }
  return reply;
}

}  // namespace test_support
