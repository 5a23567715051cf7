#include "server_address/tls_server.hpp"

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

#include <fstream>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace ovrid_gui::testing {
namespace {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test TLS setup failed: ") + what);
}

#if defined(_WIN32)
using Socket = SOCKET;
void close_socket(Socket socket) { ::closesocket(socket); }
int wait_readable(Socket socket, int milliseconds) {
  WSAPOLLFD waiting{socket, POLLRDNORM, 0};
  return ::WSAPoll(&waiting, 1, milliseconds);
}
void limit_receive_wait(Socket socket, int seconds) {
  const DWORD limit = static_cast<DWORD>(seconds) * 1000;
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit);
}
#else
using Socket = int;
void close_socket(Socket socket) { ::close(socket); }
int wait_readable(Socket socket, int milliseconds) {
  pollfd waiting{socket, POLLIN, 0};
  return ::poll(&waiting, 1, milliseconds);
}
void limit_receive_wait(Socket socket, int seconds) {
  timeval limit{seconds, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}
#endif

Socket socket_of(std::intptr_t value) { return static_cast<Socket>(value); }

void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  check(extension != nullptr, "extension");
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for `key`, signed by `signer` (itself when `issuer` is null).
Cert make_cert(EVP_PKEY* key, const char* common_name, X509* issuer, EVP_PKEY* signer, bool authority) {
  Cert cert(X509_new());
  static long serial = 1;
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509* parent = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(parent));
  add_extension(cert.get(), parent, NID_subject_key_identifier, "hash");
  if (authority) {
    add_extension(cert.get(), parent, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), parent, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_extension(cert.get(), parent, NID_authority_key_identifier, "keyid:always");
    add_extension(cert.get(), parent, NID_basic_constraints, "critical,CA:FALSE");
    add_extension(cert.get(), parent, NID_key_usage, "critical,digitalSignature");
    add_extension(cert.get(), parent, NID_ext_key_usage, "serverAuth");
    add_extension(cert.get(), parent, NID_subject_alt_name, "DNS:localhost");
  }
  check(X509_sign(cert.get(), signer, EVP_sha256()) > 0, "sign");
  return cert;
}

std::string reason_of(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Other";
  }
}

}  // namespace

struct TlsServer::Tls {
  Key ca_key{EVP_EC_gen("P-256")};
  Cert ca = make_cert(ca_key.get(), "Kestro test authority", nullptr, ca_key.get(), true);
  Key server_key{EVP_EC_gen("P-256")};
  Cert server = make_cert(server_key.get(), "localhost", ca.get(), ca_key.get(), false);
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  ~Tls() { SSL_CTX_free(context); }
};

TlsServer::TlsServer(const std::filesystem::path& ca_folder) : tls_(std::make_unique<Tls>()) {
#if defined(_WIN32)
  WSADATA winsock{};
  check(::WSAStartup(MAKEWORD(2, 2), &winsock) == 0, "winsock");
#else
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
#endif
  check(tls_->context != nullptr, "context");
  check(SSL_CTX_use_certificate(tls_->context, tls_->server.get()) == 1, "certificate");
  check(SSL_CTX_use_PrivateKey(tls_->context, tls_->server_key.get()) == 1, "key");

  ca_file_ = ca_folder / "test-ca.pem";
  BIO* pem = BIO_new(BIO_s_mem());
  check(pem != nullptr && PEM_write_bio_X509(pem, tls_->ca.get()) == 1, "authority file");
  char* text = nullptr;
  const long size = BIO_get_mem_data(pem, &text);
  std::ofstream(ca_file_, std::ios::binary).write(text, size);
  BIO_free(pem);

  const Socket listener = ::socket(AF_INET, SOCK_STREAM, 0);
  listener_ = static_cast<std::intptr_t>(listener);
  check(listener_ >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  check(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  check(::listen(listener, 8) == 0, "listen");
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
  stopping_ = true;
  thread_.join();
  close_socket(socket_of(listener_));
#if defined(_WIN32)
  ::WSACleanup();
#endif
}

void TlsServer::answer_with(TlsAnswer answer) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
}

std::string TlsServer::url(std::string_view host) const {
  return "https://" + std::string(host) + ":" + std::to_string(port_) + "/media/server-ip.txt";
}

std::string TlsServer::last_request_line() const {
  std::lock_guard lock(mutex_);
  return last_request_line_;
}

void TlsServer::serve() {
  const Socket listener = socket_of(listener_);
  while (!stopping_) {
    if (wait_readable(listener, 20) <= 0) continue;
    const Socket connection = ::accept(listener, nullptr, nullptr);
    if (static_cast<std::intptr_t>(connection) < 0) continue;
    limit_receive_wait(connection, 5);
    SSL* ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, static_cast<int>(connection));
    if (SSL_accept(ssl) == 1) {
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      TlsAnswer answer;
      {
        std::lock_guard lock(mutex_);
        last_request_line_ = request.substr(0, request.find("\r\n"));
        answer = answer_;
      }
      if (answer.hang) {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason_of(answer.status) + "\r\n";
        if (answer.content_length) reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        reply += answer.headers + "Connection: close\r\n\r\n" + answer.body;
        SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(ssl);
      }
    }
    SSL_free(ssl);
    close_socket(connection);
    ERR_clear_error();
  }
}

}  // namespace ovrid_gui::testing
