// What the program may know about the machine it runs on.
#pragma once

namespace engine {

enum class Language { English, Other };

struct Device {
    Language language = Language::English;
};

Device& device();

} // namespace engine
