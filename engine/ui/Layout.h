// Builds trees of widgets from layout files, whose format is in docs/assets.md.
#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A new tree from the file, which is parsed only once. Never null: a bad file is logged and gives an empty panel.
Ref<Widget> loadLayout(std::string_view file);

/// A layout with its styles resolved and its keys checked.
struct LayoutDescription {
    Json root;

    static Result<LayoutDescription> parse(std::string_view json);
    Result<Ref<Widget>> build() const;
};

} // namespace engine
