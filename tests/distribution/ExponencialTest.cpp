/*
 * Checks only that the exponential law reports a single parameter.
 */
#include "Exponencial.h"

#include <gtest/gtest.h>

TEST(Exponencial, Placeholder) { EXPECT_EQ(TExponencial(2).NumParametros(), 1); }
