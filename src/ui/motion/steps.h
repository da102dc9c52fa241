#pragma once

#include <functional>

#include "engine/core/component.h"

/// Even changes as routines. Unlike a tween, one takes its first step at once and stops with the routine that awaits
/// it.
namespace wm {

/// Passes on the fraction of the time that is over, once a frame: 0 first, and exactly 1 last.
Routine OverTime(float seconds, std::function<void(float)> apply);

/// Passes on a value that moves at so much a second and stops exactly at `to`. An infinite speed jumps there.
Routine AtSpeed(float from, float to, float speed, std::function<void(float)> apply);

/// Takes a property of the object, such as `&Object::SetLocalAngles`, from one value to another in a straight line.
Routine Glide(Handle<Object> object, void (Object::*set)(Vec3), Vec3 from, Vec3 to, float seconds);

}  // namespace wm
