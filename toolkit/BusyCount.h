#pragma once

#include <cstdint>

namespace toolkit {

// The game's pauses: a signed 32-bit count from 0 through `bound`, really
// carried out on the calling thread. Returns the count's final value.
int32_t busyCount(int32_t bound);

}  // namespace toolkit
