/*
 * Publishes a version number through a file in the user folder, adds a checker to the world and
 * looks at whether the blocking update popup appears. The file has to be written before the
 * checker is added, since the tests run only 0.2 seconds afterwards. The second test then drives
 * the update from that popup, using hub faults to choose how it ends.
 */
#include "ServicesFixture.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "game/online/VersionCheckPopup.h"
#include "game/online/VersionChecker.h"
#include "game/ui/popups/PopupPool.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionCheck, OnlyANewerPublishedVersionBlocksPlay)
{
    struct Case {
        const char* Published; // nothing: no file
        bool Blocks;
    };
    // "1" does not block and "2" does, which puts the running version between them. A trailing
    // newline is accepted, while a missing file or text that is not a number lets play go on.
    for (const Case test : { Case { nullptr, false }, Case { "1", false }, Case { "0", false }, Case { "2\n", true },
             Case { "two", false } }) {
        SCOPED_TRACE(test.Published == nullptr ? "no file" : test.Published);
        Testing::ServicesFixture game;
        if (test.Published != nullptr) {
            std::filesystem::create_directories(game.Hub().Settings().AvailableVersionFile.parent_path());
            // The write returns an error value, so false means it succeeded. Its parent folder is
            // created first.
            ASSERT_FALSE(Engine::WriteFileAtomically(game.Hub().Settings().AvailableVersionFile, test.Published));
        }
        game.MakeServicesObject();
        game.World().CreateObject("Checker").AddComponent<Services::VersionChecker>();
        game.RunFor(0.2);
        EXPECT_EQ(game.IsShown("VersionCheckPopup"), test.Blocks);
        if (test.Blocks) {
            UI::PopupPool::Instance(game.World()).Pop(false);
            EXPECT_TRUE(game.IsShown("VersionCheckPopup")) << "the back key does not close it";
        }
    }
}

TEST(VersionCheck, TheUpdateReportsHowItEndedAndThePopupStays)
{
    Testing::ServicesFixture game;
    std::filesystem::create_directories(game.Hub().Settings().AvailableVersionFile.parent_path());
    ASSERT_FALSE(Engine::WriteFileAtomically(game.Hub().Settings().AvailableVersionFile, "5"));
    game.MakeServicesObject();
    game.World().CreateObject("Checker").AddComponent<Services::VersionChecker>();
    game.RunFor(0.2);
    auto& popup = Services::VersionCheckPopup::Of(game.World());
    struct Case {
        std::optional<Services::ServiceStatus> Fault;
        Services::UpdateOutcome Outcome;
    };
    // The cases share one game and popup, so their order matters: the last sets no fault and
    // expects an install, which needs the earlier faults to be used up.
    for (const Case test : { Case { Services::ServiceStatus::Cancelled, Services::UpdateOutcome::Cancelled },
             Case { Services::ServiceStatus::InternalError, Services::UpdateOutcome::Failed },
             Case { std::nullopt, Services::UpdateOutcome::Installed } }) {
        if (test.Fault) {
            game.Hub().Faults().Set("startUpdate", { test.Fault, 0.0, false, 1 });
        }
        popup.UpdateApp();
        // The outcome is read after two frames, since the update's answer is delivered through the
        // world's frames.
        game.Frames(2);
        EXPECT_EQ(popup.LastOutcome(), test.Outcome);
        EXPECT_TRUE(game.IsShown("VersionCheckPopup"));
    }
}

} // namespace
