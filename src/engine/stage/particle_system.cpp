/*
 * Simulates particles once a frame and draws them from their stored state. `Play` arms the
 * emitter; `OnLateFrame` then moves the living, removes the expired and lets `RunEmitter` ask
 * `Emit` for new ones. Random traits are drawn once, at birth, while curves, sway, spin and
 * flutter are worked out from age at drawing time. Positions and velocities are in the coordinates
 * of `Frame`, which `Draw` carries to the screen.
 */
#include "engine/stage/particle_system.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/core/reflection.h"

namespace wm {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kPrewarmStep = 1.0f / 20;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

/// The value at `life` (0 to 1) of a curve whose points are spread evenly.
template <class T>
T Sample(const std::vector<T>& curve, float life, T otherwise) {
    // The default alpha curve 1, 1, 1, 0 at life 0.9 gives place 2.7, so index 2 and a blend of
    // 0.7 from 1 to 0: 0.3. The cap on the index keeps a life of exactly 1 from reading past the
    // last point.
    if (curve.size() < 2) return curve.empty() ? otherwise : curve.front();
    const float place = life * static_cast<float>(curve.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), curve.size() - 2);
    return Lerp(curve[index], curve[index + 1], place - static_cast<float>(index));
}

}  // namespace

template <>
struct Field<RandomRange> {
    static void Read(RandomRange& range, const DataNode& node, Object& owner) {
        Vec2 ends;
        Field<Vec2>::Read(ends, node, owner);
        range = {ends.x, ends.y};
    }
};

WM_COMPONENT(ParticleSystem, Drawable, m_Sprites, m_Colors, m_PlayOnEnable, m_Loop, m_Prewarm, m_DestroyWhenDone,
             m_Delay, m_Duration, m_Burst, m_Rate, m_SimulationSpeed, m_Shape, m_ShapeSize, m_Direction, m_Spread,
             m_Lifetime, m_StartSpeed, m_StartSize, m_StartRotation, m_Spin, m_Flutter, m_Gravity, m_Drag, m_Sway,
             m_AlignToMotion, m_Stretch, m_SizeOverLife, m_AlphaOverLife, m_ColorOverLife, m_WorldSpace, m_ScalingMode,
             m_MaxParticleSize, Play, Stop);

float RandomRange::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::Play() {
    mEmitting = mBurstDue = true;
    mStopped = false;
    // Time starts below zero by the delay, and `RunEmitter` emits nothing until it has climbed to
    // zero.
    mTime = -m_Delay;
    mOwed = 0;
    if (!m_Prewarm) return;
    // Runs one longest lifetime ahead in small steps, 40 of them for 2 seconds. A delay uses up
    // part of that time.
    const auto steps = static_cast<int>(m_Lifetime.max / kPrewarmStep);
    for (int step = 0; step < steps; ++step) Simulate(kPrewarmStep);
}

void ParticleSystem::Stop() {
    mEmitting = false;
    mStopped = true;
}

void ParticleSystem::SetTexture(Asset<Texture> texture) {
    // No texture gives one null entry, not an empty list: `Draw` skips a null sprite but shows
    // plain squares for an empty list.
    m_Sprites = {texture ? Sprite::Of(std::move(texture)) : nullptr};
}

void ParticleSystem::ScaleSizes(float factor) {
    m_StartSize = {m_StartSize.min * factor, m_StartSize.max * factor};
    m_MaxParticleSize *= factor;
    for (Particle& particle : mParticles) particle.size *= factor;
}

void ParticleSystem::OnEnable() {
    // A `Stop` made before enabling is honoured here; `OnDisable` forgets it, so the next enabling
    // plays again.
    if (m_PlayOnEnable && !mStopped) Play();
}

void ParticleSystem::OnDisable() {
    mEmitting = mStopped = mHasRun = false;
    Clear();
}

