/*
 * Plays random levels through the fixture, which holds all the checks.
 */
#include "tests/support/RandomPlay.h"

TEST_F(RandomPlay, EveryMoveComesToASoundRest) {
    playRandomLevels(8, {});
}
