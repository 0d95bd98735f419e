// Reading a layout: its styles are folded in and its keys checked. LayoutBuilder.cpp makes the widgets.
#include "engine/ui/Layout.h"

#include "engine/core/AssetCache.h"
#include "engine/core/JsonReader.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

constexpr std::string_view kStylesFile = "styles.json";
// Counts steps into children and steps into styles alike, since resolve adds one for both.
constexpr int kMaxDepth = 32;

struct Styles {
    Json byName;

    static Result<Styles> parse(std::string_view text) {
        const auto json = Json::parse(text);
        return json ? Result(Styles{*json}) : Error{json.error()};
    }
};

/// The style's keys, overridden by the widget's; the style's children, then the widget's.
Json withStyle(const Json& widget, const Json& style) {
    // The style's own "style" key survives the merge while the widget's is dropped, so resolve can
    // go on to the style that this one builds on.
    Json merged = style;
    for (const auto& [key, value] : widget.members())
        if (key != "style" && key != "children")
            merged.set(key, value);
    Json::Array children = style["children"].items();
    children.insert(children.end(), widget["children"].items().begin(), widget["children"].items().end());
    merged.set("children", std::move(children));
    return merged;
}

Json resolve(const Json& widget, int depth, JsonReader& reader) {
    reader.setPlace(widget["name"].asString());
    if (depth > kMaxDepth) {
        reader.fail("the layout is nested too deeply, or a style contains itself");
        return {};
    }
    if (widget.has("style")) {
        const Json& style = loadAsset<Styles>(kStylesFile)->byName[widget["style"].asString()];
        if (!style.isObject())
            reader.fail(fmt::format("no style {}", widget["style"].dump()));
        // With a widget of style A, and A of style B, B's keys lie under A's and A's under the
        // widget's, and the children come in the order B, A, widget.
        return resolve(withStyle(widget, style), depth + 1, reader);
    }

    // Checked only after merging, because the type or other keys may come from a style.
    checkWidgetKeys(widget, reader);
    Json::Array children;
    // Stops after the first failure; a style with two children that use it again would otherwise
    // double the work at each level.
    for (const Json& child : widget["children"].items())
        if (!reader.hasFailed())
            children.push_back(resolve(child, depth + 1, reader));
    Json::Object resolved;
    for (const auto& member : widget.members())
        if (member.key != "children")
            resolved.push_back(member);
    resolved.push_back({"children", std::move(children)});
    return resolved;
}

} // namespace

Result<LayoutDescription> LayoutDescription::parse(std::string_view json) {
    const auto document = Json::parse(json);
    if (!document)
        return Error{document.error()};
    JsonReader reader;
    return reader.finish(LayoutDescription{resolve(*document, 0, reader)});
}

Ref<Widget> loadLayout(std::string_view file) {
    const auto description = loadAsset<LayoutDescription>(file);
    // A null root has nothing to build, so it skips the builder, which needs a known type at the
    // root.
    auto built = description->root.isNull() ? Ref<Widget>(Panel::create()) : description->build();
    if (!built)
        log::error("{}: {}", file, built.error());
    Ref<Widget> root = built ? *built : Panel::create();
    // A name written in the layout wins; the file's path only fills in for a missing one.
    if (root->getName().empty())
        root->setName(std::string(file));
    return root;
}

} // namespace engine
