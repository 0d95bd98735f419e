/*
 * The centre is taken from the owner's content size at the time of the call, so the owner must be
 * sized first; the completion callback refers to the animation without owning it.
 */
#include "Classes/Units/HiddenAnimation.h"

using namespace engine;

Ref<Armature> addHiddenAnimation(Node& owner, std::string_view name, int zOrder) {
    auto animation = owner.addChild(Armature::create(name), zOrder);
    animation->setPosition(owner.getContentSize().center());
    animation->setVisible(false);
    return animation;
}

void hideOnCompletion(Armature& animation) {
    animation.setCompletionCallback([&animation] { animation.setVisible(false); });
}
