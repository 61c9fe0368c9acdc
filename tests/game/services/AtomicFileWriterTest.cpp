#include "game/services/AtomicFileWriter.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The save holds the player's purchases and progress: other accounts may not read it,
// while the design tables beside the game stay readable by all.
TEST(AtomicFileWriter, KeepsTheSaveToItsOwner)
{
    const Testing::TempDir dir;
    const auto file = dir.Path() / "save";
    std::optional<Services::ISaveWriter::Failure> answer;
    Services::AtomicFileWriter().Write(file, "{}", [&answer](const auto& failure) { answer = failure; });
    ASSERT_TRUE(answer) << "answered before Write returns";
    ASSERT_FALSE(*answer);
    struct stat info { };
    ASSERT_EQ(0, ::stat(file.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_EQ("{}", Engine::ReadFile(file).value_or(""));
}

} // namespace
