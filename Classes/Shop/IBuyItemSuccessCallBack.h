// How the buy panel tells its opener what came of a purchase with coins.
#pragma once

enum class BuyItemType;

class IBuyItemSuccessCallBack {
public:
    virtual ~IBuyItemSuccessCallBack() = default;

    /// The coins are paid; the item is yet to be handed over.
    virtual void buyItemSuccess(BuyItemType /*type*/) {}
    /// There were too few coins, and none were taken.
    virtual void buyItemFailed(BuyItemType /*type*/) {}
};
