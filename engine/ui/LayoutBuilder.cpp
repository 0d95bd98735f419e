/*
 * Turns resolved layout JSON into a tree of widgets, one recursive call per widget. The table of
 * kinds ties each type to its keys and its build function, and both the key check and the building
 * look types up there. For each widget the builder runs first, then the common keys are applied,
 * then the children are built against the size of the space they stand in and attached. Problems
 * are gathered in one shared reader, whose finish call gives the result.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// One widget's description, with what is needed to read it.
struct Description {
    const Json& json;
    Size parent;
    JsonReader& reader;

    bool has(std::string_view key) const { return json.has(key); }
    std::string text(std::string_view key) const { return reader.text(json[key]); }
    float number(std::string_view key, float fallback = 0) const { return reader.number(json[key], fallback); }
    int whole(std::string_view key, float fallback = 0) const { return static_cast<int>(number(key, fallback)); }
    bool flag(std::string_view key, bool fallback = false) const { return reader.flag(json[key], fallback); }

    Vec2 lengths(std::string_view key) const {
        const Json& pair = json[key];
        if (!pair.isNull() && pair.items().size() != 2)
            reader.fail(fmt::format("\"{}\" should be two lengths", key));
        return {length(pair.at(0), parent.width), length(pair.at(1), parent.height)};
    }

    Size size() const {
        const Vec2 extent = lengths("size");
        return {extent.x, extent.y};
    }

    /// A number, or a share of the parent's length with an optional addition: "100%-30".
    float length(const Json& value, float parentLength) const {
        if (!value.isString())
            return reader.number(value);
        const std::string& written = value.asString();
        const char* end = written.data() + written.size();
        float percent = 0;
        float addition = 0;
        const char* at = std::from_chars(written.data(), end, percent).ptr;
        // For "100%-30" in a parent of 400, the first number stops at the sign with 100, the step
        // past it leaves "-30" as the addition, and the result is 370. The test against end comes
        // first because the number may fill the whole text.
        const bool hasPercentSign = at != end && *at++ == '%';
        // from_chars reads a minus sign but not a plus, so a plus is stepped over.
        if (at != end)
            at = std::from_chars(at + (*at == '+' ? 1 : 0), end, addition).ptr;
        if (!hasPercentSign || at != end)
            reader.fail(fmt::format("\"{}\" is no length", written));
        return reader.number(parentLength * percent / 100 + addition);
    }
};

template <class T>
Ref<T> buildPanel(const Description& from) {
    auto panel = make<T>();
    panel->setContentSize(from.size());
    panel->setBackground(from.reader.color(from.json["background"], Color::black(0)));
    // Set only when the key is there, so that each type of panel keeps its own default.
    if (from.has("clip"))
        panel->setClipping(from.flag("clip"));
    return panel;
}

template <class T>
Ref<T> buildImage(const Description& from) {
    auto image = make<T>(from.text("picture"));
    if (from.has("size"))
        image->stretchTo(from.size());
    return image;
}

Ref<Label> buildCaption(const Description& from, Size button) {
    constexpr Vec2 kRoomForCaption{0.84f, 1.f};
    // The lower bound keeps the division below from dividing by zero.
    const float scale = std::max(from.number("textScale", 1), 0.01f);
    const Vec2 offset = from.reader.pair(from.json["textOffset"]);
    // The fit size is in the caption's own units, before its scale. A button of 200 by 60 with a
    // scale of 0.5 and an offset of 10 across leaves (168 - 20) / 0.5 = 296 by 120. The offset
    // counts twice so that the room stays even on both sides of the shifted centre.
    const Vec2 room = (button.extent() * kRoomForCaption - Vec2{2 * std::abs(offset.x), 0}) / scale;
    auto caption = Label::create(from.text("text"), from.text("font"));
    // Message boxes find the text of their buttons by this name.
    caption->setName("caption");
    caption->setFitSize({room.x, room.y});
    caption->setScale(scale);
    caption->setPosition(button.center() + offset);
    return caption;
}

Ref<Widget> buildButton(const Description& from) {
    auto button = buildImage<Button>(from);
    button->setPressedPicture(from.text("pressedPicture"));
    button->setDimPicture(from.text("dimPicture"));
    button->setBright(from.flag("bright", true));
    // The caption is fitted to the size that buildImage settled, so it has to be built after the
    // image.
    if (from.has("text"))
        button->addChild(buildCaption(from, button->getContentSize()));
    return button;
}

Ref<Widget> buildCheckBox(const Description& from) {
    auto box = buildImage<CheckBox>(from);
    box->setTickPicture(from.text("tickPicture"));
    box->setSelected(from.flag("selected"));
    return box;
}

Ref<Widget> buildSlider(const Description& from) {
    auto slider = buildImage<Slider>(from);
    slider->setFillPicture(from.text("fillPicture"));
    slider->setPercent(from.whole("percent"));
    // A bar that is still without a size takes that of its fill, since the fill is drawn as a
    // share of the content size.
    if (slider->getContentSize() == Size{})
        slider->stretchTo(pictures().find(from.text("fillPicture")).size());
    return slider;
}

Ref<Widget> buildLabel(const Description& from) {
    // The order has to match the enumerators of Alignment, as the index is cast to it: "right"
    // becomes 2.
    constexpr std::array<std::string_view, 3> kAlignments{"left", "center", "right"};
    // Starts empty and gets its text last, so that the real text is typeset once, with the limits
    // in place.
    auto label = Label::create("", from.text("font"));
    const auto alignment = std::ranges::find(kAlignments, from.reader.text(from.json["align"], "center"));
    if (alignment == kAlignments.end())
        from.reader.fail("\"align\" should be left, center or right");
    else
        label->setAlignment(static_cast<Alignment>(alignment - kAlignments.begin()));
    label->setWrapWidth(from.number("wrap"));
    label->setFitSize(from.reader.size(from.json["fit"]));
    label->setText(from.text("text"));
    return label;
}

// The common key "color" tints a text, so its glyphs stay white.
template <class T>
Ref<T> buildText(const Description& from) {
    const TextStyle style{from.text("font"),
                          from.whole("fontSize", 24),
                          from.whole("outline"),
                          Color{},
                          from.reader.color(from.json["outlineColor"], Color::black()),
                          from.text("fallback")};
    auto text = make<T>("", style);
    text->setFitSize(from.reader.size(from.json["fit"]));
    text->setText(from.text("text"));
    return text;
}

Ref<Widget> buildField(const Description& from) {
    auto field = buildText<TextField>(from);
    field->setPlaceholder(from.text("placeholder"));
    // Clamped before the cast, since a negative number would turn into a huge length.
    if (from.has("maxLength"))
        field->setMaxLength(static_cast<std::size_t>(std::max(from.whole("maxLength"), 0)));
    return field;
}

Ref<Widget> buildScrollView(const Description& from) {
    auto view = buildPanel<ScrollView>(from);
    view->setInnerHeight(from.number("innerHeight"));
    return view;
}

Ref<Widget> buildList(const Description& from) {
    auto list = buildPanel<ListView>(from);
    list->setSpacing(from.number("spacing"));
    list->setInnerHeight(0);
    return list;
}

// Gives builders that return a more exact Ref the one signature that Kind can point to, since
// function pointers do not convert between such return types.
template <auto build>
Ref<Widget> asWidget(const Description& from) {
    return build(from);
}

// One row both admits a type of widget and builds it; its keys are separated by spaces and add to
// the common ones.
struct Kind {
    std::string_view type;
    std::string_view keys;
    Ref<Widget> (*build)(const Description&);
};

// "style" is missing because it is folded away before the check. "sheets" passes on any widget but
// is read from the root alone.
constexpr std::string_view kCommonKeys =
    "type name children at anchor scale rotation z visible opacity color touch cover sheets";

// The count must match the rows: too few would leave entries with an empty type and a null build.
constexpr std::array<Kind, 11> kKinds{{
    {"image", "size picture", asWidget<buildImage<Image>>},
    {"panel", "size background clip", asWidget<buildPanel<Panel>>},
    {"button", "size picture pressedPicture dimPicture bright text font textScale textOffset", buildButton},
    {"label", "text font align wrap fit", buildLabel},
    {"text", "text font fallback fontSize outline outlineColor fit", asWidget<buildText<Text>>},
    {"field", "text font fallback fontSize outline outlineColor fit placeholder maxLength", buildField},
    {"checkbox", "size picture tickPicture selected", buildCheckBox},
    {"slider", "size picture fillPicture percent", buildSlider},
    {"scroll", "size background clip innerHeight", buildScrollView},
    {"list", "size background clip spacing", buildList},
    {"pages", "size background clip", asWidget<buildPanel<PageView>>},
}};

const Kind* kindOf(const Json& widget) {
    const auto found = std::ranges::find(kKinds, widget["type"].asString(), &Kind::type);
    return found != kKinds.end() ? &*found : nullptr;
}

// Runs after the type's own builder, because the defaults for the anchor and for touch are read
// from the widget itself.
void applyCommonKeys(Widget& widget, const Description& from) {
    widget.setName(from.text("name"));
    widget.setPosition(from.lengths("at"));
    widget.setAnchor(from.reader.pair(from.json["anchor"], widget.getAnchor()));
    widget.setScale(from.reader.pair(from.json["scale"], {1, 1}));
    widget.setRotation(from.number("rotation"));
    widget.setZOrder(from.whole("z"));
    widget.setVisible(from.flag("visible", true));
    widget.setOpacity(from.number("opacity", 1));
    widget.setColor(from.reader.color(from.json["color"]));
    widget.setCoversWindow(from.flag("cover"));
    // A button stays touchable because its constructor made it so, and "cover" makes other widgets
    // touchable too; a written "touch" overrules both.
    widget.setTouchEnabled(from.flag("touch", widget.isTouchEnabled() || from.flag("cover")));
}

/// The node in whose space a widget's children stand.
Node& spaceForChildren(Widget& widget) {
    const auto* view = dynamic_cast<ScrollView*>(&widget);
    return view ? view->getInner() : widget;
}

void attach(Widget& parent, const Ref<Widget>& child, JsonReader& reader) {
    if (auto* list = dynamic_cast<ListView*>(&parent))
        return list->pushItem(child);
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        // The cast gives null for a child that is no panel; the reader then fails and the page is
        // left out.
        const auto page = std::dynamic_pointer_cast<Panel>(child);
        return page ? pages->addPage(page) : reader.fail("a page should be a panel");
    }
    spaceForChildren(parent).addChild(child);
}

Ref<Widget> buildWidget(const Json& json, Size parent, JsonReader& reader) {
    reader.setPlace(json["name"].asString());
    const Description description{json, parent, reader};
    // Relies on checkWidgetKeys having accepted the type while the layout was parsed, as kindOf
    // gives null for an unknown one.
    auto widget = kindOf(json)->build(description);
    applyCommonKeys(*widget, description);
    for (const Json& child : json["children"].items())
        attach(*widget, buildWidget(child, spaceForChildren(*widget).getContentSize(), reader), reader);
    return widget;
}

} // namespace

void checkWidgetKeys(const Json& widget, JsonReader& reader) {
    if (const Kind* kind = kindOf(widget))
        reader.allowKeys(widget, {kCommonKeys, kind->keys});
    else
        reader.fail(fmt::format("{} is no type of widget", widget["type"].dump()));
}

Result<Ref<Widget>> LayoutDescription::build() const {
    // Loaded before the widgets are built, so that they can find pictures by the names of frames.
    // "ui/menu" loads ui/menu.plist with ui/menu.png.
    for (const Json& sheet : root["sheets"].items())
        pictures().loadSheet(sheet.asString() + ".plist", sheet.asString() + ".png");
    JsonReader reader;
    // The root's percentages are shares of the window.
    return reader.finish(buildWidget(root, windowSize(), reader));
}

} // namespace engine
