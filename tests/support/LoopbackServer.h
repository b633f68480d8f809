#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zt {

// An HTTP server on 127.0.0.1 and a free port, running on its own thread for the life of the
// object. Serves fixed bodies, files or handlers by path and records every request it gets.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // as sent: path and raw query
    std::string path;    // decoded path
    std::multimap<std::string, std::string> params;
    std::multimap<std::string, std::string> headers;
    std::string body;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path.
  std::string url(const std::string& path) const;

  void serve(const std::string& path, std::string body, std::string contentType = "text/plain",
             int status = 200);
  void serveFile(const std::string& path, const std::filesystem::path& file,
                 std::string contentType);
  // GET or POST on the path (the whole decoded path, literally); the handler runs on a server
  // thread. The first handler given for a path answers. Routes may be added at any time.
  void handle(const std::string& path, Handler handler);
  // Answers a redirect (302) to `to` (a path of this server or a whole address).
  void redirect(const std::string& path, const std::string& to);
  // Never answers (until the server stops): for time-outs.
  void stall(const std::string& path);
  // Announces `declared` bytes, sends `body` and closes the connection.
  void cutShort(const std::string& path, std::string body, std::size_t declared);

  // What the server got so far, in order.
  std::vector<Request> requests() const;
  std::size_t requestCount(const std::string& path) const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::map<std::string, Handler> routes_;  // by path
  std::map<const httplib::Request*, std::size_t> inProgress_;
  std::mutex stallMutex_;
  std::condition_variable stallWake_;
  bool stopping_ = false;
};

// A TCP server on 127.0.0.1 that answers every connection with fixed bytes and closes it (for
// replies that are not HTTP at all, or requests an HTTP library would refuse to parse).
class RawReplyServer {
 public:
  explicit RawReplyServer(std::string reply);
  ~RawReplyServer();
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  // The first line of what each connection sent ("GET /x?a=b HTTP/1.1"), in order.
  std::vector<std::string> firstLines() const;

 private:
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> firstLines_;
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens (connections are refused).
int unusedPort();

}  // namespace zt
