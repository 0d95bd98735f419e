#include "Classes/Social/TopList.h"

#include <algorithm>

TopList TopList::rank(Standing player, std::vector<Standing> friends) {
    // A selection sort, because the order in which it leaves equal scores decides who counts as beaten.
    for (auto place = friends.begin(); place != friends.end(); ++place)
        std::iter_swap(place, std::ranges::max_element(place, friends.end(), {}, &Standing::score));

    TopList list{std::move(friends), std::move(player), {}};
    std::vector<Standing>& all = list.shown;
    const int score = list.player.score;
    const auto ahead = std::ranges::count_if(all, [score](const Standing& other) { return other.score > score; });
    all.insert(all.begin() + ahead, list.player);
    int rank = 0;
    for (Standing& standing : all)
        standing.rank = ++rank;
    list.player.rank = static_cast<int>(ahead) + 1;

    // Only the best nine friends can be beaten.
    all.resize(std::min(all.size(), kMaxCells + 1));
    const auto below = std::ranges::find_if(all, [score](const Standing& other) { return other.score < score; });
    if (below != all.end())
        list.beaten = *below;

    all.resize(std::min(all.size(), kMaxCells));
    if (static_cast<std::size_t>(ahead) >= kMaxCells)
        all.back() = list.player;
    return list;
}
