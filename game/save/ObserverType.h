#pragma once

namespace Save {

// What changed in player data. The numbers are stable: views switch on them.
enum class ObserverType {
    Energy = 0,
    Gold = 1,
    AccountLevel = 2,
    ExpScore = 3,
    TraitPoint = 4,
    Trait = 5,
    Hero = 6,
    Deck = 7,
    MissionComplete = 8,
    MissionCount = 9,
    Mission = 10,
    ShopAdd = 11,
    ShopRefresh = 12,
    ShopProductBuy = 13,
    Name = 14,
    PassPoint = 15,
    PassRewarded = 16,
    Rank = 17,
    Piggy = 18,
    ScoreRewards = 19,
};

} // namespace Save
