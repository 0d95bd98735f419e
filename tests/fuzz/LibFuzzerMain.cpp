// Runs one target under libFuzzer: `fuzz CORPUS [libFuzzer's options]`, where the corpus folder has the target's
// name. With no argument it lists the targets. tools/fuzz runs them all.
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/Mutation.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const FuzzTarget* g_target = nullptr;

FuzzBench& bench() {
    static auto* const instance = new FuzzBench; // libFuzzer leaves by exit(), after the engine's statics are gone
    return *instance;
}

void sow(const fs::path& corpus) {
    fs::create_directories(corpus);
    int number = 0;
    for (const std::string& seed : g_target->makeSeeds())
        std::ofstream(corpus / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    // The first argument may also be one input within a corpus, to run it again.
    const fs::path path = *argc > 1 ? (*argv)[1] : "";
    const bool isInput = fs::is_regular_file(path);
    const std::string name = (isInput ? path.parent_path() : path).filename();
    const auto found = std::ranges::find(fuzzTargets(), name, &FuzzTarget::name);
    if (found == fuzzTargets().end()) {
        for (const FuzzTarget& target : fuzzTargets())
            fmt::print("{}\n", target.name);
        std::exit(path.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    g_target = &*found;
    bench();
    if (!isInput)
        sow(path);
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    bench().run(*g_target, {data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    engine::Random dice;
    dice.seed(seed);
    if (dice.below(2) == 0)
        return LLVMFuzzerMutate(data, size, room);
    std::string text(data, data + size);
    replaceWord(text, dice);
    return text.copy(reinterpret_cast<char*>(data), room);
}
}
