#pragma once

#include <vector>

#include "engine/stage/drawable.h"

namespace wm {

/// A number drawn anew for each particle. Scene files write one number or `[min, max]`.
struct RandomRange {
    float Draw() const;

    float min = 0;
    float max = min;
};

/// Where particles are born. From a circle or a ring they fly away from the centre.
BOOST_DEFINE_ENUM_CLASS(EParticleShape, Point, Circle, Ring, Box)

/// Whose scale a particle system takes: its object's in the world, or only its object's own.
BOOST_DEFINE_ENUM_CLASS(EParticleScaling, Hierarchy, Local)

/// Emits small pictures that fly, turn and fade. Lengths are in units of 100 design pixels, on a canvas too, and
/// angles in degrees counter-clockwise from the right. docs/components.md explains the fields.
class ParticleSystem : public Drawable {
public:
    /// Begins to emit, from the start. Particles that are under way stay.
    void Play();
    /// Ends the emission, or keeps it from beginning by itself. Particles that are under way stay.
    void Stop();
    void Clear() { mParticles.clear(); }
    /// Still emitting, or with particles left.
    bool IsAlive() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    /// Every particle shows this picture from now on; none shows nothing.
    void SetTexture(Asset<Texture> texture);
    /// Multiplies the start size, the size limit and the size of every live particle.
    void ScaleSizes(float factor);

    void Draw(DrawList& list, const DrawScope& scope) const override;

    std::vector<Asset<Sprite>> m_Sprites;
    std::vector<Color> m_Colors;

    bool m_PlayOnEnable = true;
    bool m_Loop = false;
    bool m_Prewarm = false;
    bool m_DestroyWhenDone = false;
    float m_Delay = 0;
    float m_Duration = 1;
    int m_Burst = 0;
    float m_Rate = 0;
    float m_SimulationSpeed = 1;

    EParticleShape m_Shape = EParticleShape::Point;
    Vec2 m_ShapeSize{1};
    float m_Direction = 90;
    float m_Spread = 360;

    RandomRange m_Lifetime{1};
    RandomRange m_StartSpeed;
    RandomRange m_StartSize{0.3f};
    RandomRange m_StartRotation;
    RandomRange m_Spin;
    RandomRange m_Flutter;
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_Sway = 0;
    bool m_AlignToMotion = false;
    float m_Stretch = 0;

    std::vector<float> m_SizeOverLife;
    std::vector<float> m_AlphaOverLife{1, 1, 1, 0};
    std::vector<Color> m_ColorOverLife;

    bool m_WorldSpace = false;
    EParticleScaling m_ScalingMode = EParticleScaling::Hierarchy;
    float m_MaxParticleSize = 100;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Affine birthFrame;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
        float phase = 0;
        Color color;
        int sprite = 0;
    };

    void Simulate(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    /// From the particles' coordinates to the world.
    Affine Frame() const;
    Affine PlaceOf(const Particle& particle) const;

    std::vector<Particle> mParticles;
    float mTime = 0;  ///< In the current loop; below 0 during the delay.
    float mOwed = 0;  ///< The fraction of a particle that the rate has yet to emit.
    bool mBurstDue = false;
    bool mEmitting = false;
    bool mStopped = false;
    bool mHasRun = false;
};

}  // namespace wm
