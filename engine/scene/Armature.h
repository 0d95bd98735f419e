// A skeletal animation on stage. It is anchored at its centre, which is where its bones hang.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Movement;
struct Skeleton;

enum class MovementEvent { Start, Complete, LoopComplete };

class Armature : public Node {
public:
    using MovementCallback = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    /// Reads an animation file now, so that no later `create` has to.
    static void preload(std::string_view file);
    /// From the file `name` + ".ExportJson". Never null: a bad file is logged and shows nothing.
    static Ref<Armature> create(std::string_view name) { return make<Armature>(name); }
    bool init(std::string_view name);

    /// Starts a movement, dropping the one that is playing without completing it. Events come with later ticks.
    /// An unknown movement is logged as an error and completes at once.
    void play(std::string_view movement);
    /// Freezes the pose; the movement does not complete.
    void stop();
    void setSpeed(float factor) { m_speed = factor; }
    /// There is one callback. It may be replaced at any time, from inside itself too.
    void setMovementCallback(MovementCallback callback);
    /// Sets a callback that hears only the completions.
    void setCompletionCallback(std::function<void()> callback);

    bool isPlaying() const { return static_cast<bool>(m_clock); }
    /// The movement last played.
    const std::string& getMovement() const { return m_movementName; }
    const Skeleton& getSkeleton() const { return *m_skeleton; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    void advance(float seconds);
    /// False when the callback started or stopped a movement.
    bool report(MovementEvent event);

    std::shared_ptr<const Skeleton> m_skeleton;
    const Movement* m_movement = nullptr;
    std::string m_movementName;
    std::shared_ptr<const MovementCallback> m_callback;
    Subscription m_clock;
    unsigned m_playCount = 0;
    float m_time = 0;
    float m_speed = 1;
    bool m_hasStarted = false;
};

} // namespace engine
