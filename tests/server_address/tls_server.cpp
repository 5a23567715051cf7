/*
 * Serves HTTPS on a loopback port from one background thread. The constructor makes an authority
 * and a server certificate, writes the authority to a file for the client to trust, binds the port
 * and only then starts serve(). That loop takes one connection at a time: handshake, request, a
 * copy of the answer set by the test, reply, close. The answer and the last request line are
 * shared with the test under a mutex. Waits are cut into short steps that look at stopping_, so
 * the destructor can join the thread even while a client hangs.
 */
#include "server_address/tls_server.hpp"

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

#include <fstream>
#include <stdexcept>

#include <openssl/ecdsa.h>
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

// Turns a failed setup step into an exception, so a broken server is reported by the step that
// failed and not as a puzzling client error.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test TLS setup failed: ") + what);
}

#if defined(_WIN32)
using Socket = SOCKET;
void close_socket(Socket socket) { ::closesocket(socket); }
// Gives a positive number when the socket is ready, 0 when the time is up and a negative one on
// error.
int wait_ready(Socket socket, bool to_write, int milliseconds) {
  WSAPOLLFD waiting{socket, static_cast<SHORT>(to_write ? POLLWRNORM : POLLRDNORM), 0};
  return ::WSAPoll(&waiting, 1, milliseconds);
}
void never_block(Socket socket) {
  u_long on = 1;
  ::ioctlsocket(socket, FIONBIO, &on);
}
#else
using Socket = int;
void close_socket(Socket socket) { ::close(socket); }
int wait_ready(Socket socket, bool to_write, int milliseconds) {
  pollfd waiting{socket, static_cast<short>(to_write ? POLLOUT : POLLIN), 0};
  return ::poll(&waiting, 1, milliseconds);
}
// Reads the flags first, so that setting O_NONBLOCK keeps the others.
void never_block(Socket socket) { ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK); }
#endif

// The class keeps its listener as an intptr_t, so its header needs no socket headers; this turns
// it back into the platform's type.
Socket socket_of(std::intptr_t value) { return static_cast<Socket>(value); }

// After a TLS call that returned `result` on the non-blocking connection: waits until the socket
// is ready for what the call wants and tells whether to call again. No limit but the server's
// stop: a client that a loaded machine holds up is waited for, not dropped mid-handshake after a
// fixed time.
bool ready_again(SSL* ssl, Socket connection, int result, const std::atomic<bool>& stopping) {
  // Only the two "want" results mean that the call is unfinished. Others, such as a closed
  // connection or a protocol error, end the exchange.
  const int error = SSL_get_error(ssl, result);
  if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
  while (!stopping) {
    // Steps of 20 ms keep the stop flag in view. A failed poll also ends the wait, which leaves it
    // to the repeated TLS call to meet the error.
    if (wait_ready(connection, error == SSL_ERROR_WANT_WRITE, 20) != 0) return true;
  }
  return false;
}

void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // Key identifiers are worked out from the certificates in this context: "hash" from the
  // subject's key, "keyid" from the issuer's own identifier.
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  check(extension != nullptr, "extension");
  X509_add_ext(cert, extension, -1);
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  X509_EXTENSION_free(extension);
}

// Whether both halves of the certificate's P-256 signature take all 32 bytes. Wine's certificate
// check takes a signature with a shorter half (one in about 128) for a forged one, so the test's
// certificates avoid them; ECDSA signs afresh each time, so signing again gives other halves.
bool whole_signature(const X509* cert) {
  const ASN1_BIT_STRING* signature = nullptr;
  X509_get0_signature(&signature, nullptr, cert);
  // d2i_ECDSA_SIG moves the pointer it is given, so it gets a local copy and the certificate's own
  // pointer stays put.
  const unsigned char* der = signature->data;
  ECDSA_SIG* halves = d2i_ECDSA_SIG(nullptr, &der, signature->length);
  if (halves == nullptr) return false;
  // BN_num_bytes leaves out leading zero bytes, so a half whose top byte is zero counts as 31 or
  // fewer.
  const bool whole = BN_num_bytes(ECDSA_SIG_get0_r(halves)) == 32 && BN_num_bytes(ECDSA_SIG_get0_s(halves)) == 32;
  ECDSA_SIG_free(halves);
  return whole;
}

