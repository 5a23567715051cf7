# Turns the key file into a header at configure time. Until the wire layer lands this is an
# interface target only.
add_library(ovrid_client_keys INTERFACE)
