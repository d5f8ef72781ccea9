#include "MathFunctions.h"

#include <gtest/gtest.h>

TEST(Power, Placeholder) { EXPECT_EQ(Power(2, 3), 8); }
