#include "NumberText.h"

#include <gtest/gtest.h>

// The command line reads and writes the point, whatever the regional
// settings; its queries are answered under that separator.
int main(int argc, char** argv)
{
    SetDecimalSeparator('.');
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
