/*
 * Holds the fuzz targets, each a name with a function that makes seeds and one that tries an
 * input. Seeds come from the game's own writers or from the assets that the matching parser
 * accepts, so mutations start from sound data. The targets for saves and services load the input,
 * change the state and compare it with a second load. Those for assets put the parsed input into
 * the engine's cache under a made-up name, so the ordinary loading code finds it there, and then
 * run it on the scene. Both kinds of function need a running engine, and a refused input just ends
 * the run.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "Classes/Dialogs/DailyBonus.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Social/InviteFriendContext.h"
#include "engine/core/AssetCache.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <filesystem>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Seeds = std::vector<std::string>;

/// For what no sanitizer can see. Aborting is how a target reports to libFuzzer.
void require(bool holds, std::string_view promise) {
    if (holds)
        return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

/// The assets with one of these extensions that `isSound` accepts, in the order of their names.
Seeds findAssets(std::initializer_list<std::string_view> extensions, bool (*isSound)(std::string_view)) {
    // A set sorts the names, because the order in which a directory is listed is not fixed and the
    // seeds should not depend on it.
    std::set<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(files().getRoot()))
        if (std::ranges::count(extensions, entry.path().extension().native()) > 0)
            names.insert(entry.path().lexically_relative(files().getRoot()));
    Seeds seeds;
    for (const fs::path& name : names)
        if (const auto text = files().read(name.native()); isSound(*text))
            seeds.push_back(*text);
    return seeds;
}

template <class Asset>
Seeds assetSeeds() {
    // The extensions do not tell the types apart, as a .plist may be a sheet or a recipe for
    // particles, so the parser of the asset decides.
    return findAssets({".json", ".ExportJson", ".plist", ".fnt"},
                      [](std::string_view text) { return static_cast<bool>(Asset::parse(text)); });
}

/// Makes the input the content of the asset `name`. Null when it is refused.
template <class Asset>
std::shared_ptr<const Asset> install(const std::string& name, std::string_view input) {
    auto parsed = Asset::parse(input);
    if (!parsed)
        return nullptr;
    // Replaces what an earlier run left under this name. The cache has one map for each type of
    // asset, so the sheet and the particles can both use fuzzed.plist.
    return service<AssetCache<Asset>>().byName[name] = std::make_shared<const Asset>(std::move(*parsed));
}

// Adds to the running scene, which FuzzBench has renewed before the target is called.
template <class T>
Ref<T> stage(Ref<T> node) {
    return director().getRunningScene()->addChild(std::move(node));
}

// Steps and draws in turn through frames of very different lengths. A step of zero brings out
// divisions by the elapsed time, and one of 30 seconds runs past the end of most effects in a
// single go.
void watch(Robot& robot) {
    for (const float seconds : {0.f, Robot::kFrameTime, 0.1f, 0.25f, 1.f, 30.f}) {
        robot.stepFrame(seconds);
        robot.getEngine().render();
    }
}

// The player's stored state.

Seeds saveSeeds() {
    ContextSaveBlob veteran;
    veteran.m_lives = 2;
    // The last change lies exactly one life's time back, so loading this record also goes through
    // the refill of lives.
    veteran.m_lastLifeChangeTime = veteran.m_lastExitGameTime = wallClock().seconds() - Context::kSecondsPerLife;
    veteran.m_goldCoin = 60;
    veteran.m_passedMaxMission = 35;
    veteran.m_propsPurchased = {{1, 2}, {7, 3}};
    veteran.m_guideShowMap = {{1, 1}, {2, 1}};
    // The tables of levels may be short, which brings the later fields within easy reach of a mutation.
    const std::string items = "11 0 1 1 0 0 0 1 1 0 0 0 ";
    const std::string shortForm = "3 0 1799999000 12 20 0 1 0 1799999000 1 3 1 5 1 1 1 12 1 10 1 900 1 7 3 " + items +
                                  items + items + "1 2 1 1 1";
    // Both a plain record and its sealed form are given, as fuzzSave treats the two differently.
    return {veteran.toText(), shortForm, ContextSaveBlob::seal(shortForm)};
}

void fuzzSave(Robot&, std::string_view input) {
    // No mutation would get a record past the scrambler, so an input that looks like a plain one is sealed here.
    const std::string text(input);
    // A space marks a plain record. Anything else is stored as it came, which also tries the
    // unsealing itself on damaged text.
    store().setString("data", text.find(' ') != std::string::npos ? ContextSaveBlob::seal(text) : text);
    // Loads what was just stored, so the setString has to come first.
    Context player;
    require(0 <= player.getLives() && player.getLives() <= kMaxLives, "the lives are in range");
    // The level after the highest one passed. When nothing is passed yet, next is 1 and there is
    // no level before it to look up.
    const int next = player.getPassedMaxMission() + 1;
    require(Mission::isMissionId(next - 1) || next == 1, "the highest level passed exists");

    // From here on the player is used as in play: a life is spent, the time for a new one passes,
    // coins, levels and items change. Each step has to cope with whatever state the input has led
    // to.
    player.useLife();
    wallClock().advance(Context::kSecondsPerLife);
    player.countDownLifeTimer();
    player.useGoldCoin(1);
    player.addMissionFailCounter(next);
    player.setPassedMaxMission(next);
    player.addMissionSuccessCounter(next);
    for (const BuyItemType item : {BuyItemType::RowBooster, BuyItemType::HandHammer}) {
        player.addPropsPurchased(item, 3);
        player.usePropsPurchased(item, 1);
    }

    // A second Context reads the store again, so the comparison fails if a change above was not
    // saved or if the record does not survive a round trip.
    const Context reloaded;
    require(reloaded.getGoldCoin() == player.getGoldCoin() &&
                reloaded.getPassedMaxMission() == player.getPassedMaxMission() &&
                reloaded.getMissionHighScores() == player.getMissionHighScores(),
            "what was saved is loaded again");
}

Seeds cloudSeeds() {
    // One seed comes from the game's own writer. The other has its numbers as strings and names
    // its levels in two ways, which opens further branches of the reader.
    return {toJsonObject(ParseCloudHelper::makeGameMap(std::array{12000, 0, 18300})),
            R"({"totalLevel":"200","Level1":"900","L200":"15000"})"};
}

void fuzzCloud(Robot&, std::string_view input) {
    ParseCloudHelper cloud;
    // No result is checked here. The input has to be taken without a crash, and so does the
    // question for the last level, which a friend's record may not reach.
    cloud.callBackUserDataGetSuccess("friend", 3, std::string(input));
    cloud.getUserHighScore("friend", Mission::kMissionCount);

    std::vector<int> scores;
    ParseCloudHelper::convertJsonStrToVec(input, scores);
    // The input decides how many scores there are, so the limit is checked before they are merged
    // into the player's own.
    require(std::ssize(scores) <= Mission::kMissionCount, "no more scores than levels");
    Context::getInstance().synchronizeHighScoreWithCloudData(scores);
}

Seeds inviteSeeds() {
    // The invites record themselves in the shared Context, from which the two texts are then read,
    // so the calls have to come before the return.
    InviteFriendContext invites;
    invites.addNewInvitedFriend("ann", true);
    invites.addNewInvitedFriend("bo", true);
    invites.updateInviteNum(3, true);
    return {Context::getInstance().getInviteFriendStateInfo(), Context::getInstance().getInvitedFriendsIdInfo()};
}

void fuzzInvites(Robot&, std::string_view input) {
    // The seeds mix both kinds of text, so each input goes to both readers, and each of them also
    // meets the format of the other.
    Context::getInstance().updateInviteFriendStateInfo(input);
    Context::getInstance().updateInvitedFriendsIdInfo(input);
    InviteFriendContext invites;
    invites.addNewInvitedFriend("ann", true);
    invites.checkInvitedFriendsInfo({"ann", "bo"});
    invites.updateUseState(0, true, true);

    // Slot 0 was marked as used just above, so a fresh object has to find it used whatever the
    // input was.
    const InviteFriendContext reloaded;
    require(reloaded.isUsed(0) && reloaded.getInviteFriendNum() == invites.getInviteFriendNum(),
            "what was saved is loaded again");
}

Seeds dailyBonusSeeds() {
    DailyBonusContext bonus;
    bonus.collectDailyBonusSuccess(2);
    return {bonus.toJson()};
}

void fuzzDailyBonus(Robot&, std::string_view input) {
    DailyBonusContext bonus;
    DailyBonusContext::Stamps stamps;
    // Only an accepted input promises a full set of stamps. The collecting below is tried in
    // either case.
    if (bonus.convertFriendListJsonStrToVec(input, stamps))
        require(std::ssize(stamps) == DailyBonusContext::kCycleLength, "a stamp for each day");
    bonus.collectDailyBonusSuccess(bonus.getWillBonusDayNum());
    require(bonus.isDailyBonusCollected(), "today's bonus can be collected");
}

// Levels.

Seeds levelSeeds() {
    // The key tells levels from other text files among the assets.
    return findAssets({".txt"}, [](std::string_view text) { return text.find("tileMap") != std::string_view::npos; });
}

/// Opens the level on the play screen and swaps at random, in long frames.
void fuzzLevel(Robot& robot, std::string_view input) {
    constexpr int kFrames = 40;
    constexpr int kSwapsPerFrame = 3;
    constexpr float kLongFrame = 0.25f;
    const auto json = Json::parse(input);
    // The input names its own chapter and level. The level is cut to the valid range, and text
    // that is not JSON counts as level 1 of chapter 1, which leaves it to loadFromText to refuse
    // it.
    const int chapter = json ? (*json)["chapter"].asInt() : 1;
    const int level = json ? std::clamp((*json)["level"].asInt(), 0, Mission::kMissionCount) : 1;
    auto mission = std::make_unique<Mission>();
    if (!mission->loadFromText(Mission::getMissionID(chapter, level), input))
        return;
    // The id has to be read before the next line moves the mission away, and both have to be set
    // before the play screen is created.
    Context::getInstance().setWillPlayedMission(mission->missionId);
    Context::getInstance().setCurrentMission(std::move(mission));
    const auto screen = stage(PlayLayer::create());

    Board& board = screen->getBoard();
    // 40 frames of a quarter second make 10 seconds of play.
    for (int frame = 0; frame < kFrames; ++frame) {
        // Asked again before each swap, since a swap may itself make the board busy.
        for (int swap = 0; swap < kSwapsPerFrame && screen->isTakingSwaps(); ++swap) {
            const int row = randomSource().below(board.getRows());
            const int col = randomSource().below(board.getCols());
            // Takes the right neighbour for swaps 0 and 2 and the one in the next row for swap 1.
            // From the last column or row this reaches one past the board, so getUnit and
            // swapUnits are tried with that too.
            board.swapUnits(board.getUnit(row, col), board.getUnit(row + swap % 2, col + 1 - swap % 2));
        }
        robot.stepFrame(kLongFrame);
    }
    robot.getEngine().render();
}

// The engine's loaders.

void fuzzLayout(Robot& robot, std::string_view input) {
    if (!install<LayoutDescription>("fuzzed.json", input))
        return;
    // Finds the description in the cache, so no such asset has to exist on disk.
    stage(loadLayout("fuzzed.json"));
    robot.tap(windowSize().center());
    robot.drag(windowSize().center(), {});
    watch(robot);
}

void fuzzAnimation(Robot& robot, std::string_view input) {
    const auto skeleton = install<Skeleton>("fuzzed.ExportJson", input);
    if (!skeleton)
        return;
    const auto armature = stage(Armature::create("fuzzed"));
    // Each movement is played in turn on the same armature, so the change from one to the next is
    // tried as well. The pointer returned by install keeps the list alive during the loop.
    for (const auto& movement : skeleton->movements) {
        armature->play(movement.first);
        watch(robot);
    }
}

void fuzzParticles(Robot& robot, std::string_view input) {
    if (!install<ParticleRecipe>("fuzzed.plist", input))
        return;
    stage(Particles::createOnce("fuzzed.plist", windowSize().center()));
    watch(robot);
}

void fuzzSheet(Robot&, std::string_view input) {
    const auto sheet = install<SheetFrames>("fuzzed.plist", input);
    if (!sheet)
        return;
    // Each frame borrows the texture of a picture that exists, so the regions and insets of the
    // input may lie far outside it. Stretching them to the window tries the arithmetic of the
    // list, and nothing is rendered.
    const auto texture = pictures().find("ui/ui_boss.png").texture;
    DrawList list;
    list.begin(windowSize());
    for (const auto& [name, frame] : sheet->byName)
        list.addStretched({texture, frame.region, frame.insets}, {{}, windowSize()}, {}, {});
}

void fuzzFont(Robot& robot, std::string_view input) {
    if (!install<BitmapFont>("fonts/fuzzed.fnt", input))
        return;
    // The text has a line break, digits, punctuation and a letter outside ASCII, so it meets both
    // glyphs that a font has and some that it may lack.
    const auto label = stage(Label::create("AVAST, 10 globbets!\nTo café +5", "fonts/fuzzed.fnt"));
    // Wrapping and fitting use the line height and advances of the input, which may be zero,
    // negative or huge.
    label->setWrapWidth(200);
    label->setFitSize({300, 100});
    robot.getEngine().render();
}

// The seeds are stored as functions and not as lists, because making them needs the assets and
// services of a started engine.
constexpr FuzzTarget kTargets[]{
    {"save", saveSeeds, fuzzSave},
    {"cloud", cloudSeeds, fuzzCloud},
    {"invites", inviteSeeds, fuzzInvites},
    {"daily_bonus", dailyBonusSeeds, fuzzDailyBonus},
    {"level", levelSeeds, fuzzLevel},
    {"layout", assetSeeds<LayoutDescription>, fuzzLayout},
    {"animation", assetSeeds<Skeleton>, fuzzAnimation},
    {"particles", assetSeeds<ParticleRecipe>, fuzzParticles},
    {"sheet", assetSeeds<SheetFrames>, fuzzSheet},
    {"font", assetSeeds<BitmapFont>, fuzzFont},
};

} // namespace

std::span<const FuzzTarget> fuzzTargets() {
    // The table has static storage, so the span stays valid for the whole program.
    return kTargets;
}
