#pragma once

// The decimal separator is the user's regional one; each suite sets it
// explicitly so that no test depends on another one's setting.

#include "NumberText.h"

#include <gtest/gtest.h>

class CommaSeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

class PointSeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
};
