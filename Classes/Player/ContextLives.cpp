// Lives, and the clock by which they come back.
#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <algorithm>

using namespace engine;

bool Context::hasInfiniteLives() const {
    return m_record.m_lifeInfiniteEnd > wallClock().seconds();
}

bool Context::useLife() {
    // During infinite lives the call succeeds without touching the count, the clock or the save.
    if (hasInfiniteLives())
        return true;
    if (m_record.m_lives <= 0)
        return false;

    --m_record.m_lives;
    m_record.m_lastLifeChangeTime = wallClock().seconds();
    // Only the first life spent from a full set starts the wait. Spending another while the
    // countdown runs must not restart it, or the player would lose the time already waited.
    if (m_lifeCountDownTimer <= 0) {
        m_lifeCountDownTimer = kSecondsPerLife;
        m_lifeTimerReference = m_record.m_lastLifeChangeTime;
    }
    Save();
    return true;
}

void Context::countDownLifeTimer() {
    const std::int64_t now = wallClock().seconds();
    if (now < m_lifeTimerReference) {
        // The clock has been put back. The time it jumped counts for nothing, and the countdown goes on from here.
        m_lifeTimerReference = now;
        m_record.m_lastLifeChangeTime = std::min(m_record.m_lastLifeChangeTime, now);
        return;
    }
    // While the lives are full the reference time is left to grow old. That does no harm because
    // gainLives has zeroed the countdown, so useLife sets a new reference when it starts the next
    // one.
    if (hasFullLives() || now == m_lifeTimerReference)
        return;

    m_lifeCountDownTimer -= now - m_lifeTimerReference;
    m_lifeTimerReference = now;
    if (m_lifeCountDownTimer > 0)
        return;

    // The overshoot can cover several lives. At -100 this gives (900 + 100) / 900 = 1 life and
    // leaves 800 seconds to the next; at exactly 0 it gives 1 life and a full 900.
    const std::int64_t regained = (kSecondsPerLife - m_lifeCountDownTimer) / kSecondsPerLife;
    m_lifeCountDownTimer += regained * kSecondsPerLife;
    gainLives(regained);
    m_record.m_lastLifeChangeTime = now;
    Save();
}

void Context::calculateLifeAfterInit() {
    if (hasFullLives())
        return;

    const std::int64_t now = wallClock().seconds();
    // A last change that lies in the future counts as no time away, not as a negative one.
    const std::int64_t away = std::max<std::int64_t>(now - m_record.m_lastLifeChangeTime, 0);
    const std::int64_t regained = away / kSecondsPerLife;
    log::info("saved Life {}, add life {}", m_record.m_lives, regained);
    // After 2000 seconds away, 2 lives are due and 200 seconds count towards the third, leaving
    // 700. This must be set before gainLives, which resets it to 0 if the lives become full.
    m_lifeCountDownTimer = kSecondsPerLife - away % kSecondsPerLife;
    m_lifeTimerReference = now;
    if (regained > 0) {
        gainLives(regained);
        m_record.m_lastLifeChangeTime = now;
        Save();
    }
}

void Context::restartLifeClock(std::int64_t now) {
    m_record.m_lastLifeChangeTime = m_lifeTimerReference = now;
    m_lifeCountDownTimer = hasFullLives() ? 0 : kSecondsPerLife;
}

std::string Context::getLifeCountTimerStr() const {
    return fmt::format("{:02} : {:02}", m_lifeCountDownTimer / 60, m_lifeCountDownTimer % 60);
}

bool Context::addLifeToFull() {
    if (!hasFullLives()) {
        // Adding the maximum is enough from any count, since gainLives clamps the result.
        gainLives(kMaxLives);
        m_lifeTimerReference = m_record.m_lastLifeChangeTime = wallClock().seconds();
        Save();
    }
    return true;
}

bool Context::receiveLifeFromFriends(int count) {
    if (hasFullLives())
        return false;
    // Worked out before gainLives, which changes the count and drops the surplus.
    const bool overflows = count > kMaxLives - m_record.m_lives;
    gainLives(count);
    Save();
    return overflows;
}

bool Context::addLife(int count) {
    if (m_record.m_lives > 0)
        return false;
    gainLives(count);
    return true;
}

void Context::addLifeInfiniteTime(std::int64_t seconds) {
    // Time is added to whatever is left: with 100 seconds to go, 900 more end 1000 seconds from
    // now. If the old period is over, the new one starts now.
    m_record.m_lifeInfiniteEnd = std::max(m_record.m_lifeInfiniteEnd, wallClock().seconds()) + seconds;
}

void Context::gainLives(std::int64_t count) {
    // The sum is made in 64 bits and clamped before it is narrowed, so a long absence cannot
    // overflow the count.
    m_record.m_lives = static_cast<int>(std::clamp<std::int64_t>(m_record.m_lives + count, 0, kMaxLives));
    if (hasFullLives())
        m_lifeCountDownTimer = 0;
}
