/*
 * Shows the splash picture, then loads sound, armatures and sheets in a single update and moves on
 * to the title screen.
 */
#include "Classes/App/SplashScreenLayer.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/App/Preloading.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool SplashScreenLayer::init() {
    prefetchPictures();
    const auto picture = addChild(Sprite::create("splash.png"));
    picture->setScale(windowSize().extent() / picture->getContentSize().extent());
    picture->setPosition(windowSize().center());
    startFrameStep();
    return true;
}

void SplashScreenLayer::update(float seconds) {
    log::info("m_isLoaddingFinished result = {:d}, {:f}, {:f}", m_isLoaddingFinished, seconds, m_elapsed);
    m_elapsed += seconds;
    if (m_elapsed <= 0)
        return;
    // All loading comes before the title scene is created, since that scene starts its music and
    // builds its layout during creation.
    SoundHelper::getInstance().init();
    loadArmatureResources();
    loadSpritesResources();
    m_isLoaddingFinished = true;
    director().pushScene(FirstpageLayer::createScene());
}
