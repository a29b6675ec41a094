// The services tests start copies of this program as child processes (a store writer that is
// killed mid-write, a store opened without write permission); those modes run instead of the
// tests when the first argument names them.
#include <gtest/gtest.h>

#include "services/StoreChild.h"

int main(int argc, char** argv) {
    int childResult = runStoreChild(argc, argv);
    if (childResult >= 0)
        return childResult;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
