/*
 * Builds extended reals from their raw fields, significand bytes first and the sign-and-exponent
 * word after.
 */
#include "Real.h"

#include <cstdint>
#include <cstring>

namespace {

Real FromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    // Zero-filled so any bytes past the ten written are defined.
    unsigned char bytes[sizeof(Real)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    Real value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

const Real E = FromBits(0xADF85458A2BB4A9BULL, 0x4000);
