// Requests of the login flow and the keep-alive.
#include "body_writer.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::proto::msg {

using detail::BodyWriter;

// The value is followed by a fixed second word of all ones, making 11 bytes in all.
RequestBody build_keepalive(std::uint32_t value) {
  return BodyWriter{0x00, 0x0E, 0x00}.u32_le(value).u32_le(0xFFFFFFFF).take();
}

RequestBody build_logout() { return {0x00, 0xF1, 0x02, 0x00}; }
// Differs from build_logout only in the last byte.
RequestBody build_leave_to_character_list() { return {0x00, 0xF1, 0x02, 0x01}; }
RequestBody build_character_list_request() { return {0xF3, 0x00}; }

// The class number fills the high four bits of its byte: 4 is sent as 0x40. Numbers above 15 lose
// their upper bits.
RequestBody build_create_character(std::string_view name, std::uint8_t class_number) {
  return BodyWriter{0xF3, 0x01}.bytes(gbk_name_field(name)).u8(static_cast<std::uint8_t>(class_number << 4)).take();
}

// Encodes the name and passes it to the NameField overload, which sends a ready field byte for
// byte.
RequestBody build_delete_character(std::string_view name) { return build_delete_character(gbk_name_field(name)); }

RequestBody build_enter_world(std::string_view name) { return build_enter_world(gbk_name_field(name)); }

// The empty span padded to 10 puts ten zero bytes after the name.
RequestBody build_delete_character(const NameField& name) {
  return BodyWriter{0xF3, 0x02}.bytes(name).fixed({}, 10).take();
}

RequestBody build_enter_world(const NameField& name) { return BodyWriter{0xF3, 0x03}.bytes(name).take(); }

RequestBody build_add_point(Stat stat) { return {0xF3, 0x06, std::to_underlying(stat)}; }

}  // namespace ovrid_client::proto::msg
