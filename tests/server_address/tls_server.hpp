#pragma once
// A one-thread HTTPS server on 127.0.0.1 for tests, with a certificate authority made for the
// run. Only a client that trusts `ca_file()` accepts its certificate, which names "localhost"
// (Schannel's client, given an authority of its own, matches host names only, not addresses).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace ovrid_gui::testing {

struct TlsAnswer {
  int status = 200;
  std::string body;
  std::string headers;         // extra header lines, each ended by CRLF
  bool content_length = true;  // false: the body ends when the connection closes
  bool hang = false;           // read the request, then never answer
};

inline TlsAnswer reply(int status, std::string body, std::string headers = {}, bool content_length = true) {
  return TlsAnswer{status, std::move(body), std::move(headers), content_length, false};
}
inline TlsAnswer silence() { return TlsAnswer{200, {}, {}, true, true}; }

class TlsServer {
 public:
  // `ca_folder` receives the authority's certificate file.
  explicit TlsServer(const std::filesystem::path& ca_folder);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  void answer_with(TlsAnswer answer);
  [[nodiscard]] std::string url(std::string_view host = "localhost") const;
  [[nodiscard]] const std::filesystem::path& ca_file() const { return ca_file_; }
  [[nodiscard]] std::string last_request_line() const;

 private:
  struct Tls;
  void serve();

  std::unique_ptr<Tls> tls_;
  std::filesystem::path ca_file_;
  std::intptr_t listener_ = -1;  // a descriptor, or a SOCKET on Windows
  int port_ = 0;
  mutable std::mutex mutex_;
  TlsAnswer answer_;
  std::string last_request_line_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace ovrid_gui::testing
