// Every effect kind and variant through the dispatcher, at seven progresses: the number of cells
// and a hash of the cells in plotting order. The values were taken once and checked against the
// cast sheet (build/scene/cast-sheet-*.png); a change to any builder's geometry, colours, order or
// front flags changes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "casts/halos.hpp"
#include "casts/paint_cast.hpp"

namespace ovrid_gui::casts {
namespace {

// Paints effects with paint_cast into an EffectCells canvas and compares what was plotted with
// recorded results. Each GOLDEN row names a kind and a variant and holds one Golden per entry of
// TIMES. The first test walks the table, repaints each entry on one shared canvas, and checks its
// size and its hash_of against the row. The second test compares a canvas that already held a
// large drawing with one that started empty, so leftovers from earlier drawings would show. The
// third compares kind 30 with a direct call of level_up on either side of the moment when more
// cells appear.
constexpr std::array<float, 7> TIMES{0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
// The cast sheet's facing and target.
constexpr float ANGLE = 0.5f, DX = 64.0f, DY = 24.0f;

// The expected result of one drawing. The count repeats nothing the hash needs, but it makes a
// failure readable: a changed count means cells were added or lost, while an equal count with
// another hash means that cells moved, were recoloured, changed pass or were plotted in another
// order. An empty drawing is {0, 0xcbf29ce484222325}, the hash's starting value, and every row
// ends with it because nothing is left at progress 1.
struct Golden {
  std::uint32_t count;
  std::uint64_t hash;
};

// One line of the table. Kind and variant are handed to paint_cast as they stand. Kinds 4, 15, 19
// and 21 have several rows, one for each variant from 0 upwards, and the other kinds have a single
// row with variant 0.
struct Row {
  std::uint8_t kind;
  std::uint8_t variant;
  // Entry i belongs to TIMES[i], so the order of TIMES is part of the recorded data. In the row
  // for kind 0, at[2] is the drawing at progress 0.3 with 60 cells. An initialiser with too few
  // entries would still compile and leave {0, 0} at the end, which fails on the hash, since even
  // an empty drawing hashes to a value other than 0.
  std::array<Golden, TIMES.size()> at;
};

// FNV-1a over each cell's place, colour and pass.
std::uint64_t hash_of(std::span<const Cell> cells) {
  // The starting value is also the result for an empty span, because the loop below then never
  // runs.
  std::uint64_t h = 0xcbf29ce484222325u;
  // Feeds one 32-bit word into the running hash. It captures h by reference, so the calls for one
  // cell build on each other and on the cells before it; swapping two calls, or two cells, gives
  // another result.
  const auto add = [&h](std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
      // The low byte goes in first whatever the byte order of the machine, so the recorded values
      // don't depend on it: 0x11223344 is fed as 44, 33, 22, 11. FNV-1a needs this XOR before the
      // multiplication; the other way round is a different hash and would not match the table.
      h ^= (word >> (8 * i)) & 0xFFu;
      // The product is meant to overflow. Unsigned 64-bit arithmetic keeps the low 64 bits, which
      // is how the hash is defined.
      h *= 0x100000001b3u;
    }
  };
  for (const Cell& cell : cells) {
    // The exact bits of the float are hashed, without rounding or tolerance. A coordinate that
    // differs in its last bit changes the result, and so does 0.0 turning into -0.0, although the
    // two compare equal.
    add(std::bit_cast<std::uint32_t>(cell.x));
    add(std::bit_cast<std::uint32_t>(cell.y));
    // Packs the four channels into one word with r lowest and a highest, so r = 255, g = 0, b = 0,
    // a = 255 becomes 0xFF0000FF. Each channel is widened to 32 unsigned bits before its shift,
    // which keeps the shift by 24 out of signed int. The shifts bind tighter than the | operators,
    // so no brackets are needed.
    add(std::uint32_t{cell.colour.r} | std::uint32_t{cell.colour.g} << 8 | std::uint32_t{cell.colour.b} << 16 |
        std::uint32_t{cell.colour.a} << 24);
    // The pass takes a whole word of its own, which makes 16 bytes for each cell. Two cells with
    // the same place and colour but in different passes therefore hash differently.
    add(cell.front ? 1u : 0u);
  }
  return h;
}

// clang-format off
const Row GOLDEN[] = {
    {0, 0, {{{11, 0xc1f49a6674151a8e}, {33, 0xe5a35ee255b2677d}, {60, 0x067e7fd6a60e3aea}, {90, 0xcf3e57ba824c6e3a}, {96, 0x4f9938aaa2476e33}, {104, 0x3845f3136754589d}, {0, 0xcbf29ce484222325}}}},
    {1, 0, {{{0, 0xcbf29ce484222325}, {111, 0x88173b33106be968}, {176, 0x2a2833fd7314d4b3}, {201, 0xde3046545f2747b2}, {149, 0xc8a55614cf11eb83}, {98, 0xd294ac60dfd7ef61}, {0, 0xcbf29ce484222325}}}},
    {2, 0, {{{18, 0x70d3328bcbdd3345}, {139, 0x1d296db458d97e68}, {145, 0x3ba5e90305b93152}, {158, 0x6a0d8f475373c2d6}, {156, 0x2c8d3d722daa2a78}, {85, 0x7c32e153231047c4}, {0, 0xcbf29ce484222325}}}},
    {3, 0, {{{22, 0x9dc0a1ec7e68150e}, {79, 0xc13eaf5c7bfdbd46}, {102, 0xc59831fe5ffcab3c}, {102, 0x8e73598f7b0ccdc1}, {105, 0x0709a0f906f29b44}, {109, 0xe37800626d9c0bfa}, {0, 0xcbf29ce484222325}}}},
    {4, 0, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {28, 0xd771064d44292830}, {238, 0x4cf9b7aaeff4b47f}, {373, 0x02abb33103db4b77}, {458, 0x8b38a7380f36f567}, {0, 0xcbf29ce484222325}}}},
    {4, 1, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {28, 0xd771064d44292830}, {313, 0x259b9e218bbf1ec8}, {496, 0x13aab69839e5350d}, {605, 0xe3b2c9723afcc0dc}, {0, 0xcbf29ce484222325}}}},
    {4, 2, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {28, 0xd771064d44292830}, {318, 0x16057f7e78a8af88}, {502, 0x643499765c9d7e10}, {612, 0x850368aa67c8e8aa}, {0, 0xcbf29ce484222325}}}},
    {4, 3, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {28, 0xd771064d44292830}, {318, 0xdb63c0915c27a2ac}, {502, 0xd15f889b56be9533}, {615, 0xf8d8dd25ad98ee5c}, {0, 0xcbf29ce484222325}}}},
    {4, 4, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {35, 0x74ed6e6f131723ca}, {322, 0x02a15147a2d15181}, {507, 0x3c669542e0ac742b}, {618, 0x2744d7592a0f1961}, {0, 0xcbf29ce484222325}}}},
    {4, 5, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {35, 0x74ed6e6f131723ca}, {324, 0x08dc78fb9aa01623}, {510, 0x71249b91ab6f7494}, {619, 0xcd5da6e44c0c9549}, {0, 0xcbf29ce484222325}}}},
    {4, 6, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {35, 0x74ed6e6f131723ca}, {325, 0xf264b87af31b908d}, {514, 0x959ea181640d4c74}, {623, 0x46eb04cf9f14da7a}, {0, 0xcbf29ce484222325}}}},
    {4, 7, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {35, 0x74ed6e6f131723ca}, {332, 0x5386f3df823f2959}, {516, 0x128f74ee9af000e6}, {626, 0xd0b3fc5aecc65219}, {0, 0xcbf29ce484222325}}}},
    {4, 8, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {43, 0x80ae1d2ec3d733a9}, {331, 0x2394fdd2d0ddfb3d}, {518, 0xc4a7e49d626fb4b0}, {630, 0xea29c3d6eda54a73}, {0, 0xcbf29ce484222325}}}},
    {4, 9, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {43, 0x80ae1d2ec3d733a9}, {335, 0x4859894b562951ce}, {521, 0xef72a81540017c59}, {631, 0x1b73dab40eeb3531}, {0, 0xcbf29ce484222325}}}},
    {4, 10, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {43, 0x80ae1d2ec3d733a9}, {339, 0xbb4cf5c78e4eaec6}, {521, 0x7e3a4ab7bf1b7e7d}, {631, 0xa97324bfe8d60f86}, {0, 0xcbf29ce484222325}}}},
    {4, 11, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {43, 0x80ae1d2ec3d733a9}, {343, 0x6266ee60087abdd2}, {522, 0x155647214be98432}, {637, 0x1c310ea82bf4fde5}, {0, 0xcbf29ce484222325}}}},
    {4, 12, {{{16, 0xbc2200ef24cef320}, {16, 0x16939e120b9783f9}, {51, 0xccdcb837b2d6f666}, {344, 0x7a93b59c02b3a88b}, {528, 0xac274f8ac280a3fa}, {640, 0xf50ef3f818140a6d}, {0, 0xcbf29ce484222325}}}},
    {5, 0, {{{33, 0x59f9787186cb43ed}, {32, 0x140f32227f1a7216}, {32, 0xd17a968983c0929d}, {32, 0x251fd009a84b3ef2}, {18, 0xa4029a86c9267e9e}, {7, 0x931c11914b0be0b7}, {0, 0xcbf29ce484222325}}}},
    {6, 0, {{{0, 0xcbf29ce484222325}, {5, 0xb7c7fdc302ac3e9f}, {15, 0x9ea8b124a12c5bb3}, {29, 0xc0bc74e65d1788d8}, {33, 0x88d2a81b3e12c071}, {32, 0x5cf6bc71a95914f9}, {0, 0xcbf29ce484222325}}}},
    {7, 0, {{{5, 0x13375abe07bee2e0}, {7, 0x8ca71951be8ef48b}, {10, 0xf2492f2cf00d1945}, {10, 0xe5db8f550c0c0a1f}, {9, 0xd8514b2c5e22214c}, {8, 0x6f9e1111a1332145}, {0, 0xcbf29ce484222325}}}},
    {8, 0, {{{16, 0x23a2b81be84f7d06}, {17, 0x050f308a9e025b31}, {23, 0x93aa2a1ec457bc1d}, {22, 0x7c0dcfb9881a0342}, {36, 0x6539f3183372f71b}, {32, 0x1e9e384ce7556dd5}, {0, 0xcbf29ce484222325}}}},
    {9, 0, {{{45, 0x4ccd293d4b898b1f}, {55, 0x1eba5dfa61ac558e}, {60, 0x8d9db6cfd342d2bb}, {69, 0xd448a1a157299525}, {195, 0x4b3db2fb4be19ed6}, {192, 0xdc8e64ac360aa0de}, {0, 0xcbf29ce484222325}}}},
    {10, 0, {{{5, 0x5288191bc3b19425}, {402, 0x0433073b655c03ce}, {421, 0xfc3f04a4765a3da4}, {413, 0x118c635dfdeffa67}, {416, 0x5894590b9d133155}, {366, 0x123a7102baf3018e}, {0, 0xcbf29ce484222325}}}},
    {11, 0, {{{5, 0xc291bf723cd54328}, {82, 0x941d4f8b2e28c0b2}, {131, 0x7d3211c3ca26c1c6}, {129, 0x0aea418e0cc63767}, {131, 0x14b0d838ad7fa629}, {44, 0x2698fdcf278435df}, {0, 0xcbf29ce484222325}}}},
    {12, 0, {{{121, 0xbfce3e0c259d06d6}, {113, 0x6cde88ace309ca57}, {115, 0xea4d34c78c7dd744}, {113, 0x2299b8f51a4e9bd2}, {116, 0x2a5a0100a3200c46}, {113, 0xe64398d162ff1a5e}, {0, 0xcbf29ce484222325}}}},
    {13, 0, {{{6, 0xb334a84959bb9ae2}, {47, 0xbc5942c1e18c1814}, {60, 0x3dd1f7b05363a76c}, {60, 0x04bad5c9fc6ad91c}, {68, 0xcd8c1081c8221a54}, {59, 0x721f1c922f6c8bf5}, {0, 0xcbf29ce484222325}}}},
    {14, 0, {{{24, 0x55e833c7379e3d91}, {23, 0x22edb544ad559a31}, {53, 0x4b91d6653c3d9940}, {53, 0x0a7ce162b4a3950e}, {53, 0x40329682256eac41}, {18, 0x71d87ddf7e476a78}, {0, 0xcbf29ce484222325}}}},
    {15, 0, {{{4, 0xcd79b569645da4b9}, {24, 0xd687163f998ca152}, {53, 0xb63897f9fc5c6a6d}, {52, 0x1ce2f2dad3bf8404}, {44, 0xb6a8dd5a93c07808}, {26, 0xd97c0a654f0cca11}, {0, 0xcbf29ce484222325}}}},
    {15, 1, {{{0, 0xcbf29ce484222325}, {19, 0x7048805d6458c14c}, {16, 0xd0fcf570b02ffeb1}, {16, 0x0383ca298f8510be}, {17, 0x619cb675682c2077}, {19, 0x45eed9820778af96}, {0, 0xcbf29ce484222325}}}},
    {15, 2, {{{5, 0xf51d3175236785cf}, {47, 0x90998a116a783fe3}, {49, 0x139da32a4d44f0cd}, {90, 0x1b189882f9177986}, {48, 0x2264d1458f055f19}, {0, 0xcbf29ce484222325}, {0, 0xcbf29ce484222325}}}},
    {15, 3, {{{4, 0xa3f9b9ab406bd539}, {57, 0x8a628eb57da5b852}, {89, 0x01a1f308183c25e6}, {105, 0x03ac6d406311d269}, {114, 0x53bd1261df9ddec1}, {106, 0xc5c810a9e800cf5e}, {0, 0xcbf29ce484222325}}}},
    {16, 0, {{{1, 0x73fa7d716c8f6326}, {39, 0xdf4a5cbbb15b8848}, {66, 0xbc219c23f992adb4}, {46, 0xf3e13222ad887c57}, {68, 0x2240efb6835328a4}, {61, 0x5000ae6fad4913d7}, {0, 0xcbf29ce484222325}}}},
    {17, 0, {{{18, 0x5180fc0bd76252d9}, {42, 0xe0efadabea6cb84c}, {42, 0xb34dafb52219c088}, {42, 0x02f07f1745560e6b}, {43, 0xc26fb881945c9a32}, {45, 0x73bb51d2887ceecc}, {0, 0xcbf29ce484222325}}}},
    {18, 0, {{{20, 0x5f3d1aea83cb8741}, {43, 0x02553b0e3745c79e}, {52, 0x06cd1e683796938e}, {37, 0x5e300822411f6c8b}, {42, 0x87636477994dd858}, {0, 0xcbf29ce484222325}, {0, 0xcbf29ce484222325}}}},
    {19, 0, {{{8, 0x2bac017425ece9b6}, {20, 0xdec005dac22cba72}, {32, 0xa2f4740bb388dd18}, {36, 0xe0ff323824440d33}, {41, 0x85b7a854f7b20622}, {38, 0x1dc1fb4795ae0cbb}, {0, 0xcbf29ce484222325}}}},
    {19, 1, {{{33, 0x81b2fb28a02c1137}, {34, 0xa47aeaaded383b52}, {58, 0x623932a16265037d}, {54, 0x29702936d5b4e9a4}, {55, 0x5e9af12c524bc2bb}, {54, 0x1742a22c75998ccd}, {0, 0xcbf29ce484222325}}}},
    {19, 2, {{{13, 0x33115678f53fe07f}, {24, 0xf9bd08a5f8186ea8}, {36, 0xee42049358711a34}, {38, 0x1cbd023eadf203e2}, {30, 0x841a75ee6146fc3a}, {19, 0xdf41ad33d535fd3c}, {0, 0xcbf29ce484222325}}}},
    {19, 3, {{{5, 0x71833d3128a19324}, {26, 0xc9ab73514a38440c}, {32, 0x469801eab9f318e2}, {37, 0x7fee24dc2897ec30}, {27, 0x2ef7192b7e0c687a}, {13, 0x872f6f0fe7e3d77e}, {0, 0xcbf29ce484222325}}}},
    {19, 4, {{{0, 0xcbf29ce484222325}, {31, 0xc4a97a4c2e41e2fd}, {73, 0x50b88fbdcc5f545a}, {92, 0xa5b9f8c554e42511}, {90, 0x4f74f016c74773ec}, {90, 0x15e2897b90dc52fe}, {0, 0xcbf29ce484222325}}}},
    {19, 5, {{{10, 0xbd099ba68f296af5}, {40, 0x3a8e38b564e4fd7c}, {53, 0x8d998ec97e06554f}, {60, 0xa3345fae20cb1f0a}, {48, 0xb648ddb717765906}, {28, 0x42f8e56d4365dc14}, {0, 0xcbf29ce484222325}}}},
    {20, 0, {{{35, 0x7b467c8d2e454888}, {54, 0x88345f8133b412d1}, {63, 0x8045976b442e2cdb}, {67, 0x399c36f4c71caac6}, {43, 0x64d6bd7ca7b64005}, {5, 0xd61d8ed1ac1bc67d}, {0, 0xcbf29ce484222325}}}},
    {21, 0, {{{54, 0xd22662eece0b7629}, {95, 0xd8188b525de4f2fd}, {132, 0xcab742a5d1b02a4c}, {134, 0xf7e7ea1a286752b5}, {139, 0x7e67d5fa6300a27d}, {138, 0xb6aeb5086db29c05}, {0, 0xcbf29ce484222325}}}},
    {21, 1, {{{32, 0x06b6df605c4f4e39}, {58, 0xddb771c5b3fb2c4e}, {89, 0xeefb5cd96af197ff}, {87, 0xf7d25351f73ef03d}, {85, 0x4bcebf75be958bda}, {85, 0x89585fbe58877aa1}, {0, 0xcbf29ce484222325}}}},
    {22, 0, {{{9, 0xde6d4354beb6518a}, {77, 0x8142f4de1d065ffd}, {184, 0x220e8c2052c3054a}, {251, 0x6ccaa639c00bcd7b}, {115, 0xb5cfce99691f8420}, {115, 0x54b47f2ce63b5aee}, {0, 0xcbf29ce484222325}}}},
    {23, 0, {{{9, 0x8e4f20cb0190b7c9}, {11, 0xd4e29ef924a4fcc0}, {11, 0x1bf33dd53533e669}, {13, 0x40d11c166c273801}, {16, 0xdc74803bf02ef331}, {12, 0x055d03e13e009292}, {0, 0xcbf29ce484222325}}}},
    {24, 0, {{{16, 0x23a2b81be84f7d06}, {16, 0x56d873200df16cdc}, {55, 0xc9aa2aca377c9c59}, {109, 0x4c46742b91e8c18c}, {97, 0x1f53fe1b0bbacb2d}, {85, 0x86c070230d3cdaf1}, {0, 0xcbf29ce484222325}}}},
    {25, 0, {{{171, 0xce17f6697c8ba379}, {331, 0x603369d2ffc47357}, {732, 0xbef608fca65446bc}, {622, 0x0936808600cbfb98}, {102, 0x7269ee29194107a1}, {0, 0xcbf29ce484222325}, {0, 0xcbf29ce484222325}}}},
    {26, 0, {{{3, 0xd4a4a87dba2a6912}, {9, 0xa43be9f050a4d993}, {11, 0x98f0a8a57cdbebdc}, {11, 0x807ab874b64ab869}, {11, 0xa4c644657d2fd312}, {5, 0xe1e745442b42a7fc}, {0, 0xcbf29ce484222325}}}},
    {27, 0, {{{5, 0xa452000c7816de85}, {16, 0xd02ca717e41d8d81}, {31, 0xbee967e178d8a557}, {32, 0x1d738da98c4bdca5}, {32, 0xea653b2d3d285406}, {32, 0x197845762ae33225}, {0, 0xcbf29ce484222325}}}},
    {28, 0, {{{3, 0xd4a4a87dba2a6912}, {10, 0xc8945bcb56a85121}, {11, 0x5e84b62106989d4b}, {49, 0xd37b297c795e37c2}, {17, 0xe8ac9448d17eb57e}, {18, 0x4c59db9cd4fd0d10}, {0, 0xcbf29ce484222325}}}},
    {29, 0, {{{3, 0xd4a4a87dba2a6912}, {10, 0x8713427bdd8a84ee}, {11, 0x0af72d7f0d841b9c}, {11, 0xc0c9ea70386b9d3f}, {11, 0xd64ec92520c5dc3b}, {11, 0x133ce0218b53d0c8}, {0, 0xcbf29ce484222325}}}},
    {30, 0, {{{0, 0xcbf29ce484222325}, {29, 0xe69b5fddfc5b9144}, {57, 0xeb71d644fcbbe583}, {55, 0x013d3d374d91446f}, {49, 0x9b980023edd3adf8}, {37, 0x6c4d4dfe953728c7}, {0, 0xcbf29ce484222325}}}},
    {31, 0, {{{4, 0x2a4a29adec7b3585}, {23, 0xaed834285b58322c}, {45, 0xfdcefea0e5958a2c}, {51, 0x40be703a1d09a032}, {46, 0xf6881f8844a41213}, {37, 0xca0f4a2deb776d9c}, {0, 0xcbf29ce484222325}}}},
};
// clang-format on

