/*
 * Saves the same bytes twice through LocalCloudSave, first to a free path and then to one blocked
 * by a folder. Each call must add one answer to a shared list: empty for success, filled for
 * failure.
 */
#include "game/services/LocalCloudSave.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalCloudSave, AnswersOnceWithWhetherTheCopyWasWritten)
{
    Testing::TempDir folder;
    const auto file = folder.Path() / "savedgames" / "veltrana";
    Services::LocalCloudSave cloud(file);
    const std::vector<std::uint8_t> bytes { 's', 'a', 'v', 'e' };

    std::vector<Services::ICloudSave::Failure> answers;
    cloud.SaveGame(bytes, [&](const Services::ICloudSave::Failure& failure) { answers.push_back(failure); });
    // Checked straight after the call with nothing pumped in between, so the answer must arrive
    // before SaveGame returns.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]) << *answers[0];
    EXPECT_EQ(Engine::ReadFile(file), "save");

    // A folder where the copy should go: the write cannot replace it.
    std::filesystem::remove(file);
    // The file is removed first because a folder cannot be created over it. The inner folder keeps
    // the obstacle from being empty.
    std::filesystem::create_directories(file / "in-the-way");
    cloud.SaveGame(bytes, [&](const Services::ICloudSave::Failure& failure) { answers.push_back(failure); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1]) << "a failed write is reported as a failure";
}

} // namespace
