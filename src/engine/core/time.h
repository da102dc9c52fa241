#pragma once

/// The frame clock. Game time is real time multiplied by the scale; both stand still within a frame.
namespace wm::Time {

/// The step of whatever counts in fixed steps instead of frame times, in seconds.
constexpr float kFixedDelta = 0.02f;

/// The length of the last frame in seconds. It can be 0.
float Delta();
float UnscaledDelta();

/// Seconds since the world began.
double Now();
double UnscaledNow();
long long FrameCount();

/// Frame times are rounded, so thirty frames at 60 a second may fall a hair short of half a second. A moment counts
/// as reached within this much.
constexpr double kSlack = 1e-5;
/// Whether game time has reached the moment.
bool HasPassed(double moment);

/// 1 is normal speed, 0 a pause.
float Scale();
void SetScale(float scale);

}  // namespace wm::Time
