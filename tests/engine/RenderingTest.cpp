/*
 * Draws small scenes and checks the pixels that come out of them. The fixture stages a blue layer
 * and writes the test pictures, so what a test adds blends with blue or, where it is clipped away,
 * leaves blue to be seen. Single points are checked through expectPixel, while the tests of text
 * compare whole screens or count white pixels. The screen is captured anew for each check, so a
 * test may change the scene between two of them. Coordinates start at the bottom left, with y
 * going up.
 */
#include "engine/gfx/DrawList.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{};

class RenderingTest : public EngineTest {
protected:
    RenderingTest() : EngineTest(true) {
        // Staged first, so that later nodes are drawn over it.
        stage(ColorLayer::create(kBlue));
        // 20 by 20: opaque red above, faint red below.
        Window::Pixels flag{20, 20, std::vector(400, kRed)};
        // The colours start with the top row, so the first 200 are the upper ten rows of 20.
        std::fill(flag.colors.begin() + 200, flag.colors.end(), kRed.faded(0.25f));
        flag.savePng(tempFolder() + "/assets/flag.png");
        // The same pixels under another name make a second picture, which the batching test needs,
        // since sprites of one picture could all go into one batch.
        flag.savePng(tempFolder() + "/assets/twin.png");
    }

    // The position is where the middle of the picture goes. At {50, 50} it covers 40 to 59, so y =
    // 55 falls in the opaque half and y = 45 in the faint one.
    Ref<Sprite> spriteAt(Vec2 position, std::string_view picture = "flag.png") {
        const auto sprite = Sprite::create(picture);
        sprite->setPosition(position);
        return sprite;
    }

    void expectPixel(int x, int y, Color wanted) {
        const Color seen = capture().at(x, y);
        // The errors of the three channels are added up, and a sum of 3 still passes, which leaves
        // room for rounding: a quarter of red over blue is 63.75, 0, 191.25, where the test asks
        // for 64, 0, 191.
        const int error =
            std::abs(seen.red - wanted.red) + std::abs(seen.green - wanted.green) + std::abs(seen.blue - wanted.blue);
        // The unary plus turns a channel into an int, as a byte would be printed as a character.
        EXPECT_LE(error, 3) << "at " << x << "," << y << ": " << +seen.red << " " << +seen.green << " " << +seen.blue;
    }

    /// How many pixels are white inside the node's box, and how many outside.
    std::pair<int, int> countInk(const Node& node) {
        // Green alone tells the ink: the blue ground and the red outline have none, so only the
        // white fill gets above 200.
        const auto pixels = capture();
        std::pair<int, int> counts;
        // Only the lowest 200 rows are searched, so the node has to stand there.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.at(x, y).green > 200)
                    ++(node.getWorldBox().contains({x, y}) ? counts.first : counts.second);
        return counts;
    }
};

TEST_F(RenderingTest, BlendsByAlphaOpacityAndAddition) {
    stage(spriteAt({50, 50}));
    // The chain goes down to the sprite and back up to its parent, so the opacity is set on the
    // plain node and the sprite has to inherit it.
    stage(Node::create())->addChild(spriteAt({150, 50}))->getParent()->setOpacity(0.5f);
    writeAsset("glow.plist",
               "<plist><dict><key>picture</key><string>flag.png</string><key>burst</key><integer>1</integer>"
               "<key>additive</key><true/></dict></plist>");
    stage(Particles::createOnce("glow.plist", {250, 50}));

    expectPixel(50, 55, kRed);
    expectPixel(50, 45, {64, 0, 191});
    expectPixel(150, 55, {128, 0, 127});
    // Red is added to the blue ground, where ordinary blending would have covered it and given
    // 255, 0, 0.
    expectPixel(250, 55, {255, 0, 255});
}

TEST_F(RenderingTest, ClipsToARectangle) {
    const auto panel = stage(Panel::create());
    panel->setPosition({100, 100});
    panel->setContentSize({50, 50});
    panel->setClipping(true);
    // On the screen the layer starts at {50, 50}, left of the panel and below it, so only the
    // clipping can keep green away from x = 99.
    panel->addChild(ColorLayer::create(kGreen))->setPosition({-50, -50});
    // The panel covers 100 to 149 on both axes. The first column and the last row are inside, and
    // one pixel further is outside.
    expectPixel(100, 149, kGreen);
    expectPixel(99, 149, kBlue);
    expectPixel(100, 150, kBlue);
}

