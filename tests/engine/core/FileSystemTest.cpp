#include "engine/core/FileSystem.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Engine::FileAccess;

mode_t ModeOf(const std::filesystem::path& file)
{
    struct stat info { };
    EXPECT_EQ(0, ::stat(file.c_str(), &info)) << file;
    return info.st_mode & 0777;
}

struct AccessCase {
    const char* name;
    FileAccess access;
    mode_t mode;
};

class WrittenFileMode : public ::testing::TestWithParam<AccessCase> { };

// The mode is that of the access asked for, whatever the replaced file had, and no
// temporary is left beside it.
TEST_P(WrittenFileMode, FollowsTheAccessAskedFor)
{
    const Testing::TempDir dir;
    const auto file = dir.Path() / "sub" / "table";
    for (const char* text : { "first", "second" }) {
        ASSERT_FALSE(Engine::WriteFileAtomically(file, text, GetParam().access));
        EXPECT_EQ(GetParam().mode, ModeOf(file));
        EXPECT_EQ(text, Engine::ReadFile(file).value_or(""));
    }
    const auto other = GetParam().access == FileAccess::OwnerOnly ? FileAccess::ReadableByAll : FileAccess::OwnerOnly;
    const auto previous = dir.Path() / "sub" / "previous";
    ASSERT_FALSE(Engine::WriteFileAtomically(previous, "old", other));
    ASSERT_FALSE(Engine::WriteFileAtomically(previous, "new", GetParam().access));
    EXPECT_EQ(GetParam().mode, ModeOf(previous));
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(dir.Path() / "sub"), {}));
}

INSTANTIATE_TEST_SUITE_P(Access, WrittenFileMode,
    ::testing::Values(AccessCase { "OwnerOnly", FileAccess::OwnerOnly, 0600 },
        AccessCase { "ReadableByAll", FileAccess::ReadableByAll, 0644 }),
    [](const auto& info) { return std::string(info.param.name); });

// A folder in the way cannot be replaced, even by root: the write fails with its
// reason, what was there stays, and the temporary is gone.
TEST(WriteFileAtomically, AFailureNamesTheReasonAndLeavesNothingBehind)
{
    const Testing::TempDir dir;
    const auto target = dir.Path() / "table";
    ASSERT_FALSE(Engine::WriteFileAtomically(target / "inside", "kept"));
    const auto failure = Engine::WriteFileAtomically(target, "lost", FileAccess::ReadableByAll);
    ASSERT_TRUE(failure);
    EXPECT_NE(std::string::npos, failure->find("cannot replace")) << *failure;
    EXPECT_EQ("kept", Engine::ReadFile(target / "inside").value_or(""));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
}

} // namespace
