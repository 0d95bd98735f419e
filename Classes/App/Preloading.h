// What the splash screen loads up front, so that no later screen has to wait for it.
#pragma once

void loadArmatureResources();
void loadSpritesResources();
