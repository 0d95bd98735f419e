/*
 * Chooses a praise banner from the totals of the cycle and plays it, or plays the notice that no
 * move is left. Both paths go through prepare, which centres and shows the shared node and sets
 * the completion callback before the animation starts.
 */
#include "Classes/Board/Praise.h"

#include "Classes/Widgets/EliminateRewardDialogNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using Banners = EliminateRewardDialogNode;

// Names the cycle total to measure, the least value that earns the grade, and the banner with the
// method that plays it.
struct Grade {
    int MatrixEliminateHanlder::*measure;
    int least;
    Armature& (Banners::*banner)();
    void (Banners::*play)();
    std::string_view logText;
};

/// The best first.
constexpr Grade kGrades[] = {
    {&MatrixEliminateHanlder::unitTotal, 18, &Banners::getPerfectArmature, &Banners::playPerfectReward,
     "本次消除 Perfect! "},
    {&MatrixEliminateHanlder::collectTotal, 15, &Banners::getAwesomeArmature, &Banners::playAwesomeReward,
     "本次消除 Awesome！"},
    {&MatrixEliminateHanlder::collectTotal, 12, &Banners::getGreateArmature, &Banners::playGoodReward,
     "本次消除 Good! "},
};

} // namespace

Praise::Praise(BoardRooms& rooms) : Room(rooms), m_node(stage().addChild(Banners::create(), BoardZ::kPraise)) {
    m_node->setVisible(false);
}

void Praise::checkEliminateTotalCountAndNum() {
    const auto& superTime = state().superTime;
    // With praisesInSuperTime set, praise is withheld only during the eliminate phase of super
    // time; otherwise the enter phase withholds it.
    if (tuning().praisesInSuperTime ? superTime.getIsInSuperTimeEliminatePhase() : superTime.getIsEnterSuperTimePhase())
        return;
    // The first match wins, so the table's order matters. A unitTotal of 20 is Perfect whatever
    // was collected; 17 units with a collectTotal of 13 miss the first two grades and earn the
    // third.
    const auto* grade = std::ranges::find_if(kGrades, [&](const Grade& g) { return cycle().*g.measure >= g.least; });
    if (grade == std::end(kGrades))
        return;

    log::info("{}{}", grade->logText, cycle().unitTotal);
    cycle().setIsCheckingGoodPerfectState(true);
    // The checking flag stays up until the banner completes, and collectTotal keeps its value
    // until then.
    prepare(std::invoke(grade->banner, *m_node), [this] {
        cycle().setIsCheckingGoodPerfectState(false);
        cycle().collectTotal = 0;
    });
    std::invoke(grade->play, *m_node);
}

void Praise::announceNoPossibleMove(std::function<void()> ended) {
    prepare(m_node->getNoPossibleArmature(), std::move(ended));
    m_node->playNoPossibleMove();
}

void Praise::prepare(Armature& banner, std::function<void()> ended) {
    m_node->setPosition(stage().toLocal(windowSize().center()));
    m_node->setVisible(true);
    banner.setCompletionCallback([this, &banner, ended = std::move(ended)] {
        rewardAnimationEvent(banner);
        ended();
    });
}

void Praise::rewardAnimationEvent(Armature& banner) {
    banner.setVisible(false);
    // A later banner may have begun meanwhile.
    m_node->setVisible(std::ranges::any_of(m_node->getChildren(), &Node::isVisible));
}
