/*
 * Takes a snapshot of a hero's figures and effects, then turns it into lines of text. Of reads all
 * it needs from the hero's components, so Lines works from plain values and the text repositories
 * without touching the hero. Seconds left are measured against `now` inside Of, so a readout does
 * not count down by itself: a new one has to be taken for each redraw.
 */
#include "game/battle/units/HeroReadout.h"

#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/skills/BuffKind.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"

#include <algorithm>
#include <cmath>

namespace Game::Battle {

namespace {

using Meta::StringRepository;

constexpr int LevelTextId = 26;
constexpr int HpTextId = 8401;
constexpr int AttackTextId = 8402;
constexpr int SpeedTextId = 8403;
constexpr int MoveTextId = 8404;
constexpr int GuardTextId = 8330;
constexpr int MoveSpeedTextId = 8333;
constexpr int AttackSpeedTextId = 8334;
constexpr int AttackBuffTextId = 8335;
constexpr int FrozenTextId = 8407;
constexpr int PoisonedTextId = 8408;
constexpr int RapidBurstTextId = 8409;
constexpr int SecondsLeftTextId = 8410;

// Everything but the three named types reads as an attack buff, so another kind added to BuffKinds
// needs its own case here or it is shown under the attack text.
HeroReadout::EffectKind KindOf(Meta::SkillType type)
{
    switch (type) {
    case Meta::SkillType::DefenceBuff:
        return HeroReadout::EffectKind::Guard;
    case Meta::SkillType::MoveSpeedBuff:
        return HeroReadout::EffectKind::MoveSpeed;
    case Meta::SkillType::AttackSpeedBuff:
        return HeroReadout::EffectKind::AttackSpeed;
    default:
        return HeroReadout::EffectKind::Attack;
    }
}

// The longest wait among the givers of a buff; none when one of them keeps it while
// it lives (no timer) or is not on the lane (a spell).
std::optional<double> BuffSecondsLeft(
    const Character& hero, const CharacterHolder& holder, Meta::SkillType type, double now)
{
    // A single giver without an end makes the whole buff open-ended, whatever the other timers
    // say. Otherwise the last to run out decides: givers ending in 3.0 and 7.5 seconds give 7.5.
    std::optional<double> left;
    for (const auto& [source, amount] : hero.GetBuffStacker().Sources(type)) {
        // A giver is looked for on the hero's own side only.
        const Character* giver = holder.Find(hero.IsMine(), source);
        const auto end = giver == nullptr ? std::nullopt : giver->GetSkill().TimerEnd();
        if (!end) {
            return std::nullopt;
        }
        // Starting from 0.0 also keeps the result from going negative: an end at 10.0 with `now`
        // at 10.2 gives 0, not -0.2.
        left = std::max(left.value_or(0.0), *end - now);
    }
    return left;
}

// `value` to `1 / scale`: the division gives the float nearest the shown decimal.
std::string Figure(float value, float scale)
{
    // At scale 100, 0.8333 becomes 83 and then 0.83; at scale 10, 7.46 becomes 75 and then 7.5.
    return StringRepository::FormatArgument(std::round(value * scale) / scale);
}

std::string EffectText(const HeroReadout::Effect& effect)
{
    switch (effect.Kind) {
    case HeroReadout::EffectKind::Guard:
        return StringRepository::GetWithFormat(GuardTextId, effect.Amount);
    case HeroReadout::EffectKind::MoveSpeed:
        return StringRepository::GetWithFormat(MoveSpeedTextId, effect.Amount);
    case HeroReadout::EffectKind::AttackSpeed:
        return StringRepository::GetWithFormat(AttackSpeedTextId, effect.Amount);
    case HeroReadout::EffectKind::Attack:
        return StringRepository::GetWithFormat(AttackBuffTextId, effect.Amount);
    case HeroReadout::EffectKind::Frozen:
        return StringRepository::Get(FrozenTextId);
    case HeroReadout::EffectKind::Poisoned:
        return StringRepository::Get(PoisonedTextId);
    // Leaves the switch for the return below. With no default label, a compiler can still warn
    // when a new kind has no case.
    case HeroReadout::EffectKind::RapidBurst:
        break;
    }
    return StringRepository::GetWithFormat(RapidBurstTextId, effect.Amount);
}

} // namespace

HeroReadout HeroReadout::Of(const Character& hero, const CharacterHolder& holder, double now, float attackClipSeconds)
{
    HeroReadout readout;
    readout.CharacterId = hero.CharacterId();
    readout.IsMine = hero.IsMine();
    readout.Star = hero.Star();
    readout.Level = hero.Level();
    const HpSetter& hp = hero.GetHpChecker().GetHpSetter();
    readout.Hp = hp.Hp();
    readout.MaxHp = hp.MaxHp();
    readout.Attack = hero.GetAttacker().Damage;
    // At speed 1 an attack lasts one clip, so speed over clip length is the rate: speed 1.5 with a
    // clip of 0.75 seconds gives 2 attacks per second. The clip length must not be zero.
    readout.AttacksPerSecond = hero.GetAnimation().GetAttackSpeed() / attackClipSeconds;
    // The sign is dropped, so a run speed of -1.2 reads as 1.2.
    readout.MoveSpeed = std::abs(hero.GetRunner().GetRunSpeed());

    for (const Meta::SkillType type : BuffKinds) {
        const std::int32_t amount = hero.GetBuffStacker().Get(type);
        // A buff of exactly 0 is still listed while it has a source; a negative amount or an empty
        // source list leaves it out.
        if (amount >= 0 && !hero.GetBuffStacker().Sources(type).empty()) {
            readout.Effects.push_back({ KindOf(type), amount, BuffSecondsLeft(hero, holder, type, now) });
        }
    }
    if (hero.GetStatus() == CharacterStatus::Freezing) {
        // If the thaw time has passed but the status still says Freezing, the line shows 0 seconds
        // instead of a negative number. Poison below is treated alike.
        readout.Effects.push_back({ EffectKind::Frozen, 0, std::max(0.0, hero.ThawTime() - now) });
    }
    if (hero.IsPoisoned()) {
        readout.Effects.push_back({ EffectKind::Poisoned, 0, std::max(0.0, hero.PoisonEndTime() - now) });
    }
    if (const int burst = hero.GetAnimation().GetAttackSpeedIncreaseCount(); burst > 0) {
        // A burst is used up by attacks, not by the clock, so it carries no seconds.
        readout.Effects.push_back({ EffectKind::RapidBurst, burst, std::nullopt });
    }
    return readout;
}

std::vector<std::string> HeroReadout::Lines() const
{
    std::string grade;
    for (int i = 0; i < Star; ++i) {
        grade += "★";
    }
    // Hit points are rounded up, so a hero left with 0.3 shows 1 and not 0; the maximum and the
    // attack go to the nearest whole number.
    std::vector<std::string> lines {
        Meta::CharacterRepository::Get(CharacterId).GetName() + " " + grade + " " + StringRepository::Get(LevelTextId)
            + " " + std::to_string(Level),
        StringRepository::GetWithFormat(HpTextId,
            Meta::FormatThousands(std::lround(std::ceil(Hp))) + " / " + Meta::FormatThousands(std::lround(MaxHp))),
        StringRepository::GetWithFormat(AttackTextId, Meta::FormatThousands(std::lround(Attack))) + " · "
            + StringRepository::GetWithFormat(SpeedTextId, Figure(AttacksPerSecond, 100.0f)) + " · "
            + StringRepository::GetWithFormat(MoveTextId, Figure(MoveSpeed, 100.0f)),
    };
    for (const Effect& effect : Effects) {
        std::string line = EffectText(effect);
        // An effect without seconds ends at its own text; the others get the time in tenths.
        if (effect.SecondsLeft) {
            line += " · "
                + StringRepository::GetWithFormat(
                    SecondsLeftTextId, Figure(static_cast<float>(*effect.SecondsLeft), 10.0f));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Game::Battle
