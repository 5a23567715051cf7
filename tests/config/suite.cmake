# The HTTPS tests run a local TLS server with an authority made for the test (OpenSSL).
find_package(OpenSSL REQUIRED)
kestro_test_suite(ovrid_gui_config_tests LABEL config DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_config ovrid_gui_server_address OpenSSL::SSL OpenSSL::Crypto)
