// The name of every sound effect and piece of music. The file is the name with ".mp3" added.
#pragma once

#include <array>
#include <string_view>

namespace SoundName {
// fileOf adds only the extension, giving Button_Clicked.mp3, so the spelling here has to match the
// file exactly.
inline constexpr std::string_view kButtonClicked = "Button_Clicked";
// One name serves playPanelShowHide, which takes no argument to tell opening from closing.
inline constexpr std::string_view kPopUpBoxOpen = "PopUpBox_Open";
// The three star sounds are separate constants, not an indexed table like kMatchChainSoundNames,
// so a caller has to pick the one for its star.
inline constexpr std::string_view kAchieveStar1 = "Achieve_Star1";
inline constexpr std::string_view kAchieveStar2 = "Achieve_Star2";
inline constexpr std::string_view kAchieveStar3 = "Achieve_Star3";
inline constexpr std::string_view kLevelFailBroken = "Level_Fail_Broken";
inline constexpr std::string_view kNewLevelUnlocked = "New_Level_Unlocked";
inline constexpr std::string_view kSwapSpirit = "Swap_Spirit";
inline constexpr std::string_view kSuperTimeRushIn = "SuperTime_Rush_In";
// Has no underscores, unlike SuperTime_Rush_In; the file is SuperTimeTitle.mp3.
inline constexpr std::string_view kSuperTimeTitle = "SuperTimeTitle";
inline constexpr std::string_view kPerfect = "Perfect";
inline constexpr std::string_view kAwesome = "Awesome";
inline constexpr std::string_view kGreat = "Great";
inline constexpr std::string_view kNoMoreMove = "No_MoreMove";

inline constexpr std::string_view kSpriteDrop = "Sprite_Drop";
inline constexpr std::string_view kSpriteCollect = "Sprite_Collect";

inline constexpr std::string_view kButterShatter = "Butter_Shatter";
// CoverBooster::playIceBreakAction uses it for both breaks, with one layer left and with none.
inline constexpr std::string_view kIceShatter = "Ice_Shatter";
// StoneUnitSprite::runStoneBreakAnimation starts it together with the "broken" movement.
inline constexpr std::string_view kStoneShatter = "Stone_Shatter";
// Goes with the stages of kFlowerStages: MultiStateUnitSprite::playAnimation passes it to
// playChange.
inline constexpr std::string_view kDonutChange = "Donut_Change";
// EggUnitSprite::playAnimation passes it to playChange, which stays silent for the first state.
inline constexpr std::string_view kEggChange = "Egg_Change";
// Played when BucketUnitSprite::playArmature shows a change of stage.
inline constexpr std::string_view kChocoBoxChange = "ChocoBox_Change";

inline constexpr std::string_view kBoosterBombExplode = "Booster_Bomb_Explode";
inline constexpr std::string_view kBoosterLine = "Booster_Line";
inline constexpr std::string_view kBoosterFiveStep = "Booster_Five_Step";
inline constexpr std::string_view kBoosterShovel = "Booster_Shovel";
inline constexpr std::string_view kBoosterPlusOne = "Booster_Plus_One";
inline constexpr std::string_view kBoosterCollectAll = "Booster_CollectAll";

// The boss sounds are effects and obey the effects switch when sent through playSoundEffect,
// whereas kMusicBossInGame obeys the music switch.
inline constexpr std::string_view kBossShowup = "Boss_Showup";
inline constexpr std::string_view kBossAnger = "Boss_Anger";
inline constexpr std::string_view kBossDown = "Boss_Down";
inline constexpr std::string_view kBossHit = "Boss_Hit";

// playBackgroundMap starts it as Track::Map, which is what isPlayingMapBGMusic looks for.
inline constexpr std::string_view kMusicMap = "Music_Map";
inline constexpr std::string_view kMusicInGame = "Music_InGame";
// Has a track of its own, so isPlayingGameBGMusic is false while this plays and
// isPlayingBossBGMusic is true.
inline constexpr std::string_view kMusicBossInGame = "Music_Boss_InGame";
// Leaves m_track alone: if it cuts into the in-game music, isPlayingGameBGMusic still answers true
// while it sounds.
inline constexpr std::string_view kMusicLevelFail = "Music_LevelFail";
// Started through startTrack, which asks for looping, so it repeats until the music is stopped or
// replaced.
inline constexpr std::string_view kMusicLevelWon = "Music_LevelWon";
// Counts as music although it is a jingle: with the music switched off it starts paused, even if
// effects are on.
inline constexpr std::string_view kMusicSuperTime = "Music_SuperTime";
} // namespace SoundName

