// The test players. None of this is shipped with the game.
#include "Classes/Mission/Mission.h"
#include "engine/backend/Window.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "playtest/bot/Bot.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/tour/Tour.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

// Takes "5-9" as levels 5 to 9, and "12" as 12 to 12, since the single piece is both front and
// back. A piece that is no number counts as 0 and fails the test, as do "9-5" and "1-2-3". The
// options are written only after the whole text has passed.
void parseLevels(const std::string& text, BotOptions& options) {
    const auto ends = engine::split(text, '-');
    const auto first = ends.empty() ? 0 : engine::parseInteger(ends.front()).value_or(0);
    const auto last = ends.empty() ? 0 : engine::parseInteger(ends.back()).value_or(0);
    if (ends.size() > 2 || first < 1 || last < first || last > Mission::getMissionCount())
        throw CLI::ValidationError("--levels", "give a range within 1-200");
    options.firstLevel = static_cast<int>(first);
    options.lastLevel = static_cast<int>(last);
}

// Parsing happens after this function has returned, and the parser writes straight into the fields
// of `options`. The lambdas therefore hold shared copies of the pointer, which keep the fields
// alive as long as the command. `hasPassed` belongs to main and is held by reference.
void addBotCommand(CLI::App& app, bool& hasPassed) {
    const auto options = std::make_shared<BotOptions>();
    options->assets = QUILLBROOK_ASSETS;
    // hardware_concurrency() may give 0 when the number is not known, and at least one process is
    // needed.
    options->jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    // The transformers below turn these words into the mapped values before they are stored, and
    // refuse text that is not in the map.
    const std::map<std::string, Policy> policies{{"greedy", Policy::Greedy}, {"random", Policy::Random}};
    const std::map<std::string, bool> boards{{"live", false}, {"earlier", true}};

    CLI::App& bot =
        *app.add_subcommand("bot", "Plays levels through the real play screen and prints the results as CSV");
    bot.add_option_function<std::string>("--levels", [=](const std::string& text) { parseLevels(text, *options); })
        ->type_name("A-B");
    bot.add_option("--runs", options->runs, "Runs of each level")->check(CLI::Range(1, 1'000'000));
    bot.add_option("--seed", options->seed, "The seed of each level's first run");
    bot.add_option("--policy", options->policy)->transform(CLI::CheckedTransformer(policies));
    bot.add_option("--board", options->usesEarlierBoard)->transform(CLI::CheckedTransformer(boards));
    bot.add_option("--assets", options->assets)->check(CLI::ExistingDirectory);
    bot.add_option("--jobs", options->jobs, "Processes to play in")->check(CLI::Range(1, 256));
    bot.add_flag("--details", options->showsDetails, "A row for each run");
    // Runs during the parse, once the options have been read, so runBot sees the final values.
    bot.callback([options, &hasPassed] { hasPassed = runBot(*options); });
}

// Shares its options with the callback for the same reason as the bot command. The folder of
// assets is fixed here, with no option to change it.
void addMonkeyCommand(CLI::App& app, bool& hasPassed) {
    const auto options = std::make_shared<MonkeyOptions>();
    options->assets = QUILLBROOK_ASSETS;
    CLI::App& monkey = *app.add_subcommand("monkey", "Works the whole game at random and reports where it got to");
    monkey.add_option("--seed", options->seed);
    monkey.add_option("--frames", options->frames)->check(CLI::PositiveNumber);
    monkey.add_option("--jobs", options->jobs, "Processes to play in")->check(CLI::Range(1, 256));
    monkey.add_flag("--every-screen", options->needsEveryScreen, "Fail unless every screen is reached");
    monkey.callback([options, &hasPassed] { hasPassed = runMonkey(*options); });
}

void addCampaignCommand(CLI::App& app, bool& hasPassed) {
    const auto options = std::make_shared<CampaignOptions>();
    options->assets = QUILLBROOK_ASSETS;
    // The upper end is read when the command is added, ahead of parsing. Both options below refuse
    // a level outside it before the campaign starts.
    const CLI::Range levels(1, Mission::getMissionCount());
    CLI::App& campaign = *app.add_subcommand("campaign", "Plays the game through and checks that nothing piles up");
    campaign.add_option("--baseline", options->baselineLevel, "The level to compare the end with")->check(levels);
    campaign.add_option("--last", options->lastLevel, "The level to end with")->check(levels);
    campaign.add_option("--seed", options->seed);
    campaign.callback([options, &hasPassed] { hasPassed = runCampaign(*options); });
}

void addTourCommand(CLI::App& app, bool& hasPassed) {
    const auto options = std::make_shared<TourOptions>();
    options->assets = QUILLBROOK_ASSETS;
    // Turns an unreadable size into a ValidationError, which the parser reports like its own
    // errors. The size is stored only when it could be read.
    const auto parseSize = [options](const std::string& text) {
        const auto size = engine::parseSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "give a size such as 640x1136");
        options->size = *size;
    };

    CLI::App& tour = *app.add_subcommand("tour", "Writes a picture of every screen, dialog and effect");
    // A name without dashes makes this a positional argument, as in "tour pictures --size
    // 640x1136".
    tour.add_option("DIR", options->folder, "Where the pictures go")->required();
    tour.add_option_function<std::string>("--size", parseSize)->type_name("WxH");
    tour.add_option("--leg", options->leg, "Only this leg of the tour")->check(CLI::IsMember(getTourLegs()));
    tour.callback([options, &hasPassed] { hasPassed = runTour(*options); });
}

} // namespace

// Each command's callback stores its result in `hasPassed`, which becomes the exit code. It is
// declared before the parser, so it outlives the callbacks that refer to it.
int main(int argc, char** argv) {
    bool hasPassed = false;
    CLI::App app{"Quillbrook's test players.", "playtest"};
    // Exactly one command must be given. Commands inherit the fallthrough when they are added, so
    // it has to be set before them. It lets "--verbose" stand after the command's name too.
    app.require_subcommand(1)->fallthrough();
    app.add_flag_callback(
        "--verbose", [] { engine::log::setVerbose(true); }, "Show the log");
    addBotCommand(app, hasPassed);
    addMonkeyCommand(app, hasPassed);
    addCampaignCommand(app, hasPassed);
    addTourCommand(app, hasPassed);
    // Returns from main by itself when parsing stops early, for a wrong argument or a request for
    // help. The line below is reached only after a command has run.
    CLI11_PARSE(app, argc, argv);
    return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
