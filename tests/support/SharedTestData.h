#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace pc::test {

/// The shared test corpora (JSON, PNG and JPEG files) beside the checkout, ../shared/testdata. Our
/// machines and CI have it; a clone made elsewhere does not.
inline std::filesystem::path SharedTestDataDir() {
    return (std::filesystem::path(PC_SHARED_DIR) / "testdata").lexically_normal();
}

inline std::string SharedTestData(const std::string& relative) { return (SharedTestDataDir() / relative).string(); }

inline bool HasSharedTestData() { return std::filesystem::is_directory(SharedTestDataDir()); }

}  // namespace pc::test

/// In a test body or SetUp: skips the test, naming the folder, when the corpora are not there, so
/// a fresh clone's test run passes and says what it left out.
#define PC_SKIP_WITHOUT_SHARED_TESTDATA()                                                  \
    if (!::pc::test::HasSharedTestData())                                                  \
    GTEST_SKIP() << "the test corpora folder " << ::pc::test::SharedTestDataDir().string() \
                 << " is absent; put the shared testdata there to run this test"