TEST_F(RenderingTest, ClipsToAStencilAboveItsThreshold) {
    // With the threshold left as it is, the opaque half of the flag counts as stencil and the
    // faint half, at 0.25, does not.
    const auto clipping = stage(ClippingNode::create(spriteAt({50, 50})));
    clipping->addChild(ColorLayer::create(kGreen));
    for (const bool isInverted : {false, true}) {
        clipping->setInverted(isInverted);
        expectPixel(50, 55, isInverted ? kBlue : kGreen);
        expectPixel(50, 45, isInverted ? kGreen : kBlue);
        expectPixel(300, 300, isInverted ? kGreen : kBlue);
    }
    // The node is still inverted from the last round. Now 0.25 is above the threshold, so the
    // faint half joins the stencil and is cut out as well.
    clipping->setAlphaThreshold(0.1f);
    expectPixel(50, 45, kBlue);
}

TEST_F(RenderingTest, DrawsBothKindsOfTextInsideTheirBoxes) {
    const std::vector<Ref<Node>> texts{
        Label::create("Quill", "fonts/title.fnt"),
        Text::create("Zoë 川 Жанна", {"fonts/names.otf", 40, 2, kWhite, kRed, "fonts/names_fallback.ttf"})};
    for (const auto& text : texts) {
        stage(text)->setPosition({300, 100});
        const auto [inside, outside] = countInk(*text);
        EXPECT_GT(inside, 500);
        EXPECT_EQ(outside, 0);
        // Otherwise the next text would share the screen with this one, whose ink could then count
        // as outside.
        text->removeFromParent();
    }
}

TEST_F(RenderingTest, DrawsTheLettersThatAFaceLacksFromItsFallback) {
    // Returns the whole screen with only this text on it, so two results are equal only when every
    // pixel is. The node goes before the return, or the next drawing would show both.
    const auto drawn = [this](std::string_view text, const TextStyle& style) {
        const auto node = stage(Text::create(text, style));
        node->setPosition({300, 100});
        auto pixels = capture().colors;
        node->removeFromParent();
        return pixels;
    };
    const TextStyle alone{"fonts/names.otf", 40, 2, kWhite, kRed};
    TextStyle withFallback = alone;
    withFallback.fallbackFont = "fonts/names_fallback.ttf";
    // The fallback font as the main face, which gives the picture to expect when all letters come
    // from it.
    TextStyle fallback = alone;
    fallback.font = withFallback.fallbackFont;
    // Alone, the main face would draw a box for each letter of these. It has the breve that this й is written with.
    for (const std::string_view name : {"Жанна", "Ἀθηνᾶ", "Андреи\u0306"}) {
        // The second check proves that the two faces draw the name differently. Without it, the
        // first could pass although no fallback was used.
        EXPECT_TRUE(drawn(name, withFallback) == drawn(name, fallback)) << name;
        EXPECT_FALSE(drawn(name, alone) == drawn(name, fallback)) << name;
    }
    // What neither face has, the main face shows as its box, also after a letter of the fallback.
    EXPECT_TRUE(drawn("\U0001F642", withFallback) == drawn("\U0001F642", alone));
    // Here the letters come from the fallback but the box from the main face, so the picture must
    // differ from one drawn in the fallback alone.
    EXPECT_FALSE(drawn("Жанна\U0001F642", withFallback) == drawn("Жанна\U0001F642", fallback));
}