TEST(GoldenCells, EveryKindAndVariantAtSevenProgresses) {
  // Nothing in the loop clears the canvas, so the recorded counts can only match if paint_cast
  // starts each drawing afresh.
  EffectCells canvas;  // one canvas for all, as the painter reuses it
  std::size_t rows = 0;
  for (const Row& row : GOLDEN) {
    ++rows;
    for (std::size_t i = 0; i < TIMES.size(); ++i) {
      // The facing and target are the same for every row, and the recorded values hold for just
      // these numbers. Changing ANGLE, DX or DY means taking the table again.
      paint_cast(canvas, row.kind, row.variant, ANGLE, DX, DY, TIMES[i]);
      // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists each
      // drawing that changed. The kind and variant are turned into int because a std::uint8_t
      // would be streamed as a character: kind 10 would print a line break instead of its number.
      EXPECT_EQ(canvas.size(), row.at[i].count) << int{row.kind} << "/" << int{row.variant} << " at " << TIMES[i];
      // Checked apart from the count, so a drawing that kept its number of cells but changed their
      // content or order is still reported.
      EXPECT_EQ(hash_of(canvas.cells()), row.at[i].hash)
          << int{row.kind} << "/" << int{row.variant} << " at " << TIMES[i];
    }
  }
  // Every kind once, the nova at every charge level, and every variant of the kinds with forms.
  EXPECT_EQ(rows, 28u + 13u + 4u + 6u + 2u);
}

