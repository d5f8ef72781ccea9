#pragma once

#include <cstdint>

// 1754! is the largest factorial inside the extended range and 1755! lies
// beyond it; the counting routines answer 0 for arguments above this limit.
inline constexpr std::uint32_t LimiteContagem = 1754;
