#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

// The core's cases read and write numbers with the runtime's texts; each
// starts from the point as decimal separator, whatever the case before it
// chose.
class PontoDecimal : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { SetDecimalSeparator('.'); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PontoDecimal);
    return RUN_ALL_TESTS();
}