// A certificate for `key`, signed by `signer` (itself when `issuer` is null).
Cert make_cert(EVP_PKEY* key, const char* common_name, X509* issuer, EVP_PKEY* signer, bool authority) {
  Cert cert(X509_new());
  // Counts on across calls, so the certificates of one authority never share a serial number.
  static long serial = 1;
  // The field counts from zero: 2 stands for X.509 version 3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  // Valid from an hour ago until a day ahead, so a small clock difference does no harm.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509* parent = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(parent));
  // Needs the public key set above, since the identifier is a hash of it. The authority has to be
  // complete before a server certificate is made, because "keyid:always" below fails if the issuer
  // has no such identifier.
  add_extension(cert.get(), parent, NID_subject_key_identifier, "hash");
  if (authority) {
    add_extension(cert.get(), parent, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), parent, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_extension(cert.get(), parent, NID_authority_key_identifier, "keyid:always");
    add_extension(cert.get(), parent, NID_basic_constraints, "critical,CA:FALSE");
    add_extension(cert.get(), parent, NID_key_usage, "critical,digitalSignature");
    add_extension(cert.get(), parent, NID_ext_key_usage, "serverAuth");
    // The one name a client may use for this server; a URL with the bare address does not match
    // it.
    add_extension(cert.get(), parent, NID_subject_alt_name, "DNS:localhost");
  }
  // Signing comes last because the signature covers the names and extensions set above. At about
  // one short signature in 128, a second try is rarely needed; if the hundredth is still short,
  // the check throws.
  for (int attempt = 1;; ++attempt) {
    check(X509_sign(cert.get(), signer, EVP_sha256()) > 0, "sign");
    if (whole_signature(cert.get())) break;
    check(attempt < 100, "a signature of whole length");
  }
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

// Members are built in the order they are declared, and that order matters: the authority's key
// signs its own certificate, and both are then needed for the server's certificate.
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
  // Must come before the first socket call; the destructor has the matching WSACleanup.
  check(::WSAStartup(MAKEWORD(2, 2), &winsock) == 0, "winsock");
#else
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
#endif
  check(tls_->context != nullptr, "context");
  check(SSL_CTX_use_certificate(tls_->context, tls_->server.get()) == 1, "certificate");
  // Set after the certificate, so OpenSSL can also refuse a key that does not belong to it.
  check(SSL_CTX_use_PrivateKey(tls_->context, tls_->server_key.get()) == 1, "key");

  ca_file_ = ca_folder / "test-ca.pem";
  BIO* pem = BIO_new(BIO_s_mem());
  check(pem != nullptr && PEM_write_bio_X509(pem, tls_->ca.get()) == 1, "authority file");
  char* text = nullptr;
  // text points into the BIO's own memory, so the file is written before the BIO is freed.
  const long size = BIO_get_mem_data(pem, &text);
  std::ofstream(ca_file_, std::ios::binary).write(text, size);
  BIO_free(pem);

  const Socket listener = ::socket(AF_INET, SOCK_STREAM, 0);
  listener_ = static_cast<std::intptr_t>(listener);
  // INVALID_SOCKET turns into -1 as an intptr_t, so one test serves both platforms.
  check(listener_ >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so parallel test runs do not collide; getsockname
  // below tells which it was.
  address.sin_port = 0;
  check(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  check(::listen(listener, 8) == 0, "listen");
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, when the members that serve() reads are ready. An exception from a step above
  // therefore leaves no running thread behind, and a client that connects early waits in the
  // listen queue.
  thread_ = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
  // The flag ends the loop within a short step, and the listener is closed only after the join,
  // because the thread still polls it until then.
  stopping_ = true;
  thread_.join();
  close_socket(socket_of(listener_));
#if defined(_WIN32)
  ::WSACleanup();
#endif
}

void TlsServer::answer_with(TlsAnswer answer) {
  // serve() copies the answer once a request is read, so a change counts from the next such moment
  // and stays for later connections.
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
    // Wakes every 20 ms without a client, just to look at the stop flag again.
    if (wait_ready(listener, false, 20) <= 0) continue;
    const Socket connection = ::accept(listener, nullptr, nullptr);
    if (static_cast<std::intptr_t>(connection) < 0) continue;
    never_block(connection);
    SSL* ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, static_cast<int>(connection));
    int accepted = 0;
    // An accepted handshake gives 1. A client that rejects the certificate ends the loop with
    // another value, and the connection is then dropped without touching the recorded request
    // line.
    while ((accepted = SSL_accept(ssl)) != 1 && ready_again(ssl, connection, accepted, stopping_)) {
    }
    if (accepted == 1) {
      std::string request;
      char buffer[1024];
      // Reads up to the blank line that ends the headers; a request body would not be waited for.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got > 0) {
          request.append(buffer, static_cast<std::size_t>(got));
        } else if (!ready_again(ssl, connection, got, stopping_)) {
          break;
        }
      }
      TlsAnswer answer;
      {
        std::lock_guard lock(mutex_);
        // Recorded before the answer goes out, so a test can watch for it to learn that the
        // request arrived. Without a line end, substr takes the whole text.
        last_request_line_ = request.substr(0, request.find("\r\n"));
        answer = answer_;
      }
      if (answer.hang) {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason_of(answer.status) + "\r\n";
        if (answer.content_length) reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        reply += answer.headers + "Connection: close\r\n\r\n" + answer.body;
        std::size_t sent = 0;
        while (sent < reply.size()) {
          // After an unfinished write OpenSSL wants the same data offered again. That holds here
          // because sent moves only after a success, so the retry passes the same pointer and
          // length.
          const int wrote = SSL_write(ssl, reply.data() + sent, static_cast<int>(reply.size() - sent));
          if (wrote > 0) {
            sent += static_cast<std::size_t>(wrote);
          } else if (!ready_again(ssl, connection, wrote, stopping_)) {
            break;
          }
        }
        // The close notice tells a body without a length that it is whole.
        int shut = 0;
        // 0 means that our notice is out and the client's has not come, which is enough here; only
        // a negative result is tried again.
        while ((shut = SSL_shutdown(ssl)) < 0 && ready_again(ssl, connection, shut, stopping_)) {
        }
      }
    }
    SSL_free(ssl);
    // SSL_set_fd does not make the SSL object the socket's owner, so SSL_free leaves the socket
    // open and it is closed here.
    close_socket(connection);
    // SSL_get_error also looks at this thread's error queue, so leftovers from one client would
    // spoil the results for the next.
    ERR_clear_error();
  }
}

}  // namespace ovrid_gui::testing
