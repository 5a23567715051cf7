// Outgoing requests: random requests built, framed by the frame writers into one stream, cut
// again by the frame splitter and opened by the server's side of the wire give back exactly the
// bodies that were built.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame_split.hpp"
#include "ovrid_client/proto/frame_writer.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "server_crypto.hpp"

namespace {

using namespace ovrid_client;
using namespace ovrid_client::proto::msg;
using proto::FrameKind;

// Hands out the fuzz input as arguments; zeros once it runs out.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> data) : data_(data) {}

  // The build loop asks this only between requests, so a request that runs dry halfway is still
  // finished, with zeros.
  [[nodiscard]] bool empty() const { return data_.empty(); }
  // The one place that takes single bytes. An empty input gives 0 and stays empty, so a builder
  // gets all its arguments however short the input is.
  std::uint8_t u8() {
    if (data_.empty()) return 0;
    const std::uint8_t b = data_[0];
    data_ = data_.subspan(1);
    return b;
  }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() << 8 | u8()); }
  std::uint32_t u32() { return std::uint32_t{u16()} << 16 | u16(); }
  bool flag() { return (u8() & 1) != 0; }
  // The lowest bit of one byte decides; the value's own byte is taken only when that bit is set.
  std::optional<std::uint8_t> maybe_u8() { return flag() ? std::optional{u8()} : std::nullopt; }
  std::optional<ObjectId> maybe_id() { return flag() ? std::optional{u16()} : std::nullopt; }
  // Up to `limit` raw bytes, as a text (not always UTF-8) or as bytes.
  std::vector<std::uint8_t> bytes(std::size_t limit) {
    // The modulo keeps the length within 0 to limit, and the bytes left cap it. A braced list is
    // evaluated left to right, so size() is read after u16() has taken its two bytes; otherwise n
    // could pass the end. With limit 12, a drawn 30 gives 30 % 13 = 4, and with 3 bytes left n is
    // 3.
    const std::size_t n = std::min<std::size_t>({u16() % (limit + 1), data_.size()});
    std::vector<std::uint8_t> out(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(n));
    data_ = data_.subspan(n);
    return out;
  }
  std::string text(std::size_t limit) {
    const auto raw = bytes(limit);
    return {raw.begin(), raw.end()};
  }
  ItemBytes item() {
    ItemBytes item{};
    for (auto& b : item) b = u8();
    return item;
  }
  GuildMark mark() {
    GuildMark mark{};
    for (auto& cell : mark) cell = u8();
    return mark;
  }

 private:
  // A view that shrinks from the front as values are drawn; the bytes belong to the caller and
  // must outlive the Input.
  std::span<const std::uint8_t> data_;
};

// Pairs a body builder with the kind of frame its body travels in. The kind picks the writer and
// the padding expected on the other side.
struct Request {
  FrameKind kind;
  std::function<RequestBody(Input&)> build;
};

