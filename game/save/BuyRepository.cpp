/*
 * Decides what the player may acquire, grants the rewards and books them in BuyData, adding the
 * clock, the design tables and saving that BuyData lacks. A shop purchase runs through
 * GrantProduct, which checks the limit, calls BuyItem and saves at once. The battle pass side
 * derives the current step from the points on each call and stores no step. Its end date follows
 * the season stored in the data, so CheckPassSeason has to move the data to the running season
 * before points can be earned in it.
 */
#include "game/save/BuyRepository.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/PassRepository.h"
#include "game/save/PassSeason.h"
#include "game/save/PlayerMessages.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/IClock.h"
#include "game/values/EventName.h"
#include "game/values/ProductId.h"

namespace Save {

namespace {

constexpr int savingText = 8005;

// Reasons why a pass reward cannot be claimed.
constexpr int noPremiumPass = 0;
constexpr int notReached = 1;
constexpr int alreadyClaimed = 2;
constexpr int claimable = -1;

} // namespace

bool BuyRepository::CanBuy(int id) const
{
    // The end instant itself already counts as over, as it does in AddPassPoint.
    return _buy.CanBuy(id, _timeAPI.GetNow().Utc >= GetPassEndDate().Utc);
}

int BuyRepository::CannotBuyReason(int id) const
{
    return _buy.CannotBuyReason(id);
}

bool BuyRepository::HaveProduct(Meta::ProductType type, int productId) const
{
    return _buy.HaveProduct(type, productId);
}

// Does not test the limit itself. The returned reference is the table's own row, so the caller
// must not keep it beyond the table's life.
const Meta::InAppProductMeta& BuyRepository::BuyItem(int id)
{
    const Meta::InAppProductMeta* row = Meta::CurrentTable<Meta::InAppProductMeta>().Find(id);
    if (row == nullptr) {
        Engine::Fatal("잘못된 상품 아이디입니다.");
    }
    UserDB::Currency().GetReward(row->RewardType, row->RewardCounts, 0);
    // Adverts are granted and booked like other products but count neither as a purchase record
    // nor as an analytics event.
    if (row->ProductType != Meta::ProductType::Ad) {
        RecordRepository& records = UserDB::Record();
        // Raised before the event is built, so the event includes this purchase: the third one is
        // sent as 3.
        records.AddRecord(RecordType::Purchase, 1);
        namespace Event = Values::EventName;
        PlayerState::Current().GetAnalytics().SendEvent(Event::Purchase,
            { { Event::productIdParameter, id },
                { Event::numberOfPurchasesParameter, records.GetAsInt(RecordType::Purchase) },
                { Event::playTimeParameter, records.GetAsInt(RecordType::PlayTime) },
                { Event::loginDaysParameter, records.GetAsInt(RecordType::LoginDay) } });
    }
    _buy.Buy(row->ProductType, id);
    return *row;
}

const Meta::InAppProductMeta* BuyRepository::GrantProduct(int id, std::function<void()> afterSave)
{
    if (!CanBuy(id)) {
        return nullptr;
    }
    const Meta::InAppProductMeta& row = BuyItem(id);
    PlayerMessages::Instance().OpenSave(savingText);
    SaveRepository& save = SaveRepository::Instance();
    // Set before the save starts, so that the action is in place when the save finishes.
    save.SetSaveDoneAction(std::move(afterSave));
    save.SaveImmediate(true);
    return &row;
}

void BuyRepository::DayChanged()
{
    _buy.DayChanged();
}

void BuyRepository::AddPiggyGold(int gold)
{
    _buy.AddPiggyGold(gold);
}

int BuyRepository::GetPiggyGold() const
{
    return _buy.PiggyGold();
}

bool BuyRepository::IsPiggyFull() const
{
    return _buy.IsPiggyFull();
}

const Meta::PassMeta& BuyRepository::GetCurStep() const
{
    return Meta::PassRepository::GetStep(_buy.PassPoint());
}

bool BuyRepository::IsAllPassComplete() const
{
    // The current step is the first unreached one, so its need can be met only when it is the
    // last. With needs 100, 200 and 300, 150 points give step 2 and false, while 320 give step 3
    // and true.
    return _buy.PassPoint() >= GetCurStep().NeedPoints;
}

bool BuyRepository::IsPassComplete(int id) const
{
    return _buy.PassPoint() >= Meta::PassRepository::GetNeedPoint(id);
}

int BuyRepository::GetCurPassSeason() const
{
    return PassSeason::Current(_timeAPI.GetNow(), PassSeason::Duration());
}

Values::DateTime BuyRepository::GetPassEndDate() const
{
    return PassSeason::EndDate(_buy.PassSeason(), _timeAPI.GetNow(), PassSeason::Duration());
}

// The change empties points and claims as well, so rewards left unclaimed go with the old season.
bool BuyRepository::CheckPassSeason()
{
    const int season = GetCurPassSeason();
    if (season == _buy.PassSeason()) {
        return false;
    }
    _buy.SetPassSeason(season);
    return true;
}

int BuyRepository::GetMyPassSeason() const
{
    return _buy.PassSeason();
}

bool BuyRepository::AddPassPoint(bool isWin)
{
    if (_timeAPI.GetNow().Utc >= GetPassEndDate().Utc) {
        return false;
    }
    _buy.AddPassPoint(Meta::BaseRepository::GetPassPoint(isWin));
    return true;
}

int BuyRepository::GetPassPoint() const
{
    return _buy.PassPoint();
}

bool BuyRepository::HavePremiumPass() const
{
    return _buy.HaveProduct(Meta::ProductType::Pass, Values::ProductId::battlePassId);
}

// The first failing check decides: without the premium pass a premium reward answers 0, even if
// its step is not reached either.
int BuyRepository::GetReasonOfWhyCanNotGetPassReward(bool isPremium, int id) const
{
    if (isPremium && !HavePremiumPass()) {
        return noPremiumPass;
    }
    if (_buy.PassPoint() < Meta::PassRepository::GetNeedPoint(id)) {
        return notReached;
    }
    if (_buy.IsPassRewarded(isPremium, id)) {
        return alreadyClaimed;
    }
    return claimable;
}

const Meta::PassMeta* BuyRepository::GetPassReward(bool isPremium, int id)
{
    // Checking here keeps each claim single: a repeated call finds the id booked and grants
    // nothing.
    if (GetReasonOfWhyCanNotGetPassReward(isPremium, id) != claimable) {
        return nullptr;
    }
    const Meta::PassMeta& row = Meta::PassRepository::Get(id);
    if (isPremium) {
        UserDB::Currency().GetReward(row.PremiumRewardType, row.PremiumRewardCounts, row.PremiumRewardValue);
    } else {
        UserDB::Currency().GetReward(row.FreeRewardType, row.FreeRewardCounts, row.FreeRewardValue);
    }
    // Booked before the save is asked for, so that the save covers the claim as well as the
    // reward.
    _buy.AddPassRewarded(isPremium, id);
    // Gemstone rewards ask for no save of their own.
    SaveRepository::Instance().Save();
    return &row;
}

bool BuyRepository::HavePassReward() const
{
    const bool premium = HavePremiumPass();
    // Steps below the current one are reached by definition, so only the claims need checking, not
    // the points.
    for (int id = 1; id < GetCurStep().Id; ++id) {
        if (!_buy.IsPassRewarded(false, id) || (premium && !_buy.IsPassRewarded(true, id))) {
            return true;
        }
    }
    return false;
}

bool BuyRepository::HaveAnyPassReward() const
{
    const bool premium = HavePremiumPass();
    // Includes the current step, which may be unreached, so each id goes through the full check.
    for (int id = 1; id <= GetCurStep().Id; ++id) {
        if (GetReasonOfWhyCanNotGetPassReward(false, id) == claimable
            || (premium && GetReasonOfWhyCanNotGetPassReward(true, id) == claimable)) {
            return true;
        }
    }
    return false;
}

// With needs 100 and 200, 150 points give step 2, a previous need of 100 and a fill of (150 - 100)
// / (200 - 100) = 0.5. Once all steps are complete, the points shown stop at the last need and the
// fill stays 1.
BuyRepository::PassProgress BuyRepository::GetPassProgress() const
{
    const Meta::PassMeta& step = GetCurStep();
    const bool all = IsAllPassComplete();
    const int previous = step.Id == 1 ? 0 : Meta::PassRepository::GetNeedPoint(step.Id - 1);
    PassProgress progress { step.Id, all, all ? step.NeedPoints : _buy.PassPoint(), step.NeedPoints, previous, 1.0 };
    // Also prevents a division by zero when two neighbouring steps have the same need.
    if (!all && step.NeedPoints > previous) {
        progress.Fill = static_cast<double>(_buy.PassPoint() - previous) / (step.NeedPoints - previous);
    }
    return progress;
}

} // namespace Save
