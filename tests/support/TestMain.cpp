/*
 * Hands the command line to GoogleTest and returns its result as the exit code.
 */
#include <gtest/gtest.h>

#include "platform/services/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
