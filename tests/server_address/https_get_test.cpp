/*
 * Runs https_get against a real TLS server on this machine, started anew for each HttpsGet test.
 * The fixture fills a request that would succeed; a test then chooses the server's answer or
 * changes one part of the request and checks the body or the error. Silent answers let the time
 * limit and the stop token be tested, because nothing but the client ends those transfers.
 */
#include "server_address/https_get.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "kit/temp_folder.hpp"
#include "server_address/tls_server.hpp"

namespace ovrid_gui::server_address {
namespace {

using namespace std::chrono_literals;
using testing::reply;
using testing::silence;
using testing::TlsAnswer;
using testing::TlsServer;

// Wine's ntdll exports wine_get_version, which Windows' own does not, so finding the export tells
// the two apart.
bool under_wine() {
#if defined(_WIN32)
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

class HttpsGet : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // A proxy of the machine must not stand between the test and its own server.
    for (const char* name : {"NO_PROXY", "no_proxy"}) {
#if defined(_WIN32)
      ::_putenv_s(name, "127.0.0.1,localhost");
#else
      ::setenv(name, "127.0.0.1,localhost", 1);
#endif
    }
    // The server comes before the request is filled: its port and its authority file exist only
    // once it is constructed.
    server = std::make_unique<TlsServer>(root());
    request.url = server->url();
    request.ca_file = server->ca_file();
  }

  std::unique_ptr<TlsServer> server;
  HttpsRequest request;
};

TEST_F(HttpsGet, FetchesTheBodyOfA200Answer) {
  server->answer_with(reply(200, "line one\r\nline two\r\n"));
  EXPECT_EQ(https_get(request), "line one\r\nline two\r\n");
  EXPECT_EQ(server->last_request_line(), "GET /media/server-ip.txt HTTP/1.1");
}

TEST_F(HttpsGet, RefusesWhatItShouldNotTake) {
  // Above the body limit, so the two cases that send it must end in TooLarge.
  const std::string big(5000, 'a');
  struct Case {
    const char* name;
    TlsAnswer answer;
    HttpsError error;
  };
  // The redirect has to come back as a Status error rather than be followed to a plain http
  // address. The large body is sent with and without Content-Length because without one the limit
  // can only be noticed while the bytes arrive. The bytes ff fe are not valid UTF-8.
  const Case cases[] = {
      {"not found", reply(404, "missing"), HttpsError::Status},
      {"redirect", reply(302, "", "Location: http://127.0.0.1:1/x\r\n"), HttpsError::Status},
      {"too large with length", reply(200, big), HttpsError::TooLarge},
      {"too large without length", reply(200, big, "", false), HttpsError::TooLarge},
      {"not text", reply(200, "\xff\xfe"), HttpsError::NotText},
  };
  for (const auto& c : cases) {
    server->answer_with(c.answer);
    const auto body = https_get(request);
    // Asserted, not just expected: reading error() from a result that holds a body is undefined.
    ASSERT_FALSE(body.has_value()) << c.name;
    EXPECT_EQ(body.error(), c.error) << c.name << ": " << error_text(body.error());
  }
}

TEST_F(HttpsGet, BodyAtTheLimitIsTaken) {
  server->answer_with(reply(200, std::string(request.body_limit, 'b')));
  // A failed fetch becomes an empty string here, so it shows up as size 0 instead of throwing.
  EXPECT_EQ(https_get(request).value_or("").size(), request.body_limit);
}

TEST_F(HttpsGet, ACertificateForAnotherNameIsRefused) {
  server->answer_with(reply(200, "secret"));
  HttpsRequest wrong_name = request;
  // The address reaches the same server with the same trusted authority, so the name is the only
  // thing left to refuse.
  wrong_name.url = server->url("127.0.0.1");  // the certificate names localhost only
  EXPECT_EQ(https_get(wrong_name).error(), HttpsError::TlsCheck);
}

TEST_F(HttpsGet, AnAuthorityOutsideTheSystemsRootsIsRefused) {
  if (under_wine()) {
    GTEST_SKIP() << "Wine: its Schannel leaves the server's certificate unchecked unless the program names an "
                    "authority; Windows' own checks it against the system's roots";
  }
  server->answer_with(reply(200, "secret"));
  HttpsRequest system_roots = request;
  system_roots.ca_file.reset();  // the test authority is not among the system's roots
  EXPECT_EQ(https_get(system_roots).error(), HttpsError::TlsCheck);
}

TEST_F(HttpsGet, OnlyHttpsIsAsked) {
  HttpsRequest plain = request;
  plain.url = "http://127.0.0.1:1/media/server-ip.txt";
  EXPECT_EQ(https_get(plain).error(), HttpsError::NotHttps);
  // The scheme in capitals is refused as well, so the test pins an exact lower-case match.
  plain.url = "HTTPS://127.0.0.1:1/";
  EXPECT_EQ(https_get(plain).error(), HttpsError::NotHttps);
}

TEST_F(HttpsGet, TimeLimitEndsASilentServer) {
  server->answer_with(silence());
  request.time_limit = 300ms;
  EXPECT_EQ(https_get(request).error(), HttpsError::TimedOut);
}

TEST_F(HttpsGet, StopEndsATransferAtOnce) {
  server->answer_with(silence());
  // Far longer than the test should run, so that the time limit cannot be what ends the transfer.
  request.time_limit = 60s;
  std::stop_source stop;
  auto result = std::async(std::launch::async, [&] { return https_get(request, stop.get_token()); });
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  bool reached = true;
  // The server records the request line before it falls silent, so a non-empty line proves that
  // the transfer is under way when the stop comes. Waiting gives up after 30 seconds, well before
  // the 60-second limit.
  while (server->last_request_line().empty() && reached) {
    reached = std::chrono::steady_clock::now() < give_up;
    std::this_thread::sleep_for(1ms);
  }
  // Only the stop can end it this way: the limit would give TimedOut. A request that never came
  // is stopped too, so the test ends without waiting out the limit.
  stop.request_stop();
  EXPECT_TRUE(reached) << "the request never reached the server";
  EXPECT_EQ(result.get().error(), HttpsError::Stopped);
}

}  // namespace
}  // namespace ovrid_gui::server_address
