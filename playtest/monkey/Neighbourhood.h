// The other people in the data folder: friends with progress of their own, who send hearts and take up invitations.
#pragma once

#include "desktop/Profile.h"
#include "engine/core/Random.h"

class Neighbourhood {
public:
    /// The friends are about as far as `level`.
    Neighbourhood(Profile player, int level, engine::Random& dice);

    /// Someone sends a heart or asks for one, and everyone who is invited accepts.
    void stir();
    /// The player has played on elsewhere.
    void raiseCloudLevel(int level) const;

private:
    Profile m_player;
    engine::Random& m_dice;
    std::vector<std::string> m_friends;
    std::vector<std::string> m_strangers;
};
