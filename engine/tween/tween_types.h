#pragma once
// The small option types of the tweening library.
#include <functional>

namespace engine {

// What a tween does at the end of each loop.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards, then forwards again
    Incremental,  // goes on from where the loop ended, adding the change once more
};

// Shape of a path between its points.
enum class PathType { Linear, CatmullRom };

// How a path move turns its object along the path (only when orientation is asked for).
enum class PathMode {
    Ignore,          // never turns the object
    Full3D,          // the forward axis follows the path
    TopDown2D,       // turns about z so that the up axis follows the path
    Sidescroller2D,  // turns about z so that the right axis follows the path
};

enum class RotateMode {
    Fast,           // to the given Euler angles, the short way round on each axis
    FastBeyond360,  // to the given Euler angles, turning through every degree between
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the object's own axes
};

// What the library writes to the log.
enum class LogBehaviour {
    ErrorsOnly,  // errors only
    Default,     // errors and warnings
    Verbose,     // errors, warnings and notes
};

// The callbacks a tween can run, in the order they come for one play-through.
enum class TweenEvent { Start, Play, Update, StepComplete, Pause, Complete, Kill };

using TweenCallback = std::function<void()>;
// Receives the index, in the caller's list, of the waypoint just reached.
using WaypointCallback = std::function<void(int)>;

}  // namespace engine
