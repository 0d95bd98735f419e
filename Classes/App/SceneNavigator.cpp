/*
 * Turns screen changes into director calls: the title and the map replace the running scene, while
 * play is pushed on top, so that popPlay uncovers the scene beneath it.
 */
#include "Classes/App/SceneNavigator.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/Map/MapLayer.h"
#include "Classes/Play/PlayLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

void SceneNavigator::showTitle() {
    director().replaceScene(FirstpageLayer::createScene());
}

void SceneNavigator::showMap() {
    director().replaceScene(MapLayer::createScene());
}

void SceneNavigator::pushPlay() {
    director().pushScene(PlayLayer::createScene());
}

void SceneNavigator::popPlay() {
    director().popScene();
}