// Paints each kind on two canvases with different pasts and expects the same cells. The canvases
// are reused from kind to kind, and the one called used has an extra large drawing behind it when
// the loop starts.
TEST(GoldenCells, ADrawingDependsOnlyOnItsArguments) {
  EffectCells used, fresh;
  // The table gives 344 cells for these arguments, far more than the first kinds of the loop draw,
  // so cells left over from it would stand out.
  paint_cast(used, 4, 12, ANGLE, DX, DY, 0.5f);  // a large drawing first
  // Runs over the kinds by number up to CAST_KIND_COUNT, not over the table, so a newly added kind
  // is covered without an edit here. Only variant 0 is painted.
  for (std::uint8_t kind = 0; kind < CAST_KIND_COUNT; ++kind) {
    // Progress 0.45 is not among TIMES, so this also looks at a moment that the table doesn't
    // record.
    paint_cast(used, kind, 0, ANGLE, DX, DY, 0.45f);
    paint_cast(fresh, kind, 0, ANGLE, DX, DY, 0.45f);
    // Compares the lengths and then the cells one by one in plotting order, so the same cells in
    // another order fail too.
    EXPECT_TRUE(std::ranges::equal(used.cells(), fresh.cells())) << int{kind};
  }
}

TEST(GoldenCells, LevelUpFollowsWithAFainterCircleAfterAnEighth) {
  // The second circle starts only past 0.12: compare with the one-circle drawing.
  const auto count = [](float t) {
    EffectCells canvas;
    // Goes through the dispatcher with facing and target offset at zero. Kind 30 is the one whose
    // drawing is set against level_up here.
    paint_cast(canvas, 30, 0, 0, 0, 0, t);
    return canvas.size();
  };
  const auto one_circle = [](float t) {
    EffectCells canvas;
    // Calls the builder directly, without the dispatcher, which gives the drawing with one circle
    // at the same progress.
    level_up(canvas, t, t, 1.0f);
    return canvas.size();
  };
  EXPECT_EQ(count(0.12f), one_circle(0.12f));
  // Together the two checks pin the start of the second circle between 0.12, where it must add
  // nothing, and 0.13, where it must already add at least one cell. Only the numbers of cells are
  // compared, not their places or colours.
  EXPECT_GT(count(0.13f), one_circle(0.13f));
}

}  // namespace
}  // namespace ovrid_gui::casts
