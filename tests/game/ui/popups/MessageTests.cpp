/*
 * Drives messages through MessageOpener in a fresh popup world and checks what shows on screen:
 * whether the popup is on and how opaque its CanvasGroup is. Time moves through
 * game.Frames().RunFor, so each expectation sits at a known point of the one-second fade. Error
 * and confirm messages end by themselves, while the save message waits for CloseSave.
 */
#include "PopupFixture.h"
#include "game/ui/popups/ManualCloseMessagePopup.h"
#include "game/ui/popups/MessageOpener.h"

#include <gtest/gtest.h>

namespace {

using Testing::PopupWorld;
using UI::PopupType;

// A message carries the text it writes to.
template <typename T> void WithText(T& popup)
{
    // Define runs this setup right after adding the popup component, so the text child exists
    // before a message is opened.
    Engine::GameObject& text = popup.GetGameObject().CreateChild("TextMessage");
    text.AddComponent<Engine::UI::RectTransform>();
    text.AddComponent<Engine::UI::Text>();
}

class MessageTest : public ::testing::Test {
protected:
    MessageTest()
    {
        game.Define<UI::MessagePopup>("ErrorMessagePopup", WithText<UI::MessagePopup>);
        game.Define<UI::MessagePopup>("ConfirmMessagePopup", WithText<UI::MessagePopup>);
        game.Define<UI::ManualCloseMessagePopup>("SaveMessagePopup", WithText<UI::ManualCloseMessagePopup>);
    }

    // A typed lookup gives null for a popup of another class, so ask here just for the three types
    // defined above.
    UI::MessagePopup& Message(PopupType type) { return *game.Pool().GetPopup<UI::MessagePopup>(type); }
    float Alpha(PopupType type) { return Message(type).GetComponent<Engine::UI::CanvasGroup>()->Alpha; }

    PopupWorld game;
};

TEST_F(MessageTest, ASecondMessageReplacesTheFirstAndRestartsTheFade)
{
    UI::MessageOpener::OpenError(game.World(), "first");
    game.Frames().RunFor(0.6);
    ASSERT_LT(Alpha(PopupType::ErrorMessage), 1.0f) << "the first message is fading";

    UI::MessageOpener::OpenError(game.World(), "second");
    UI::MessagePopup& error = Message(PopupType::ErrorMessage);
    EXPECT_EQ("second", error.GetMessage());
    EXPECT_FLOAT_EQ(1.0f, Alpha(PopupType::ErrorMessage));

    // Now 1.2 s after the first call, past its end, but only 0.6 s into the second message's own
    // second.
    game.Frames().RunFor(0.6);
    EXPECT_TRUE(error.IsOn()) << "the first message's end must not hide the second";
    EXPECT_GT(Alpha(PopupType::ErrorMessage), 0.0f);

    game.Frames().RunFor(0.5);
    EXPECT_FALSE(error.IsOn()) << "gone one second after the second call";
    EXPECT_TRUE(game.Pool().ClosableStack().empty());
    EXPECT_TRUE(game.Pool().NonClosableStack().empty()) << "messages stay off the stacks";
}

TEST_F(MessageTest, TheFadeIsSlowAtFirst)
{
    UI::MessageOpener::OpenConfirm(game.World(), "done");
    // The curve falls by about 0.5 per second at this point, so the tolerance of 0.03 forgives
    // roughly 0.06 s of frame rounding.
    game.Frames().RunFor(0.5);
    // An in-quart curve has covered only a sixteenth of the way at half time.
    EXPECT_NEAR(1.0f - 0.0625f, Alpha(PopupType::ConfirmMessage), 0.03f);
}

TEST_F(MessageTest, TheSaveMessageStaysUntilClosed)
{
    UI::MessageOpener::OpenSave(game.World(), "saving");
    // Three times the life of a timed message.
    game.Frames().RunFor(3.0);
    UI::MessagePopup& save = Message(PopupType::SaveMessage);
    EXPECT_TRUE(save.IsOn());
    EXPECT_FLOAT_EQ(1.0f, Alpha(PopupType::SaveMessage));
    UI::MessageOpener::CloseSave(game.World());
    EXPECT_FALSE(save.IsOn());
}

TEST_F(MessageTest, ASaveMessageAfterAFadingOneShowsAtFullAlpha)
{
    UI::MessageOpener::OpenSave(game.World(), "saving");
    UI::MessageOpener::CloseSave(game.World());
    UI::MessageOpener::OpenSave(game.World(), "saving again");
    game.Frames().RunFor(2.0);
    EXPECT_TRUE(Message(PopupType::SaveMessage).IsOn());
    EXPECT_FLOAT_EQ(1.0f, Alpha(PopupType::SaveMessage));
}

} // namespace
