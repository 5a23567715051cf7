#pragma once
// The pacing tests' scene: the Elf with one monster straight ahead, and the swing time.

#include <chrono>
#include <cstdint>
#include <future>

#include "attack_session.hpp"

namespace ovrid_client::test::attack {
namespace {

using namespace std::chrono_literals;

constexpr ObjectId NORTH = 0x0102;  // (130, 128), straight ahead of the Elf
constexpr ObjectId OWN = 0x1234;
constexpr std::uint64_t SWING_MS = 200;

Scene one_monster() {
  Scene scene;
  scene.skills = {40};
  scene.monsters = {{.id = NORTH, .x = 130, .y = 128}};
  return scene;
}

template <class T>
bool is_ready(const std::future<T>& future) {
  return future.wait_for(0s) == std::future_status::ready;
}

}  // namespace
}  // namespace ovrid_client::test::attack
