/*
 * Reads the first ten bytes of E as a 64-bit significand and a 16-bit sign-and-exponent word,
 * compares both with fixed bit patterns, then compares E with a long-double literal.
 */
#include "Real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(E, HoldsItsBits)
{
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &E, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);

    EXPECT_EQ(significand, 0xADF85458A2BB4A9BULL);
    EXPECT_EQ(signAndExponent, 0x4000);
    EXPECT_EQ(E, 2.71828182845904523536028747135L) << "not the real nearest to Euler's number";
}
