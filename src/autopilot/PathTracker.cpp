#include "autopilot/PathTracker.h"

#include <algorithm>

namespace farm::autopilot {
namespace {
constexpr float kStandstill = 0.25f;  // m/s; below it the vehicle counts as stopped
}

void PathTracker::Start(const DrivePath&) {
    _hint = 0;
    _progress = 0;
    _crossTrack = 0;
    _arrived = false;
}

float PathTracker::Steer(const DrivePath& path, const VehicleState& vehicle, float lookahead) {
    const Vector2 aim = path.PointAt(_progress + lookahead, _hint);
    const Vector2 toAim = aim - vehicle.rearAxle;
    const float distance = std::max(glm::length(toAim), 0.5f);
    const Vector2 right = RightOf(vehicle.heading);
    const float lateral = glm::dot(toAim, right);
    const float ahead = glm::dot(toAim, vehicle.heading) * (path.reverse() ? -1.0f : 1.0f);
    if (ahead < 0) {
        // The aim is behind the way we drive: full lock round towards it.
        const float side = lateral >= 0 ? 1.0f : -1.0f;
        return path.reverse() ? -side : side;
    }
    // The circle through the rear axle and the aim; the same steer backwards (see the notes on
    // the sign in the tests: a right lock swings the rear to the right when backing up).
    const float curvature = 2.0f * lateral / (distance * distance);
    const float angle = std::atan(curvature * vehicle.wheelbase);
    return std::clamp(angle / vehicle.steerNow, -1.0f, 1.0f);
}

DriveCommand PathTracker::Pedal(float targetSpeed, float alongSpeed, bool reverse) const {
    const float direction = reverse ? -1.0f : 1.0f;
    if (targetSpeed < 0.05f && std::abs(alongSpeed) < kStandstill) return DriveCommand::Hold();
    if (alongSpeed < -kStandstill) return {direction, 0, false};  // rolling the wrong way: brake
    const float missing = targetSpeed - alongSpeed;
    float pedal =
        _settings.holdThrottle * (targetSpeed > 0.05f ? 1.0f : 0.0f) + _settings.throttleGain * missing;
    pedal = std::clamp(pedal, -1.0f, 1.0f);
    // Pedal against the motion brakes; near standstill it would select the other gear instead.
    if (pedal < 0 && alongSpeed < 2 * kStandstill)
        return targetSpeed < 0.05f ? DriveCommand::Hold() : DriveCommand{};
    return {pedal * direction, 0, false};
}

DriveCommand PathTracker::Update(const DrivePath& path, const VehicleState& vehicle) {
    if (path.size() < 2) {
        _arrived = true;
        return DriveCommand::Hold();
    }
    const float direction = path.reverse() ? -1.0f : 1.0f;
    const float alongSpeed = vehicle.speed * direction;
    // A short window: the projection moves on with the vehicle and never jumps to a later stretch
    // of the path that happens to pass close by.
    _progress = path.Project(vehicle.rearAxle, _hint, 3.0f + std::abs(vehicle.speed) * 0.5f);
    const Vector2 onPath = path.PointAt(_progress, _hint);
    _crossTrack = glm::dot(vehicle.rearAxle - onPath, RightOf(vehicle.heading));

    const float remaining = path.length() - _progress;
    if (remaining <= _settings.arriveTolerance) _arrived = true;
    if (_arrived) return DriveCommand::Hold();

    const float lookahead =
        path.reverse()
            ? _settings.reverseLookahead
            : std::clamp(_settings.lookaheadMin + _settings.lookaheadPerSpeed * std::max(alongSpeed, 0.0f),
                         _settings.lookaheadMin, _settings.lookaheadMax);
    DriveCommand command;
    // Look a little ahead for the speed too: the pedal acts with a delay.
    const float speedAhead = std::max(alongSpeed, 0.0f) * 0.4f;
    float target = std::min(path.SpeedAt(_progress, _hint), path.SpeedAt(_progress + speedAhead, _hint));
    // A creeping last bit, never a standstill short of the end.
    target = std::max(target, std::min(0.6f, remaining));
    command = Pedal(target, alongSpeed, path.reverse());
    command.steer = Steer(path, vehicle, lookahead);
    return command;
}

}  // namespace farm::autopilot
