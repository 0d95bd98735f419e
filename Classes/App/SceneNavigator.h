// Which scene stands for each screen, and how it joins the director's stack.
#pragma once

#include "Classes/Dialogs/Navigator.h"

class SceneNavigator final : public Navigator {
public:
    void showTitle() override;
    void showMap() override;
    void pushPlay() override;
    void popPlay() override;
};
