// Calls put off until the next frame, which are dropped if their owner goes first.
#pragma once

#include "engine/scene/Director.h"

class DeferredCalls {
public:
    DeferredCalls() = default;
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    void post(std::function<void()> callback) const {
        engine::director().post([life = std::weak_ptr(m_life), callback = std::move(callback)] {
            if (!life.expired())
                callback();
        });
    }

private:
    std::shared_ptr<bool> m_life = std::make_shared<bool>();
};
