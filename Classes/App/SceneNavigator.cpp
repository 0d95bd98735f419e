#include "Classes/App/SceneNavigator.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/Play/PlayLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

void SceneNavigator::showTitle() {
    director().replaceScene(FirstpageLayer::createScene());
}

void SceneNavigator::showMap() {
    log::error("There is no map screen yet");
}

void SceneNavigator::pushPlay() {
    director().pushScene(PlayLayer::createScene());
}

void SceneNavigator::popPlay() {
    director().popScene();
}
