/*
 * Names the hand's clips and the directions as enums, each with a table that pairs members with
 * strings. Gestures pick a clip by member, Finger turns it into its string through EnumName, and
 * the skeleton is then given that string. A new clip therefore needs both an enum member and a
 * table entry.
 */
#pragma once
// The hand's clips (each member's name is the name of a clip of the hand skeleton; None stands for
// no clip) and the four directions of the pointing and swiping gestures.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game::QLM_Tutorials {

// The values are written out, so inserting or reordering members does not shift the numbers of the
// others.
enum class FingerAnimations : std::int32_t {
    Tap_Down = 0,
    Tap = 1,
    Tap_Up = 2,
    Tap_Down_Idle = 3,
    Idle = 4,
    Zoom_In = 5,
    Zoom_Out = 6,
    Double_Tap = 7,
    Tap_Scaling = 8,
    Point_Up = 9,
    Point_Down = 10,
    Point_Left = 11,
    Point_Right = 12,
    Swipe_Up = 13,
    Swipe_Down = 14,
    Swipe_Left = 15,
    Swipe_Right = 16,
    Swipe_Up_Stationary = 17,
    Swipe_Down_Stationary = 18,
    Swipe_Left_Stationary = 19,
    Swipe_Right_Stationary = 20,
    Twist_ClockWise = 21,
    Twist_AntiClockWise = 22,
    Shake = 23,
    Clean = 24,
    Wipe = 25,
    // Finger::SetAnimation treats this member specially only as the second clip, where it means
    // that nothing is queued.
    None = 26,
};

enum class Directions : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace game::QLM_Tutorials

// The specialization stands outside the game namespace because a template can only be specialized
// from a namespace that encloses it.
template <>
struct engine::EnumInfo<game::QLM_Tutorials::FingerAnimations> {
    using A = game::QLM_Tutorials::FingerAnimations;
    // The strings serve as clip names, so their spelling, with case and underscores, has to match
    // the skeleton's clips.
    static constexpr engine::EnumEntry<A> entries[] = {
        {A::Tap_Down, "Tap_Down"},
        {A::Tap, "Tap"},
        {A::Tap_Up, "Tap_Up"},
        {A::Tap_Down_Idle, "Tap_Down_Idle"},
        {A::Idle, "Idle"},
        {A::Zoom_In, "Zoom_In"},
        {A::Zoom_Out, "Zoom_Out"},
        {A::Double_Tap, "Double_Tap"},
        {A::Tap_Scaling, "Tap_Scaling"},
        {A::Point_Up, "Point_Up"},
        {A::Point_Down, "Point_Down"},
        {A::Point_Left, "Point_Left"},
        {A::Point_Right, "Point_Right"},
        {A::Swipe_Up, "Swipe_Up"},
        {A::Swipe_Down, "Swipe_Down"},
        {A::Swipe_Left, "Swipe_Left"},
        {A::Swipe_Right, "Swipe_Right"},
        {A::Swipe_Up_Stationary, "Swipe_Up_Stationary"},
        {A::Swipe_Down_Stationary, "Swipe_Down_Stationary"},
        {A::Swipe_Left_Stationary, "Swipe_Left_Stationary"},
        {A::Swipe_Right_Stationary, "Swipe_Right_Stationary"},
        {A::Twist_ClockWise, "Twist_ClockWise"},
        {A::Twist_AntiClockWise, "Twist_AntiClockWise"},
        {A::Shake, "Shake"},
        {A::Clean, "Clean"},
        {A::Wipe, "Wipe"},
        {A::None, "None"},
    };
};

template <>
struct engine::EnumInfo<game::QLM_Tutorials::Directions> {
    using D = game::QLM_Tutorials::Directions;
    static constexpr engine::EnumEntry<D> entries[] = {
        {D::Up, "Up"}, {D::Down, "Down"}, {D::Left, "Left"}, {D::Right, "Right"}};
};
