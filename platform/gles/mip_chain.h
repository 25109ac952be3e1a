#pragma once
// A texture's mip levels made on the CPU and uploaded level by level. The driver's
// glGenerateMipmap would do it too, but on a software rasteriser it compiles a blit shader of
// its own the first time (tens of milliseconds on the first frame, and never in the shader
// cache).
//
// Each level halves both sides (a side of 1 stays 1). A texel takes its 2 x 2 parents as
// Mesa's blit does: each row's pair averaged, rounding halves up, then the two rows'
// averages averaged the same way, so the pixels are those of glGenerateMipmap there. Only
// for sides that are powers of two: other sizes are filtered differently and keep the driver.
#include <cstdint>
#include <vector>

namespace tr::gl {

bool CanBuildMipChain(int width, int height);
// The level below `rgba` (width x height RGBA texels, row after row).
std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height);
// Levels 1 and down of the bound 2D texture, from its level 0 `rgba`.
void UploadMipChain(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace tr::gl
