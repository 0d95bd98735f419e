// Loads every shipped file with the real renderer and mixer. The fixture fails a test on any error in the log.
#include "Classes/Mission/Mission.h"
#include "engine/backend/MixerAudio.h"
#include "engine/core/Files.h"
#include "engine/gfx/BitmapFont.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMegabyte = 1'000'000;

class EveryAssetTest : public EngineTest {
protected:
    EveryAssetTest() : EngineTest(true) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_mixer = openMixerAudio();
        loadSheets();
    }

    void load(const fs::path& file) {
        // By the name that the game uses, or a picture would be held twice.
        const std::string name = *file.begin() == "w640" ? file.lexically_relative("w640") : file;
        const fs::path ending = file.extension();
        const fs::path folder = file.parent_path().filename();
        if (ending == ".png" || ending == ".jpg")
            stage(Sprite::create(name));
        else if (ending == ".mp3")
            folder == "music" ? m_mixer->preloadMusic(name) : m_mixer->preloadEffect(name);
        else if (ending == ".fnt")
            BitmapFont::load(name);
        else if (ending == ".fsh")
            Sprite::create("")->setShader(name, "", 0);
        else if (folder == "animation")
            stage(Armature::create(file.stem().string()));
        else if (folder == "particle")
            stage(Particles::create(name));
        else if (ending == ".ExportJson" || (ending == ".json" && folder != "parts" && file.stem() != "styles"))
            stage(loadLayout(name));
    }

    std::unique_ptr<Audio> m_mixer;
};

TEST_F(EveryAssetTest, LoadsAndKeepsToTheBudgets) {
    ASSERT_TRUE(m_mixer);
    const fs::path root = files().getRoot();
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_regular_file()) {
            load(entry.path().lexically_relative(root));
            bytes += entry.file_size();
        }
    }
    for (int level = 1; level <= Mission::getMissionCount(); ++level)
        EXPECT_TRUE(Mission().LoadMission(level)) << level;
    capture();

    EXPECT_LE(bytes, 25 * kMegabyte);
    // Every picture is in memory now, which is more than the game ever holds at once.
    EXPECT_LE(pictures().getTextureBytes(), 45 * kMegabyte);
}

} // namespace
