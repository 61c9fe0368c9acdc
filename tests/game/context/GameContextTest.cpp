/*
 * Follows one GameContext from creation to destruction and checks that Running and FindRunning see
 * it, and its parts, only in between.
 */
#include "game/context/GameContext.h"

#include "engine/core/Fatal.h"

#include <gtest/gtest.h>

namespace {

using Context::GameContext;

TEST(GameContext, OneGameRunsAtATimeAndNothingOutlivesIt)
{
    EXPECT_EQ(GameContext::Running(), nullptr);
    int part = 5;
    {
        GameContext context;
        EXPECT_EQ(GameContext::Running(), &context);
        EXPECT_EQ(GameContext::FindRunning<int>(), nullptr) << "a part the game did not list";
        context.Add(part);
        EXPECT_EQ(GameContext::FindRunning<int>(), &part);
        EXPECT_EQ(GameContext::FindRunning<long>(), nullptr) << "found by its exact type";
        context.Remove<int>();
        EXPECT_EQ(GameContext::FindRunning<int>(), nullptr) << "a part that went before the game";
        // Added again so that the context ends with a part still listed, which the last check
        // expects to be gone.
        context.Add(part);

        // The constructor throws, so no second object exists whose destructor could clear the
        // running game.
        EXPECT_THROW(GameContext second, Engine::FatalError);
        EXPECT_EQ(GameContext::Running(), &context) << "the refused second game leaves the first running";
    }
    EXPECT_EQ(GameContext::Running(), nullptr);
    EXPECT_EQ(GameContext::FindRunning<int>(), nullptr);
}

} // namespace
