// A member's photo on the desktop: one of a set of portraits, always the same for the same name.
#pragma once

#include "engine/gfx/Pictures.h"

engine::Picture avatarFor(std::string_view name);
