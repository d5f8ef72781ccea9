#pragma once

#include <cstdint>

// A double as a 32-bit integer, through its general text: exactly the values
// whose general text is a whole number in range are accepted (2.9999999999999996
// gives 3), anything else raises the invalid-integer error naming that text.
std::int32_t RealParaInteiro(double v);
