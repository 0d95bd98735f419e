// What the coin shop shows when the store has answered.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

class CoinResultDialog : public BaseDialog {
public:
    /// An empty picture name or text keeps the layout's own.
    void updateContent(std::string_view picture, std::string_view text, int coins);
};

class BuyGoldCoinSuccessDialog : public CoinResultDialog {
public:
    static engine::Ref<BuyGoldCoinSuccessDialog> create() { return engine::make<BuyGoldCoinSuccessDialog>(); }
    bool init();
};

/// Only one is up at a time. The purchase service's flag says so from the show until the dialog goes, however it goes.
class BuyGoldCoinFailDialog : public CoinResultDialog {
public:
    static engine::Ref<BuyGoldCoinFailDialog> create() { return engine::make<BuyGoldCoinFailDialog>(); }
    bool init();
    ~BuyGoldCoinFailDialog() override { holdFlag(false); }

    void showPanel() override;

protected:
    void onClosed() override { holdFlag(false); }

private:
    void holdFlag(bool holds);

    bool m_holdsFlag = false;
};