// The fuzz loop picks an entry by a byte modulo the table's size, so adding, removing or moving an
// entry changes which requests the saved inputs build.
const std::vector<Request>& requests() {
  using enum FrameKind;
  static const std::vector<Request> all{
      {C1, [](Input& in) { return build_say(in.text(12), in.bytes(80)); }},
      {C1, [](Input& in) { return build_whisper(in.text(12), in.bytes(80)); }},
      {C3, [](Input& in) { return build_keepalive(in.u32()); }},
      {C1, [](Input& in) { return build_face(Facing{in.u8()}); }},
      {C3, [](Input& in) { return build_skill_on_target(in.u8(), in.u16()); }},
      {C3, [](Input& in) { return build_gate_move(in.u8()); }},
      {C3, [](Input& in) { return build_teleport(in.u8(), in.u8()); }},
      {C3, [](Input& in) {
         // Takes 0 to 59 targets: a byte of 125 gives 125 % 60 = 5. The ids are drawn before the
         // other arguments, and are zeros once the input has run out.
         std::vector<ObjectId> targets(in.u8() % 60);
         for (auto& t : targets) t = in.u16();
         return build_multi_hit(in.u8(), in.u8(), in.u8(), targets);
       }},
      {C3, [](Input& in) { return build_area_skill(in.u8(), in.u8(), in.u8(), in.u8(), in.maybe_id()); }},
      {C3, [](Input& in) { return build_pick_up(in.u16()); }},
      {C3, [](Input& in) { return build_item_move(in.u8(), in.u8(), in.item(), in.u8(), in.u8()); }},
      {C3, [](Input& in) { return build_use_item(in.u8()); }},
      {C3, [](Input& in) { return build_use_item_on(in.u8(), in.u8()); }},
      {C3, [](Input& in) { return build_npc_talk(in.u16()); }},
      {C1, [](Input&) { return build_close_npc(); }},
      {C3, [](Input& in) { return build_buy(in.u8()); }},
      {C3, [](Input& in) { return build_sell(in.u8()); }},
      {C3, [](Input& in) { return build_repair(in.maybe_u8(), in.u8()); }},
      {C3, [](Input& in) { return build_trade_request(in.u16()); }},
      {C1, [](Input& in) { return build_trade_answer(in.flag()); }},
      {C1, [](Input& in) { return build_trade_zen(in.u32()); }},
      {C3, [](Input& in) { return build_trade_ok(in.u8()); }},
      {C3, [](Input&) { return build_trade_cancel(); }},
      {C3, [](Input& in) { return build_party_request(in.u16()); }},
      {C3, [](Input& in) { return build_party_answer(in.flag()); }},
      {C1, [](Input&) { return build_party_list_request(); }},
      {C1, [](Input& in) { return build_party_removal(in.u8()); }},
      {C1, [](Input& in) { return build_guild_join_request(in.u16()); }},
      {C1, [](Input& in) { return build_guild_join_answer(in.flag(), in.u16()); }},
      {C1, [](Input&) { return build_guild_members_request(); }},
      {C1, [](Input& in) { return build_guild_master_answer(in.flag()); }},
      {C1, [](Input& in) { return build_create_guild(in.text(12), in.mark()); }},
      {C1, [](Input& in) { return build_code66(in.u32()); }},
      {C1, [](Input& in) { return build_warehouse_zen(in.flag(), in.u32()); }},
      {C1, [](Input&) { return build_close_warehouse(); }},
      {C1, [](Input& in) { return build_mix(in.u8()); }},
      {C1, [](Input&) { return build_close_chaos_machine(); }},
      {C1, [](Input& in) { return build_enter_square(in.u8(), in.u8()); }},
      {C1, [](Input& in) { return build_event_entry_question(in.u8(), in.u8()); }},
      {C1, [](Input& in) { return build_enter_castle(in.u8(), in.u8()); }},
      {C1, [](Input& in) { return build_pet_command(PetOrder{in.u8()}, in.maybe_id()); }},
      {C1, [](Input& in) { return build_pet_info_request(in.u8(), in.u8()); }},
      {C1, [](Input&) { return build_friend_list_request(); }},
      {C1, [](Input& in) { return build_add_friend(in.text(12)); }},
      {C1, [](Input& in) { return build_friend_answer(in.flag(), in.text(12)); }},
      {C1, [](Input& in) { return build_delete_friend(in.text(12)); }},
      {C4, [](Input& in) {
         // Separate statements make serial, recipient and title take their bytes in this order,
         // ahead of the rest of the letter.
         const std::uint32_t serial = in.u32();
         const std::string recipient = in.text(12);
         const std::string title = in.text(40);
         return build_letter(serial, recipient, title, in.text(1100), in.u8(), in.u8());
       }},
      {C1, [](Input& in) { return build_read_letter(in.u16()); }},
      {C1, [](Input& in) { return build_delete_letter(in.u16()); }},
      {C1, [](Input&) { return build_letter_list_request(); }},
      {C1, [](Input& in) {
         // C++ leaves the evaluation order of function arguments open. The locals fix it as x, y,
         // then the raw bytes, so a saved input gives the same walk under any compiler.
         const std::uint8_t x = in.u8();
         const std::uint8_t y = in.u8();
         return build_walk(x, y, in.bytes(20));
       }},
      {C1, [](Input& in) { return build_attack(in.u16(), in.u8()); }},
      {C3, [](Input&) { return build_logout(); }},
      {C3, [](Input&) { return build_leave_to_character_list(); }},
      {C1, [](Input&) { return build_character_list_request(); }},
      {C1, [](Input& in) { return build_create_character(in.text(12), in.u8() % 16); }},
      {C1, [](Input& in) { return build_delete_character(in.text(12)); }},
      {C1, [](Input& in) { return build_enter_world(in.text(12)); }},
      {C1, [](Input& in) { return build_add_point(Stat{in.u8()}); }},
      {C1, [](Input& in) {
         // Braces evaluate left to right, so the three numbers are drawn in the order they are
         // listed.
         const UpdateVersion version{in.u16(), in.u16(), in.u16()};
         return build_update_query(version, in.text(80));
       }},
      {C1, [](Input& in) { return build_update_chunk_request(in.u32(), in.u32()); }},
  };
  return all;
}

