/*
 * Puts a layout file into a plain node, or loads one only to measure it.
 */
#include "Classes/Widgets/LayoutNode.h"

#include "engine/ui/Layout.h"

using namespace engine;

Ref<Widget> wrapLayout(Node& owner, std::string_view file) {
    auto layout = owner.addChild(loadLayout(file));
    layout->setAnchor(kLowerLeft);
    layout->setPosition({0, 0});
    owner.setContentSize(layout->getContentSize());
    owner.setAnchor(kCenter);
    return layout;
}

int layoutWidth(std::string_view file) {
    // Loads the whole layout at each call, so keep the result when it is needed repeatedly.
    return static_cast<int>(loadLayout(file)->getContentSize().width);
}