TEST_F(RenderingTest, DrawsTheVisibleLettersOfANameWhateverElseItHolds) {
    const TextStyle style{"fonts/names.otf", 40, 2, kWhite, kRed, "fonts/names_fallback.ttf"};
    // The size of the text, and the whole screen with it.
    const auto drawn = [this, &style](std::string_view text) {
        const auto node = stage(Text::create(text, style));
        node->setPosition({300, 100});
        std::pair drawing{std::pair{node->getContentSize().width, node->getContentSize().height}, capture().colors};
        node->removeFromParent();
        return drawing;
    };
    using namespace std::string_view_literals;
    // Characters of no width, in either face or in neither, before, between and after letters of either face, and
    // alone. Names from a social network often come wrapped in direction isolates.
    const std::pair<std::string_view, std::string_view> kNames[] = {
        {"A\u202C", "A"},
        {"A\uFEFFB", "AB"},
        {"Ж\0"sv, "Ж"},
        {"\u2060Ж\u2063", "Ж"},
        {"Ж\0Ж"sv, "ЖЖ"},
        {"\u200EAnna", "Anna"},
        {"\uFEFF", ""},
        {"\u2060\u202C", ""},
        {"\u2068Жанна\u2069", "Жанна"},
        {"Жанна\u2069", "Жанна"},
        {"\u2068Жанна", "Жанна"},
        {"\u2066Ann\u2069", "Ann"},
        {"An\u061Cna\u061C", "Anna"},
        {"Ann \u2067Жанна\u2069", "Ann Жанна"},
        {"Ж\u2069\u2068Ж", "ЖЖ"},
        {"\u2067Андреи\u0306\u2069", "Андреи\u0306"},
        {"\u2068\U0001F642\u2069", "\U0001F642"},
        {"\u2068\u2069", ""},
    };
    // Entries with \0 inside carry the sv suffix, because a string_view made from a plain literal
    // would end at the null character and the test would never see what follows.
    for (const auto& [name, visible] : kNames) {
        const auto shown = drawn(name);
        const auto wanted = drawn(visible);
        // A text of nothing but such characters is a blank a few pixels wide, where no text has no size at all.
        if (!visible.empty()) {
            EXPECT_EQ(shown.first, wanted.first) << name;
        }
        EXPECT_TRUE(shown.second == wanted.second) << name;
        // Taking the errors in each round ties them to the name that caused them.
        EXPECT_TRUE(takeErrors().empty()) << name;
    }
}

TEST_F(RenderingTest, ASpriteMayHaveItsOwnShader) {
    writeAsset("dial.fsh",
               "precision mediump float; uniform int u_on; void main() { gl_FragColor = vec4(0, u_on, 0, 1); }");
    // The shader writes u_on into the green channel, so a green pixel shows that both the shader
    // and the value 1 have arrived.
    stage(spriteAt({50, 50}))->setShader("dial.fsh", "u_on", 1);
    expectPixel(50, 55, kGreen);

    writeAsset("broken.fsh", "void main( {");
    // A shader that does not compile leaves the sprite its usual look and reports one error,
    // counted after the drawing so that a repeat there would show.
    stage(spriteAt({150, 50}))->setShader("broken.fsh", "u_on", 1);
    expectPixel(150, 55, kRed);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(RenderingTest, BatchesWhatDoesNotOverlapAndSkipsWhatIsUnseenOrUnchanged) {
    // Sprites 20 wide stand 30 apart, so none overlap and they can be regrouped by picture: five
    // of each make two batches, and the blue layer is the third.
    for (int index = 0; index < 10; ++index)
        stage(spriteAt({50 + 30 * index, 50}, index % 2 ? "flag.png" : "twin.png"));
    // Left of the screen and shrunk, this one must add no batch, though it has a picture of its
    // own.
    stage(spriteAt({-50, 50}, "icon.png"))->setScale(0.1f);
    EXPECT_TRUE(getEngine().render());
    EXPECT_EQ(getEngine().getDrawList().getBatches().size(), 3u);
    // Nothing has changed since the last call, so no frame is drawn.
    EXPECT_FALSE(getEngine().render());

    // This covers the flag at index 1. Joining the earlier batch of twins would put it beneath
    // that flag, so it needs a fourth batch.
    stage(spriteAt({80, 50}, "twin.png"))->setColor(Color::black());
    EXPECT_TRUE(getEngine().render());
    EXPECT_EQ(getEngine().getDrawList().getBatches().size(), 4u);
    expectPixel(80, 55, Color::black());
}

TEST_F(RenderingTest, AWideScreenGetsBarsAtItsSides) {
    // The picture is 320 wide here, from 340 to 659, which leaves (1000 - 320) / 2 = 340 black
    // columns on each side.
    restart(Size{1000, 426});
    stage(ColorLayer::create(kGreen));
    expectPixel(339, 200, Color::black());
    expectPixel(340, 200, kGreen);
    expectPixel(659, 425, kGreen);
    expectPixel(660, 200, Color::black());
}

} // namespace
