/*
 * Builds a connected socket pair on one thread: the listener's backlog lets the blocking connect
 * finish before accept is called, and the acceptor closes on return.
 */
#include "loopback.hpp"

#include <gtest/gtest.h>

namespace ovrid_client::test {

LoopbackPair make_loopback_pair(asio::io_context& context) {
  LoopbackPair pair{asio::ip::tcp::socket{context}, asio::ip::tcp::socket{context}};
  asio::error_code error;
  asio::ip::tcp::acceptor acceptor{context};
  const asio::ip::tcp::endpoint any_port{asio::ip::address_v4::loopback(), 0};
  // Each step runs only while the ones before succeeded.
  acceptor.open(any_port.protocol(), error);
  if (!error) acceptor.bind(any_port, error);
  if (!error) acceptor.listen(1, error);
  if (!error) pair.client.connect(acceptor.local_endpoint(), error);
  if (!error) acceptor.accept(pair.server, error);
  if (error) {
    ADD_FAILURE() << "loopback connection failed: " << error.message();
    return pair;
  }
  // no_delay turns off Nagle's algorithm, which could hold back a small write until earlier data
  // is acknowledged.
  pair.client.set_option(asio::ip::tcp::no_delay{true});
  pair.server.set_option(asio::ip::tcp::no_delay{true});
  return pair;
}

}  // namespace ovrid_client::test
