/*
 * Drives LocalGameServices through sign-in, open, commit and read, with its answers held in a list
 * instead of run at once. A test makes a call, then Deliver runs what is waiting, so it can look
 * at the state in between or throw the answers away. Signing in comes first, and a commit needs
 * the game handed out by an open. Replacing the store over the same folder stands for the next run
 * of the program.
 */
#include "game/services/LocalGameServices.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Services::ServiceStatus;

// A store whose answers wait in a list until the test delivers them, as the main loop
// would a frame later.
struct StoreRig {
    Testing::TempDir folder;
    Services::FaultPlan faults;
    std::vector<std::function<void()>> answers;
    // Has to stay below the other members. Make() uses folder and faults, and the store's answers
    // go into the list, so these must be built before the store and destroyed after it.
    std::unique_ptr<Services::LocalGameServices> store = Make();

    std::unique_ptr<Services::LocalGameServices> Make()
    {
        // The requested delay is ignored; only Deliver decides when an answer runs. The lambda
        // keeps the rig's address, so a rig must not be moved or copied.
        auto made = std::make_unique<Services::LocalGameServices>(folder.Path(),
            Services::ServiceAnswers(
                faults, [this](double, std::function<void()> answer) { answers.push_back(std::move(answer)); }));
        made->SetChooser(
            [](const std::vector<Services::Profile>&, std::function<void(Services::ProfileChoice)> chosen) {
                // Chooses a new profile at once, so an interactive sign-in needs no further step
                // from the test.
                chosen({ Services::ProfileChoice::Kind::NewProfile, "" });
            });
        return made;
    }
    void Deliver()
    {
        // The list is taken out before it is run. An answer that makes another call then adds to
        // the empty list and waits for the next Deliver, instead of growing the vector being
        // walked.
        auto waiting = std::move(answers);
        answers.clear();
        for (auto& answer : waiting) {
            answer();
        }
    }
    Services::SavedGame Open()
    {
        Services::SavedGame opened;
        // Capturing the local by reference works because Deliver runs the answer before Open
        // returns. Other answers still waiting are run by it too.
        store->OpenSavedGame("veltrana", [&opened](ServiceStatus status, Services::SavedGame game) {
            EXPECT_EQ(status, ServiceStatus::Success);
            opened = game;
        });
        Deliver();
        return opened;
    }
};

TEST(LocalGameServices, ACommitIsAnsweredWithItsNewVersionAndLandsEvenIfTheAnswerNeverComes)
{
    StoreRig rig;
    rig.store->SignInInteractively([](ServiceStatus status) { EXPECT_EQ(status, ServiceStatus::Success); });
    rig.Deliver();
    const Services::SavedGame first = rig.Open();
    ASSERT_TRUE(first.IsOpen);

    std::optional<std::uint64_t> answered;
    rig.store->CommitSavedGame(first, { std::chrono::seconds(5), "one" }, { 1, 2, 3 },
        [&answered](ServiceStatus status, Services::SavedGame game) {
            EXPECT_EQ(status, ServiceStatus::Success);
            EXPECT_FALSE(game.IsOpen);
            answered = game.Version;
        });
    // The commit may already be on disk, but its answer must wait for Deliver.
    EXPECT_FALSE(answered) << "answered inside the call";
    rig.Deliver();
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered, first.Version + 1);

    // A second commit whose answer is dropped with the store: its files are still written.
    const Services::SavedGame second = rig.Open();
    rig.store->CommitSavedGame(second, { std::chrono::seconds(9), "two" }, { 4, 5 },
        [](ServiceStatus, auto) { ADD_FAILURE() << "no answer after the store went"; });
    // The store goes while the second commit is still unanswered. Clearing the list destroys that
    // callback without running it; running it would fail the test.
    rig.store.reset();
    rig.answers.clear();

    rig.store = rig.Make();
    // No chooser is involved this time: the new store has to find the earlier profile in the
    // folder.
    rig.store->SignInSilently([](ServiceStatus status) { EXPECT_EQ(status, ServiceStatus::Success); });
    rig.Deliver();
    const Services::SavedGame reopened = rig.Open();
    // Two commits were made, so with first.Version at 0 the first is answered with 1 and the
    // reopened game is at 2.
    EXPECT_EQ(reopened.Version, *answered + 1);
    rig.store->ReadSavedGame(reopened, [](ServiceStatus status, std::vector<std::uint8_t> bytes) {
        EXPECT_EQ(status, ServiceStatus::Success);
        EXPECT_EQ(bytes, (std::vector<std::uint8_t> { 4, 5 }));
    });
    rig.Deliver();
}

TEST(LocalGameServices, ACommitOfAClosedGameIsRefusedWithoutTouchingTheDisk)
{
    StoreRig rig;
    rig.store->SignInInteractively([](ServiceStatus) {});
    rig.Deliver();
    Services::SavedGame closed = rig.Open();
    // Only the flag changes. The version still matches the stored one, so the refusal can come
    // from nothing else.
    closed.IsOpen = false;
    std::optional<ServiceStatus> answered;
    rig.store->CommitSavedGame(closed, {}, { 1 }, [&answered](ServiceStatus status, auto) { answered = status; });
    rig.Deliver();
    EXPECT_EQ(answered, ServiceStatus::BadInput);
    // An unchanged version shows that the refused commit left no new one behind.
    EXPECT_EQ(rig.Open().Version, closed.Version);
}

} // namespace