void ParticleSystem::OnLateFrame() {
    if (IsAlive()) {
        mHasRun = true;
        Simulate(Time::Delta() * m_SimulationSpeed);
    } else if (m_DestroyWhenDone && mHasRun) {
        // `mHasRun` keeps a system that has not started yet from destroying its object. The object
        // also waits for the systems below it.
        const auto systems = GetObject().GetAllInChildren<ParticleSystem>();
        if (std::ranges::none_of(systems, &ParticleSystem::IsAlive)) GetObject().Destroy();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // World down is turned into the particles' own coordinates, so gravity still pulls downwards
    // when the object is rotated. Normalizing takes the frame's scale out of its strength.
    const Vec2 fall = Normalized(Frame().Inverse().Vector({0, -1})) * (m_Gravity * seconds);
    // The exponential makes drag independent of the frame rate: with a drag of 1, a second keeps
    // about 0.37 of the speed in however many steps.
    const float kept = std::exp(-m_Drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emission comes after the movement, so newcomers are first drawn at age 0 in their
    // birthplace.
    if (mEmitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    mTime += seconds;
    if (mTime < 0) return;
    if (std::exchange(mBurstDue, false)) Emit(m_Burst);

    // At a rate of 50 and steps of 0.05 seconds, 2.5 are owed: 2 are emitted, 0.5 is carried, and
    // the next step emits 3. Particles refused by the limit in `Emit` are not owed later.
    mOwed += m_Rate * seconds;
    Emit(static_cast<int>(mOwed));
    mOwed -= std::floor(mOwed);

    if (!m_Loop) {
        // Without a rate, a system that does not loop ends right after its burst.
        mEmitting = m_Rate > 0 && mTime < m_Duration;
    } else if (mTime >= m_Duration) {
        // Subtracting the duration, instead of resetting to zero, carries the overshoot into the
        // next loop. Its burst follows in the next step.
        mTime -= m_Duration;
        mBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    // At the limit the count becomes zero and nothing is emitted.
    count = std::min(count, kMostParticles - ParticleCount());
    for (int index = 0; index < count; ++index) {
        // Each particle of a batch gets its own slice of the fan, so that a small burst is not lopsided.
        const float slice = (static_cast<float>(index) + Random::Value()) / static_cast<float>(count);
        // Of 4 particles with a spread of 360, the first heads between 180 and 90 degrees below
        // `m_Direction`.
        const Vec2 heading = Heading(m_Direction + (slice - 0.5f) * m_Spread);
        Vec2 place;
        switch (m_Shape) {
            case EParticleShape::Point: break;
            // The root spreads particles evenly over the area. Without it half of them would crowd
            // into the inner half of the radius, a quarter of the disc.
            case EParticleShape::Circle: place = heading * std::sqrt(Random::Value()); break;
            case EParticleShape::Ring: place = heading; break;
            case EParticleShape::Box: place = Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}; break;
        }
        mParticles.push_back({.birthFrame = Frame(),
                              .position = place * m_ShapeSize * 0.5f,
                              .velocity = heading * m_StartSpeed.Draw(),
                              .lifetime = m_Lifetime.Draw(),
                              .size = m_StartSize.Draw(),
                              .rotation = m_StartRotation.Draw(),
                              .spin = m_Spin.Draw(),
                              .flutter = m_Flutter.Draw(),
                              .phase = Random::Range(0.0f, 2 * kPi),
                              .color = m_Colors.empty() ? Color{} : At(m_Colors, Random::Range(0, Count(m_Colors))),
                              .sprite = Random::Range(0, Count(m_Sprites))});
    }
}

Affine ParticleSystem::Frame() const {
    const Object& object = GetObject();
    // Canvas coordinates are design pixels, so the scale of 100 lets the same settings serve there
    // and in the world.
    if (object.Layout()) return object.LocalToWorld() * Affine::From({}, 0, Vec2(kPixelsPerUnit));
    if (m_ScalingMode == EParticleScaling::Hierarchy) return object.LocalToWorld();
    return Affine::From(object.Position(), object.Rotation(), object.LocalScale());
}

Affine ParticleSystem::PlaceOf(const Particle& particle) const {
    constexpr float kSwayRadiansPerSecond = 3;
    const auto& [age, phase, velocity] = std::tie(particle.age, particle.phase, particle.velocity);

    Vec2 size(
        std::min(particle.size * Sample(m_SizeOverLife, Progress(age, particle.lifetime), 1.0f), m_MaxParticleSize));
    // Stretch is applied after the size limit, so a fast particle may be longer than
    // `m_MaxParticleSize`.
    size.x *= 1 + m_Stretch * Length(velocity);
    // The cosine runs through zero to negative heights, which looks like a flat piece of paper
    // turning over, `flutter` times a second.
    if (particle.flutter != 0) size.y *= std::cos(phase + 2 * kPi * particle.flutter * age);

    float rotation = particle.rotation + particle.spin * age;
    if (m_AlignToMotion) rotation += std::atan2(velocity.y, velocity.x) / kDegreesToRadians;

    Vec2 position = particle.position;
    // Subtracting the sine of the phase makes the sway zero at birth, so particles do not jump
    // away from their shape.
    if (m_Sway != 0) position.x += m_Sway * (std::sin(phase + kSwayRadiansPerSecond * age) - std::sin(phase));
    return Affine::From(position, rotation, size);
}

void ParticleSystem::Draw(DrawList& list, const DrawScope& scope) const {
    static const Sprite kPlainSquare{.size = Vec2(1)};
    const Affine frame = Frame();
    for (const Particle& particle : mParticles) {
        // The remainder keeps the index in range when `m_Sprites` has become shorter since the
        // particle's birth.
        const Sprite* sprite =
            m_Sprites.empty() ? &kPlainSquare : At(m_Sprites, particle.sprite % Count(m_Sprites)).get();
        if (!sprite) continue;
        const float life = Progress(particle.age, particle.lifetime);
        Color color = m_Color * particle.color * Sample(m_ColorOverLife, life, Color{});
        color.a *= Sample(m_AlphaOverLife, life, 1.0f);

        // In world space a particle keeps the frame it was born in, so moving the object leaves it
        // behind.
        const Affine toScreen = scope.drawnView * (m_WorldSpace ? particle.birthFrame : frame) * PlaceOf(particle);
        // Dividing by the width makes each picture one unit wide before scaling: 200 by 100
        // becomes 1 by 0.5.
        list.AddRect(sprite->texture, toScreen, Rect::Around({}, sprite->size / sprite->size.x), PaintIn(scope, color));
    }
}

}  // namespace wm
