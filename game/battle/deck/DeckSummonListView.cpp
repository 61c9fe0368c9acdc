/*
 * Runs the player's summon row: a card drawn from the saved deck is previewed for a countdown,
 * joins the right end of the row and merges into its left neighbour if that one accepts it. _decks
 * holds the row in order, while _deckObjs owns no order and serves as the pool of card objects.
 * _previewHoldId links the steps: -1 means no card is ready, any other value is a card that may
 * enter. Generation sets it, GenerateDeck consumes it, and RemoveDeck uses it to tell whether a
 * card was held back by a full row.
 */
#include "game/battle/deck/DeckSummonListView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckPosSetter.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/RecordType.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"
#include "game/values/GameRule.h"

#include <algorithm>
#include <cmath>

namespace Game::Battle {

namespace {

constexpr int MaxDeckCount = Values::GameRule::maxDeckCount;

// A missing component is fatal here, so the parts stored by Awake are used later without null
// checks.
template <typename T> T* Part(Engine::GameObject& parent, std::string_view path)
{
    T* part = parent.FindRequired(path).GetComponent<T>();
    if (part == nullptr) {
        Engine::Fatal("summon row: \"{}\" lacks its component", path);
    }
    return part;
}

} // namespace

void DeckSummonListView::Awake()
{
    Engine::GameObject* otherParent = GetGameObject().GetParent();
    if (otherParent == nullptr) {
        Engine::Fatal("summon row: the row needs a parent holding DeckPosSetter");
    }
    _poses = Part<DeckPosSetter>(*otherParent, "DeckPosSetter");
    Engine::GameObject& preview = otherParent->FindRequired("SummonPreview");
    _previewImg = Part<Engine::UI::Image>(preview, "ImagePreview");
    _previewBgImg = Part<Engine::UI::Image>(preview, "ImageFrame");
    _previewBlockImg = Part<Engine::UI::Image>(preview, "ImageBlock");
    _timeText = Part<Engine::UI::Text>(preview, "TextTime");
    _deckObjs.reserve(2 * MaxDeckCount);
    // Comes after _poses is found, because MakeCard dereferences it to bind each card.
    for (int i = 0; i < MaxDeckCount; ++i) {
        MakeCard();
    }
}

SummonDeckView& DeckSummonListView::MakeCard()
{
    Engine::GameObject& made = GetWorld().Instantiate(CardTemplate, &GetGameObject());
    auto* card = made.GetComponent<SummonDeckView>();
    if (card == nullptr) {
        Engine::Fatal("template \"{}\" carries no SummonDeckView", CardTemplate);
    }
    card->Bind(*this, *_poses);
    _deckObjs.push_back(card);
    return *card;
}

SummonDeckView& DeckSummonListView::TakeFreeCard()
{
    // A card that has left the row cannot be reused while its object is still active, so the pool
    // may grow past MaxDeckCount.
    for (SummonDeckView* card : _deckObjs) {
        if (!card->GetGameObject().IsActiveSelf()) {
            return *card;
        }
    }
    return MakeCard();
}

void DeckSummonListView::ReadyGame()
{
    _isOver = false;
    _previewHoldId = DrawCard();
    SetPreview(_previewHoldId);
    // SetPreview has just filled the mask, and this clears it again: the first card is ready
    // without a countdown.
    _previewBlockImg->SetFillAmount(0.0f);
    _timeText->SetText("");
}

void DeckSummonListView::StartGame()
{
    _decks.clear();
    if (_previewHoldId == -1) {
        // Started without the ready step (a tutorial's own order): draw the first card now.
        _previewHoldId = DrawCard();
    }
    GenerateDeck(true);
    StartGeneration();
}

void DeckSummonListView::GameOver()
{
    _isOver = true;
    StopAllRoutines();
    _generation = {};
    // The mask's tween runs apart from the routines, so stopping those does not end it.
    GetWorld().GetSystem<Engine::Tweens>().Kill(*_previewBlockImg);
    // Goes through the pool and not the row, so cards that already left the row but are still
    // showing close as well.
    for (SummonDeckView* card : _deckObjs) {
        card->Close();
    }
    _decks.clear();
}

void DeckSummonListView::TutorialSummon()
{
    // Always the row's first card: a card object's own place in the pool says nothing
    // about where it stands now.
    if (!_decks.empty()) {
        _decks.front()->UseDeck();
    }
}

SummonDeckView* DeckSummonListView::DeckAt(int idx) const
{
    return idx >= 0 && idx < StackCount() ? _decks[static_cast<std::size_t>(idx)] : nullptr;
}

const std::string& DeckSummonListView::CountdownText() const
{
    return _timeText->GetText();
}

float DeckSummonListView::PreviewMask() const
{
    return _previewBlockImg->FillAmount;
}

bool DeckSummonListView::GenerateDeck(bool isFirst)
{
    if (_isOver || _previewHoldId == -1 || StackCount() > MaxDeckCount) {
        return false;
    }
    // A full row takes one more card only if its last card accepts it at star 1. The card then
    // stands one place past the limit until TryMerge folds it in.
    if (StackCount() == MaxDeckCount && !_decks.back()->CanAdd(_previewHoldId, 1)) {
        return false;
    }
    SummonDeckView& card = TakeFreeCard();
    const int slot = StackCount();
    card.Set(_previewHoldId, isFirst, slot);
    _decks.push_back(&card);
    // Reported before TryMerge, which may take the card out of the row again at once.
    BattleEvents::Of(GetWorld()).CardEntered(true, card.Id(), card.Star(), slot);
    TryMerge(slot);
    return true;
}

// Tests the card at `checkOrder` against its left neighbour, and only that pair. With 2 in a row
// of four, card 2 goes into card 1, card 3 moves to place 2, and the merge is reported at 1.
void DeckSummonListView::TryMerge(int checkOrder)
{
    if (checkOrder < 1 || checkOrder >= StackCount()) {
        return;
    }
    SummonDeckView& left = *_decks[static_cast<std::size_t>(checkOrder - 1)];
    SummonDeckView& right = *_decks[static_cast<std::size_t>(checkOrder)];
    if (!left.CanAdd(right.Id(), right.Star())) {
        return;
    }
    left.MergeWithOtherDeck(right.Star());
    right.MergeToOtherDeck(left);
    PushDeckToLeft(checkOrder);
    BattleEvents::Of(GetWorld()).CardsMerged(true, checkOrder - 1, left.Star());
}

void DeckSummonListView::PushDeckToLeft(int removedIdx)
{
    _decks.erase(_decks.begin() + removedIdx);
    for (int idx = removedIdx; idx < StackCount(); ++idx) {
        _decks[static_cast<std::size_t>(idx)]->MoveToIdx(true, idx);
    }
}

void DeckSummonListView::RemoveDeck(SummonDeckView& deck)
{
    const auto found = std::find(_decks.begin(), _decks.end(), &deck);
    if (found == _decks.end()) {
        return;
    }
    const int idx = static_cast<int>(found - _decks.begin());
    // Both reports go out before the row closes up, so `idx` is still the place the card was
    // played from.
    PlayerPresses::Tell(GetWorld(), PlayerPress { PressKind::Card, idx, deck.Id(), deck.Star() });
    BattleEvents::Of(GetWorld()).CardPlayed(true, idx, deck.Id(), deck.Star());
    PushDeckToLeft(idx);
    // The removal made the cards at idx - 1 and idx neighbours, so they may merge now. For the
    // first card idx is 0 and TryMerge returns.
    TryMerge(idx);
    // A held card enters the freed place and a new countdown begins. During a countdown the id is
    // -1, and playing a card leaves the timer alone.
    if (_previewHoldId != -1) {
        GenerateDeck(false);
        StartGeneration();
    }
}

void DeckSummonListView::Summon(int characterId, int star)
{
    if (BattleManager* manager = BattleManager::Instance(GetWorld())) {
        manager->SpawnCharacter(characterId, star);
    }
}

void DeckSummonListView::StartGeneration()
{
    // The old routine is stopped first so that two countdowns never feed the row together.
    if (_generation) {
        StopRoutine(_generation);
    }
    _generation = StartRoutine(Generation());
}

Engine::Routine DeckSummonListView::Generation()
{
    RecordDeckUse();
    const double term = Values::GameRule::deckGenerationTerm;
    while (true) {
        // Marks the drawn card as not ready until the countdown ends, so RemoveDeck cannot bring
        // it in early.
        _previewHoldId = -1;
        const int next = DrawCard();
        SetPreview(next);
        auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
        tweens.Kill(*_previewBlockImg);
        tweens.Fill(*_previewBlockImg, 0.0f, term - PreviewFillLead).SetEase(Engine::Ease::Linear);
        // Each pass shows the seconds left, rounded up, and waits a whole second. A term of 2.5
        // would show 3, 2, 1 and take three seconds.
        for (double countdown = term; countdown > 0; countdown -= 1.0) {
            _timeText->SetText(std::to_string(static_cast<int>(std::ceil(countdown))));
            co_await Wait(1.0);
        }
        _timeText->SetText("");
        _previewHoldId = next;
        // On false the held id stays set for RemoveDeck to find, and the handle is cleared so
        // StartGeneration does not stop a routine that has ended.
        if (!GenerateDeck(false)) {
            // Held: the card waits in the preview until a card is used.
            _generation = {};
            co_return;
        }
    }
}

// Called once for each start of Generation, not for each card drawn.
void DeckSummonListView::RecordDeckUse()
{
    Save::PlayerState& player = Save::PlayerState::Current();
    for (const int id : Save::UserDB::Battle().GetDeck()) {
        Save::UserDB::Record().AddRecord(Save::RecordType::OftenHero, id);
        player.GetAnalytics().SendEvent("use_" + Meta::CharacterRepository::GetResource(id));
    }
}

int DeckSummonListView::DrawCard()
{
    const std::vector<int>& deck = Save::UserDB::Battle().GetDeck();
    if (deck.empty()) {
        Engine::Fatal("summon row: the player's deck is empty");
    }
    if (_cardDraw) {
        return _cardDraw(deck);
    }
    // The deck itself is left unchanged, so the same hero can come up twice running. For five
    // cards the bounds passed are 0 and 4.
    const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(deck.size()) - 1);
    return deck[static_cast<std::size_t>(pick)];
}

void DeckSummonListView::SetPreview(int characterId)
{
    _previewId = characterId;
    _previewBlockImg->SetFillAmount(1.0f);
    _previewImg->Sprite = UI::SpritePool::GetCharacter(characterId);
    _previewBgImg->Sprite = UI::SpritePool::GetClassDeck(characterId);
}

} // namespace Game::Battle
