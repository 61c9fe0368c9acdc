/*
 * Checks that a question popup runs its action for a yes and drops it for anything else. Ask opens
 * the question with an action that notes its text in `_yes`, Press answers through a button, and
 * the tests read the list to see whose action ran.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/QuestionPopup.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Question : public testing::Test {
protected:
    Question() { _game->Instantiate("ViewMaker"); }

    void Ask(const std::string& text)
    {
        UI::MessageOpener::OpenConfirm(_game.World(), text, [this, text] { _yes.push_back(text); });
    }
    // A lookup of the same popup each time, so two questions share one object and the newer
    // replaces the older.
    UI::QuestionPopup& Popup() { return *Pool().GetPopup<UI::QuestionPopup>(UI::PopupType::Question); }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(_game.World()); }
    void Press(std::string_view button)
    {
        Popup().GetGameObject().FindRequired(button).GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    Testing::TestGame _game;
    std::vector<std::string> _yes;
};

TEST_F(Question, OnlyAYesRunsTheActionAndOnlyOnce)
{
    Ask("first?");
    EXPECT_TRUE(Popup().IsOn());
    EXPECT_EQ(Popup().GetQuestion(), "first?");
    _game.RunFor(3.0);
    EXPECT_TRUE(Popup().IsOn()) << "a question waits for its answer";
    Press("ButtonYes");
    EXPECT_FALSE(Popup().IsOn());
    // A second yes after the popup has closed: the action is gone by now, so the list still has
    // one entry.
    Popup().Answer(true);
    EXPECT_EQ(_yes, std::vector<std::string> { "first?" });

    Ask("second?");
    Press("ButtonNo");
    // A late yes can't bring back an action that a no has dropped.
    Popup().Answer(true);
    EXPECT_EQ(_yes, std::vector<std::string> { "first?" }) << "a no drops the action";
}

TEST_F(Question, TheBackKeyAndANewerQuestionCountAsNo)
{
    Ask("closed by the back key?");
    ASSERT_FALSE(Pool().ClosableStack().empty());
    // The question must be the top popup, or the pop below would close something else.
    EXPECT_EQ(Pool().ClosableStack().back(), &Popup());
    Pool().Pop(false);
    EXPECT_FALSE(Popup().IsOn());
    Popup().Answer(true);

    Ask("replaced?");
    Ask("the newer one?");
    EXPECT_EQ(Popup().GetQuestion(), "the newer one?");
    Press("ButtonYes");
    // One entry out of three questions: neither the one closed by the back key nor the replaced
    // one has run its action.
    EXPECT_EQ(_yes, std::vector<std::string> { "the newer one?" });
}

} // namespace
