/*
 * Drives the boss's armature from his drop into the screen to his defeat. Until enter creates it
 * m_bossAnimation is null, and the other public methods take that as a level without a boss. After
 * die has started, m_isBossDieShown shuts out further reactions, because the caller's callback
 * hangs on the end of that movement.
 */
#include "Classes/Play/Boss.h"

#include "Classes/Play/PlayStage.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kEntranceScale = 2;
constexpr float kSeatedScale = 0.9f;
constexpr float kTravelTime = 0.3f;
constexpr float kRoarTime = 2.5f;
constexpr float kSettleTime = 1;
constexpr float kHopHeight = 20;
constexpr int kHops = 14;
/// Above the header's middle.
constexpr float kSeatHeight = 20;
// In percent of damage.
constexpr int kCalmUpTo = 60;
constexpr int kFuriousFrom = 85;

// Damage up to 60 gives "normal_attack", 61 to 84 "angry", and 85 or more "anger".
std::string_view reactionTo(int damagePercent) {
    if (damagePercent >= kFuriousFrom)
        return "anger";
    return damagePercent > kCalmUpTo ? "angry" : "normal_attack";
}

} // namespace

void Boss::enter(std::function<void()> onSeated) {
    m_bossAnimation = m_stage.screen().addChild(Armature::create("boss01"), PlayZ::kBossEntrance);
    m_bossAnimation->setName("boss");
    const Size window = windowSize();
    const Size size = m_bossAnimation->getContentSize();
    // The highest centre at which the boss, at his seated scale, still fits below the top edge:
    // 1000 - 200 * 0.9 / 2 = 910 for a window 1000 high and a boss of 200.
    const float highestInView = window.height - size.height * kSeatedScale / 2;
    const Vec2 seat{window.width - size.width / 2.5f,
                    std::min(m_stage.header().getPosition().y + kSeatHeight, highestInView)};
    log::info("Boss animation size {:f}, h={:f}", size.width, size.height);
    log::info("Boss Jump to {:f}, {:f}", seat.x, seat.y);

    SoundHelper::getInstance().playSoundEffect(SoundName::kBossShowup);
    m_bossAnimation->setPosition({window.width / 2, window.height + size.height / 2});
    m_bossAnimation->setScale(kEntranceScale);
    const Action roar = call([this] { playMonsterArmature("enter", kEntranceScale); });
    const Action calmDown = call([this] { playMonsterArmature("normal", kSeatedScale); });
    const Action joinHeader = call([this] { m_bossAnimation->setZOrder(PlayZ::kHeader); });
    // calmDown runs twice: on landing, and again a second later, when it replaces any reaction to
    // a hit that came in between. He keeps his entrance layer until then, and onSeated comes last.
    m_bossAnimation->run(sequence(moveTo(kTravelTime, window.center()), roar, delay(kRoarTime),
                                  jumpTo(kTravelTime, seat, kHopHeight, kHops), calmDown, delay(kSettleTime), calmDown,
                                  joinHeader, call(std::move(onSeated))));
}

void Boss::reactToHit() {
    // A late hit must not cut the defeat short, for the win waits for its end.
    if (m_bossAnimation && !m_isBossDieShown)
        playMonsterArmature(reactionTo(m_stage.header().getKillBossPercent()), kSeatedScale);
}

void Boss::die(std::function<void()> onGone) {
    if (!m_bossAnimation) {
        onGone();
        return;
    }
    m_isBossDieShown = true;
    // Set before the movement starts, so that its end cannot come without a callback in place.
    m_bossAnimation->setCompletionCallback(std::move(onGone));
    m_bossAnimation->play("die");
}

Vec2 Boss::getWorldPosition() const {
    return m_bossAnimation ? m_bossAnimation->getWorldPosition() : Vec2{};
}

void Boss::playMonsterArmature(std::string_view movement, float scale) {
    m_bossAnimation->setScale(scale);
    m_bossAnimation->play(movement);
}
