/*
 * Checks that a placeholder object is shown exactly while the holder beside it has no active
 * child. The tests change the hierarchy and then run one frame, in which the component looks at
 * its holder again and switches the placeholder.
 */
#include "game/ui/widgets/ContentPlaceholder.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A frame with a holder for content made later and the placeholder beside it.
class ContentPlaceholderTest : public testing::Test {
protected:
    ContentPlaceholderTest()
        : frame(world->CreateObject("Frame"))
        , stand(frame.CreateChild("Stand"))
        , holder(frame.CreateChild("Holder"))
    {
        holder.AddComponent<UI::ContentPlaceholder>().placeholder = "Stand";
    }

    // Declared first because members are initialised in this order: the frame needs the world, and
    // the other two need the frame.
    Testing::TestWorld world;
    Engine::GameObject& frame;
    Engine::GameObject& stand;
    Engine::GameObject& holder;
};

TEST_F(ContentPlaceholderTest, ShowsWhileTheHolderHasNoShownChildAndStepsAsideForContent)
{
    stand.SetActive(false);
    world.Frames(1);
    EXPECT_TRUE(stand.IsActiveSelf()) << "an empty holder, even with the placeholder hidden by the template";

    Engine::GameObject& content = holder.CreateChild("Figure");
    world.Frames(1);
    EXPECT_FALSE(stand.IsActiveSelf()) << "the content came";

    content.SetActive(false);
    // Two inactive children now, so counting children without looking at their state would wrongly
    // hide the placeholder.
    holder.CreateChild("Spare").SetActive(false);
    world.Frames(1);
    EXPECT_TRUE(stand.IsActiveSelf()) << "hidden children are no content";

    content.SetActive(true);
    world.Frames(1);
    EXPECT_FALSE(stand.IsActiveSelf());
    // Detached before it is destroyed, so the holder has already lost it when the next frame runs.
    content.SetParent(nullptr);
    world->Destroy(content);
    world.Frames(1);
    EXPECT_TRUE(stand.IsActiveSelf()) << "the content went";
}

TEST_F(ContentPlaceholderTest, APlaceholderNameWithoutItsSiblingIsATemplateFault)
{
    frame.CreateChild("Other").AddComponent<UI::ContentPlaceholder>().placeholder = "Missing";
    // Adding the component with a wrong name passes; the missing sibling is fatal only once a
    // frame runs.
    EXPECT_THROW(world.Frames(1), Engine::FatalError);
}

} // namespace
