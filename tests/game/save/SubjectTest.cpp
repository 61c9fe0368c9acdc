/*
 * Checks how a subject keeps its observers and how a condition is held until it is consumed. Probe
 * starts a notification walk from outside; Listener writes down each type it hears and then runs
 * an optional hook inside that walk. The hook lets a test change the set of observers while it is
 * being walked.
 */
#include "game/save/Subject.h"

#include "game/save/ConditionChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Probe : public Save::Subject {
public:
    void Raise(Save::ObserverType type) { Notify(type); }
};

class Listener : public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override
    {
        heard.push_back(type);
        if (onHear) {
            onHear();
        }
    }
    std::vector<Save::ObserverType> heard;
    std::function<void()> onHear;
};

TEST(Subject, AttachingTwiceGivesOneNotificationPerChange)
{
    Probe probe;
    Listener view;
    probe.Attach(view);
    probe.Attach(view);
    probe.Raise(Save::ObserverType::Gold);
    EXPECT_EQ(view.heard, std::vector { Save::ObserverType::Gold });
    probe.Detach(view);
    // One Detach more than needed must do no harm; the count stays at 1 from the first Raise.
    probe.Detach(view);
    probe.Raise(Save::ObserverType::Gold);
    EXPECT_EQ(view.heard.size(), 1u);
}

TEST(Subject, AnObserverAttachedDuringTheWalkIsToldInTheSameWalk)
{
    Probe probe;
    Listener first;
    Listener late;
    first.onHear = [&] { probe.Attach(late); };
    probe.Attach(first);
    probe.Raise(Save::ObserverType::Energy);
    // The observer joined only while the first one was being told, yet the same Raise reaches it.
    EXPECT_EQ(late.heard, std::vector { Save::ObserverType::Energy });
    EXPECT_EQ(first.heard.size(), 1u);
}

TEST(Subject, ACopyStartsWithoutObservers)
{
    Probe probe;
    Listener view;
    probe.Attach(view);
    Probe copy = probe;
    copy.Raise(Save::ObserverType::Hero);
    EXPECT_TRUE(view.heard.empty());
}

TEST(ConditionChecker, HoldsEachConditionOnceUntilConsumed)
{
    Save::ConditionChecker conditions;
    conditions.SetCondition(Save::ConditionType::NewHero);
    conditions.SetCondition(Save::ConditionType::NewHero);
    EXPECT_TRUE(conditions.Check(Save::ConditionType::NewHero, false));
    // Passing false only looks, so the condition is still there for this call, which passes true
    // and takes it.
    EXPECT_TRUE(conditions.Check(Save::ConditionType::NewHero, true));
    EXPECT_FALSE(conditions.Check(Save::ConditionType::NewHero, true)) << "set twice, consumed once";
    EXPECT_FALSE(conditions.Check(Save::ConditionType::LevelUp, true));
}

} // namespace
