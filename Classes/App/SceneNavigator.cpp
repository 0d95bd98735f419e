#include "Classes/App/SceneNavigator.h"

#include "Classes/App/FirstpageLayer.h"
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
    log::error("There is no play screen yet");
}

void SceneNavigator::popPlay() {
    director().popScene();
}
