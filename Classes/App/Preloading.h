// What the splash screen loads up front, so that no later screen has to wait for it.
#pragma once

/// Lets the sheets, and the large pictures of the next two screens, be decoded while other things go on.
void prefetchPictures();
void loadArmatureResources();
void loadSpritesResources();