// The length, 14 here, is deduced from the list, so a name can be added without changing a size. A
// constant that is in no table can still be passed to playSoundEffect, but init will not have
// preloaded it.
inline constexpr std::array kCommonSoundNames{
    SoundName::kButtonClicked,   SoundName::kPopUpBoxOpen,    SoundName::kAchieveStar1,     SoundName::kAchieveStar2,
    SoundName::kAchieveStar3,    SoundName::kLevelFailBroken, SoundName::kNewLevelUnlocked, SoundName::kSwapSpirit,
    SoundName::kSuperTimeRushIn, SoundName::kSuperTimeTitle,  SoundName::kPerfect,          SoundName::kAwesome,
    SoundName::kGreat,           SoundName::kNoMoreMove};
// Reaches init through kEffectTables, as the other effect tables do.
inline constexpr std::array kSpriteSoundNames{SoundName::kSpriteDrop, SoundName::kSpriteCollect};
// Besides ice, this holds the sounds of stones, flowers, eggs and buckets, which are pieces and
// not covers. init preloads all six whatever the level contains.
inline constexpr std::array kCoverSoundNames{SoundName::kButterShatter, SoundName::kIceShatter,
                                             SoundName::kStoneShatter,  SoundName::kDonutChange,
                                             SoundName::kEggChange,     SoundName::kChocoBoxChange};
// A seventh booster sound needs both a constant above and an entry here; the constant alone is not
// preloaded.
inline constexpr std::array kBoosterSoundNames{SoundName::kBoosterBombExplode, SoundName::kBoosterLine,
                                               SoundName::kBoosterFiveStep,    SoundName::kBoosterShovel,
                                               SoundName::kBoosterPlusOne,     SoundName::kBoosterCollectAll};
// Holds effects only. The boss music belongs in kMusicNames, since effects and music are preloaded
// by different calls.
inline constexpr std::array kBossSoundNames{SoundName::kBossShowup, SoundName::kBossAnger, SoundName::kBossDown,
                                            SoundName::kBossHit};
// init reads this table directly and hands it to preloadMusic, so it must not be added to
// kEffectTables.
inline constexpr std::array kMusicNames{SoundName::kMusicMap,        SoundName::kMusicInGame,
                                        SoundName::kMusicBossInGame, SoundName::kMusicLevelFail,
                                        SoundName::kMusicLevelWon,   SoundName::kMusicSuperTime};

/// From the first match of a move to the eighth of its cascade.
inline constexpr std::array<std::string_view, 8> kMatchChainSoundNames{"Match_Chain1", "Match_Chain2", "Match_Chain3",
                                                                       "Match_Chain4", "Match_Chain5", "Match_Chain6",
                                                                       "Match_Chain7", "Match_Chain8"};

// Indexed by colour, so entry 0 is empty.
inline constexpr std::array<std::string_view, 8> kSpiritHappySoundNames{"",
                                                                        "Spirit_red_Happy",
                                                                        "Spirit_yellow_Happy",
                                                                        "Spirit_blue_Happy",
                                                                        "Spirit_purple_Happy",
                                                                        "Spirit_green_Happy",
                                                                        "Spirit_brown_Happy",
                                                                        "Spirit_chocolate_Happy"};
// Uses the same colour order as kSpiritHappySoundNames: index 1 is red and index 7 chocolate. A
// new colour has to take the same index in all three spirit tables, or a piece would sound like
// another colour.
inline constexpr std::array<std::string_view, 8> kSpiritGrumpySoundNames{"",
                                                                         "Spirit_red_Grumpy",
                                                                         "Spirit_yellow_Grumpy",
                                                                         "Spirit_blue_Grumpy",
                                                                         "Spirit_purple_Grumpy",
                                                                         "Spirit_green_Grumpy",
                                                                         "Spirit_brown_Grumpy",
                                                                         "Spirit_chocolate_Grumpy"};
// The size is written out, unlike in the tables of constants. A ninth entry fails to compile until
// the size is raised, but a missing one compiles and leaves an empty name at the end.
inline constexpr std::array<std::string_view, 8> kSpiritEraseSoundNames{"",
                                                                        "Spirit_red_Erase",
                                                                        "Spirit_yellow_Erase",
                                                                        "Spirit_blue_Erase",
                                                                        "Spirit_purple_Erase",
                                                                        "Spirit_green_Erase",
                                                                        "Spirit_brown_Erase",
                                                                        "Spirit_chocolate_Erase"};
