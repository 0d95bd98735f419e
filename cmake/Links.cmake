# The links in a player's wall post, as settings of the build: cmake -DQUILLBROOK_PAGE_LINK=https://...
set(QUILLBROOK_PICTURE_LINK "https://quillbrook.example/icon.png" CACHE STRING "The picture of a wall post")
set(QUILLBROOK_PAGE_LINK "https://quillbrook.example/" CACHE STRING "The game's page on the social network")
set_property(SOURCE Classes/Play/results/MissionCompleteLayer.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    QUILLBROOK_PICTURE_LINK="${QUILLBROOK_PICTURE_LINK}" QUILLBROOK_PAGE_LINK="${QUILLBROOK_PAGE_LINK}")
