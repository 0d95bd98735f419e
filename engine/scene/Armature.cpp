/*
 * Plays the movements of a skeleton and draws its bones. Starting a movement sets a clock going
 * that calls advance, which moves m_time on and reports the start, loops and completion to the one
 * callback; draw then poses the bones from m_movement and m_time. Both play and stop raise
 * m_playCount, which lets report see that a callback has changed the playback.
 */
#include "engine/scene/Armature.h"

#include "engine/core/AssetCache.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Playback.h"
#include "engine/scene/Skeleton.h"

#include <cmath>
#include <utility>

namespace engine {

// Takes the whole file name, whereas init appends the extension itself.
void Armature::preload(std::string_view file) {
    loadAsset<Skeleton>(file);
}

bool Armature::init(std::string_view name) {
    setName(std::string(name));
    m_skeleton = loadAsset<Skeleton>(getName() + ".ExportJson");
    setContentSize(m_skeleton->size);
    setAnchor(kCenter);
    return true;
}

void Armature::play(std::string_view movement) {
    const auto found = m_skeleton->movements.find(movement);
    // Points into the skeleton's own map, which m_skeleton keeps alive. Null makes draw use the
    // rest poses and gives advance a length of 0.
    m_movement = found != m_skeleton->movements.end() ? &found->second : nullptr;
    if (!m_movement)
        log::error("{}.ExportJson: no movement \"{}\"", getName(), movement);
    m_movementName = std::string(movement);
    m_time = 0;
    m_hasStarted = false;
    ++m_playCount;
    m_clock = every(0, [this](float seconds) { advance(seconds); });
}

void Armature::stop() {
    ++m_playCount;
    m_clock.end();
}

void Armature::setMovementCallback(MovementCallback callback) {
    m_callback = callback ? std::make_shared<const MovementCallback>(std::move(callback)) : nullptr;
}

void Armature::setCompletionCallback(std::function<void()> callback) {
    // Takes the same slot as setMovementCallback and so displaces that callback. A looping
    // movement reports LoopComplete, which is ignored here.
    setMovementCallback([callback = std::move(callback)](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete && callback)
            callback();
    });
}

void Armature::advance(float seconds) {
    // The start is reported on the first tick. If the callback plays or stops something, the rest
    // of this tick belongs to the old movement and is dropped.
    if (!std::exchange(m_hasStarted, true) && !report(MovementEvent::Start))
        return;
    const float duration = m_movement ? m_movement->duration : 0;
    m_time += seconds * m_speed;
    if (m_time + kTimeTolerance < duration)
        return;

    if (m_movement && m_movement->loops) {
        // The tolerance can let through a time just short of the end; raising it to the duration
        // makes it wrap to 0 instead of looping again next tick. With a duration of 1, 2.25
        // becomes 0.25 and is reported as one loop.
        m_time = std::fmod(std::max(m_time, duration), duration);
        report(MovementEvent::LoopComplete);
    } else {
        m_time = duration;
        // Ended before the report, so that a movement started by the callback keeps its new clock.
        m_clock.end();
        report(MovementEvent::Complete);
    }
}

bool Armature::report(MovementEvent event) {
    const unsigned playCount = m_playCount;
    // Copies of both, since the callback may replace itself and the movement.
    if (const auto callback = m_callback)
        (*callback)(*this, event, std::string(m_movementName));
    return playCount == m_playCount;
}

void Armature::draw(DrawList& list, const Transform& toWorld, Color tint) {
    struct Joint {
        Transform toWorld;
        Color tint;
    };
    const Joint center{toWorld * Transform::place(getContentSize().center()), tint};
    std::vector<Joint> joints;
    joints.reserve(m_skeleton->bones.size());

    for (const Bone& bone : m_skeleton->bones) {
        // One joint is pushed per bone, so the size is the present bone's index. Tracks must
        // follow the order of the bones, and a parent must come before its children.
        const Pose pose = m_movement ? m_movement->tracks[joints.size()].poseAt(m_time, bone.rest) : bone.rest;
        const Joint& parent = bone.parent ? joints[*bone.parent] : center;
        const Joint joint{parent.toWorld * Transform::place(pose.position, pose.rotation, pose.scale),
                          (parent.tint * pose.color).faded(pose.opacity)};
        const Picture& picture = m_skeleton->picture(pose.picture);
        // Shifts the picture so that its anchor lies on the joint: an anchor of 0.5 on a width of
        // 100 starts at -50.
        list.add(picture, {-bone.anchor * picture.size().extent(), picture.size()}, joint.toWorld, joint.tint,
                 bone.isAdditive ? Blend::Additive : Blend::Normal);
        joints.push_back(joint);
    }
}

} // namespace engine