std::expected<std::vector<std::uint8_t>, proto::FrameError> write(const ovriddec::CipherContext& context, FrameKind kind,
                                                                  const RequestBody& body) {
  // C1 needs only the scramble table, while the other writers take the whole context. The default
  // serves C4, the only other kind in the request table.
  switch (kind) {
    case FrameKind::C1:
      return proto::write_c1_frame(context.scramble_table, body);
    case FrameKind::C3:
      return proto::write_c3_frame(context, body);
    default:
      return proto::write_c4_frame(context, body);
  }
}

// What the server reads: the body, after the leading byte for C4, padded to whole cipher blocks.
std::vector<std::uint8_t> expected_plain(FrameKind kind, const RequestBody& body) {
  std::vector<std::uint8_t> plain;
  if (kind == FrameKind::C4) plain.push_back(0x00);
  plain.insert(plain.end(), body.begin(), body.end());
  // Rounds up to a multiple of 8: 13 bytes become (13 + 7) / 8 * 8 = 16, and 16 stay 16. The C4
  // leading byte is already counted here, so it must be added first.
  if (kind != FrameKind::C1) plain.resize((plain.size() + 7) / 8 * 8, 0x00);
  return plain;
}

// Aborts in every build, unlike assert, which NDEBUG removes; libFuzzer reports the abort as a
// crash.
void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

// Works in two passes: the first builds up to eight frames and notes what each must give, the
// second cuts and opens them in the same order. The frames lie in the stream without gaps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first input. The context comes first because both the server and the keys
  // are made from it. The frames are encrypted for the server, so the splitter needs the inverse
  // of the encrypt keys.
  static const auto context = ovriddec::make_cipher_context();
  static const test::ServerCrypto server{*context};
  static const ovriddec::KeySet server_decrypt_keys = test::invert(context->encrypt_keys);

  Input in{std::span{data, size}};
  std::vector<std::uint8_t> stream;
  std::vector<std::size_t> frame_ends;
  std::vector<test::ClientFrame> sent;
  for (int n = 0; n < 8 && !in.empty(); ++n) {
    const Request& request = requests()[in.u8() % requests().size()];
    const RequestBody body = request.build(in);
    auto frame = write(*context, request.kind, body);
    // Only a C1 body above the one-byte length field may be refused.
    if (!frame) {
      // A refused request adds nothing to stream, frame_ends or sent, so the three stay in step. A
      // refusal of any other kind or of a shorter body ends the run.
      check(request.kind == FrameKind::C1 && body.size() > proto::max_c1_body);
      continue;
    }
    stream.insert(stream.end(), frame->begin(), frame->end());
    // Offset just past this frame: frames of 5 and 12 bytes give 5 and 17.
    frame_ends.push_back(stream.size());
    sent.push_back({request.kind, expected_plain(request.kind, body)});
  }

  // Taken only once the stream is complete, as a later insert could move its storage and leave the
  // span dangling.
  std::span<const std::uint8_t> rest{stream};
  std::size_t begin = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    auto cut = proto::cut_frame(rest, server_decrypt_keys);
    // The bytes cut so far must end exactly at this frame's end. For frames of 5 and 12 bytes, the
    // first cut leaves 12, and 17 - 12 = 5.
    check(cut.has_value() && cut->kind == sent[i].kind && stream.size() - rest.size() == frame_ends[i]);
    // The server opens the frame from its raw bytes in the stream, not from what the splitter cut,
    // and that result is compared with the kind and plain body noted when it was built.
    auto opened = server.open_client_frame(std::span{stream}.subspan(begin, frame_ends[i] - begin));
    check(opened.has_value() && *opened == sent[i]);
    begin = frame_ends[i];
  }
  // Nothing may be left after the last frame; with no frames sent, the stream is empty and this
  // holds too.
  check(rest.empty());
  return 0;
}
