#include "platform/services/Trace.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace pc {
namespace {

namespace fs = std::filesystem;

int Lines(const fs::path& p) {
    std::ifstream in(p);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// Written to the file whether kept or not; kept in memory only while keeping is on, and switching
// it off forgets what was kept (a long game must not hold every event).
TEST(TraceTest, KeepingInMemoryIsSeparateFromWritingTheFile) {
    Trace& t = Trace::Get();
    const fs::path file = fs::path(PC_BINARY_DIR) / "test-trace-keep.jsonl";
    ASSERT_TRUE(t.Open(file.string()));
    t.Clear();
    t.Event("scene", {{"name", "a"}});
    ASSERT_EQ(t.Events().size(), 1u);

    t.SetKeepEvents(false);
    EXPECT_TRUE(t.Events().empty());
    for (int i = 0; i < 1000; ++i) t.Event("sound", {{"name", "tick"}});
    t.Record({{"dump", true}});
    EXPECT_TRUE(t.Events().empty());

    t.SetKeepEvents(true);
    t.Event("scene", {{"name", "b"}});
    ASSERT_EQ(t.Events().size(), 1u);
    EXPECT_EQ(t.Events()[0].value("name", ""), "b");
    t.Close();
    EXPECT_EQ(Lines(file), 1003);
    t.Clear();
}

}  // namespace
}  // namespace pc
