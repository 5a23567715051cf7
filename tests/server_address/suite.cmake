# The published address: its codec, the fetch and its thread, HTTPS against a local TLS server with
# an authority made for the test (OpenSSL) (label config).
find_package(OpenSSL REQUIRED)
kestro_test_suite(ovrid_gui_server_address_tests LABEL config DIRS ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_server_address OpenSSL::SSL OpenSSL::Crypto)
