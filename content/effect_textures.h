#pragma once
// Small white sprite textures for particle effects (the particle colour tints them): a glass
// shard, a four-pointed sparkle and a spark streak. Made once and shared.
#include <memory>

#include "platform/mesh.h"

namespace tr {

std::shared_ptr<Texture> ShardTexture();
std::shared_ptr<Texture> SparkleTexture();
std::shared_ptr<Texture> StreakTexture();

}  // namespace tr
