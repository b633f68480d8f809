#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zt {

namespace {

// Binds a TCP socket on 127.0.0.1 to a free port; returns the socket and sets port.
int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    throw std::runtime_error("bind failed");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    Request r;
    r.method = req.method;
    r.target = req.target;
    r.path = req.path;
    r.params.insert(req.params.begin(), req.params.end());
    r.headers.insert(req.headers.begin(), req.headers.end());
    std::lock_guard lock(mutex_);
    inProgress_[&req] = requests_.size();
    requests_.push_back(std::move(r));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // The body is read after routing starts: take it once the handler ran, before the answer goes.
  server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    std::lock_guard lock(mutex_);
    auto found = inProgress_.find(&req);
    if (found == inProgress_.end()) return;
    requests_[found->second].body = req.body;
    inProgress_.erase(found);
  });
  // Every path is looked up in routes_ under the lock, so tests may add routes while it serves.
  auto route = [this](const httplib::Request& req, httplib::Response& res) {
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      auto found = routes_.find(req.path);
      if (found != routes_.end()) handler = found->second;
    }
    if (handler) {
      handler(req, res);
    } else {
      res.status = 404;
    }
  };
  server_.Get(".*", route);
  server_.Post(".*", route);
  // One request per connection, so that stopping never waits for an idle kept-alive one.
  server_.set_keep_alive_max_count(1);
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // One request served before the test's own, and forgotten. The cpp-httplib library is built
  // without ThreadSanitizer, which does not see the guard of a static the server builds on its
  // first request: two first requests served at once are reported as a race.
  httplib::Client(url("")).Get("/");
  std::lock_guard lock(mutex_);
  requests_.clear();
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(stallMutex_);
    stopping_ = true;
  }
  stallWake_.notify_all();
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, std::string contentType,
                           int status) {
  handle(path, [body = std::move(body), contentType = std::move(contentType), status](
                   const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, contentType.c_str());
  });
}

void LoopbackServer::serveFile(const std::string& path, const std::filesystem::path& file,
                               std::string contentType) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream bytes;
  bytes << in.rdbuf();
  serve(path, bytes.str(), std::move(contentType));
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_.emplace(path, std::move(handler));
}

void LoopbackServer::redirect(const std::string& path, const std::string& to) {
  std::string target = to.rfind("http", 0) == 0 ? to : url(to);
  handle(path, [target](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(target, 302);
  });
}

void LoopbackServer::stall(const std::string& path) {
  handle(path, [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(stallMutex_);
    stallWake_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
    res.set_content("late", "text/plain");
  });
}

void LoopbackServer::cutShort(const std::string& path, std::string body, std::size_t declared) {
  handle(path, [body = std::move(body), declared](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(declared, "text/plain",
                             [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset >= body.size())
                                 return false;  // closes the connection early
                               sink.write(body.data() + offset, body.size() - offset);
                               return true;
                             });
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t LoopbackServer::requestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& r : requests_)
    if (r.path == path) ++n;
  return n;
}

RawReplyServer::RawReplyServer(std::string reply) {
  listenFd_ = bindLoopback(port_);
  ::listen(listenFd_, 16);
  thread_ = std::thread([this, reply = std::move(reply)] {
    while (!stop_) {
      pollfd p{listenFd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      // Read what the client sent (briefly), answer, close.
      char buf[4096];
      pollfd c{fd, POLLIN, 0};
      ssize_t got = ::poll(&c, 1, 1000) > 0 ? ::recv(fd, buf, sizeof buf, 0) : 0;
      if (got > 0) {
        std::string sent(buf, static_cast<std::size_t>(got));
        std::lock_guard lock(mutex_);
        firstLines_.push_back(sent.substr(0, sent.find("\r\n")));
      }
      (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(fd);
    }
  });
}

RawReplyServer::~RawReplyServer() {
  stop_ = true;
  thread_.join();
  ::close(listenFd_);
}

std::string RawReplyServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> RawReplyServer::firstLines() const {
  std::lock_guard lock(mutex_);
  return firstLines_;
}

int unusedPort() {
  int port = 0;
  int fd = bindLoopback(port);
  ::close(fd);  // bound but never listened: connections to it are refused
  return port;
}

}  // namespace zt
