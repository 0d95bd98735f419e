/*
 * Loads the layout and keeps its photo widget for later picture changes.
 */
#include "Classes/Map/FriendPhotoNode.h"

#include "Classes/Widgets/LayoutNode.h"

using namespace engine;

bool FriendPhotoNode::init() {
    m_photo = wrapLayout(*this, "FriendPhotoNode.json")->get<Image>("photo");
    return true;
}
