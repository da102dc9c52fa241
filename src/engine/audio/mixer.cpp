/*
 * Keeps a list of the living voices, moves them along and gives OpenAL streams to a limited number
 * of them. Each voice counts its own time, so one without a stream still runs its course and ends.
 * The output is opened when first needed; if that fails, the mixer turns silent. Mixer::Advance
 * drives it all: it renders the loopback mix, then lets each voice feed its stream and move its
 * clock.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_stream.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/stderr_to_log.h"

namespace wm {
namespace {

// Limits the streams, not the voices, of which there may be more.
constexpr int kMostHeard = 48;

/// An open OpenAL device.
class Output {
public:
    /// Null when the machine has no such output.
    static std::unique_ptr<Output> Open(bool loopback) {
        constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                              ALC_STEREO_SOFT,
                                              ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT,
                                              ALC_FREQUENCY,
                                              Mixer::kLoopbackRate,
                                              0};
        const StderrToLog chatter;  // Each sound system that is not there says so at length.
        // Made before the device is opened, so that the early return below also closes a device
        // whose context could not be created.
        auto output = std::make_unique<Output>();
        output->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (output->device) output->context = alcCreateContext(output->device, loopback ? kLoopbackFormat : nullptr);
        if (!output->context) return nullptr;
        alcMakeContextCurrent(output->context);
        return output;
    }

    ~Output() {
        // OpenAL wants this order: a context must not be current when it is destroyed, and must be
        // gone before its device is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

struct State {
    Mixer::EOutput kind = Mixer::EOutput::Silent;
    std::unique_ptr<Output> output;
    // Not owned. A voice adds itself when built and takes itself out when destroyed.
    std::vector<Voice*> voices;
    std::vector<float> loopback;
    // The fraction of a loopback frame left over from the last step.
    double framesOwed = 0;
};

/// Never destroyed: by the time statics are, OpenAL's own are gone.
State& TheMixer() {
    static State& state = *new State;
    return state;
}

/// Opens the output if it has not been tried yet.
bool HasOutput(State& mixer) {
    // A failure makes the kind Silent, so the search and its warning are not repeated until
    // SetOutput is called.
    if (!mixer.output && mixer.kind != Mixer::EOutput::Silent) {
        mixer.output = Output::Open(mixer.kind == Mixer::EOutput::Loopback);
        if (!mixer.output) {
            Log::Warning("No sound output was found: playing silently");
            mixer.kind = Mixer::EOutput::Silent;
        }
    }
    return mixer.output != nullptr;
}

void MixLoopback(State& mixer, float seconds) {
    mixer.framesOwed += static_cast<double>(seconds) * Mixer::kLoopbackRate;
    // With 0.4 frames owed and 800.3 more due, 800 are rendered and 0.7 stay owed. Dropping the
    // fractions would let the mix fall behind the clock.
    const auto frames = static_cast<std::size_t>(mixer.framesOwed);
    mixer.framesOwed -= static_cast<double>(frames);
    const std::size_t start = mixer.loopback.size();
    // Two floats for each frame, as the format is stereo. The new samples go after those not yet
    // taken.
    mixer.loopback.resize(start + 2 * frames);
    alcRenderSamplesSOFT(mixer.output->device, mixer.loopback.data() + start, static_cast<ALCsizei>(frames));
}

}  // namespace

Voice::Voice(Asset<AudioClip> clip, const Settings& settings, float from)
    : mClip(std::move(clip)), mSettings(settings), mTime(std::clamp(from, 0.0f, mClip->Length())) {
    // A damaged clip is over before it starts, so nothing waits for it in vain.
    mPlaying = !mClip->IsDamaged();
    if (mPlaying) Mixer::Connect(*this);
    // The mixer keeps this address, so a voice must stay where it was built. Damaged voices are
    // listed too.
    TheMixer().voices.push_back(this);
}

Voice::~Voice() {
    std::erase(TheMixer().voices, this);
}

void Voice::Set(const Settings& settings) {
    // Kept even without a stream, because pitch and loop also steer the clock in Advance.
    mSettings = settings;
    if (mStream) mStream->Set(settings);
}

void Voice::Advance(float seconds) {
    if (!mPlaying) return;
    const bool sounding = mStream && mStream->Feed();
    const double length = mClip->Length();
    // At pitch 2 a step of 0.1 seconds counts as 0.2. A pitch below 0 counts as 0, which makes the
    // clock stand still.
    mTime += static_cast<double>(seconds) * std::max(mSettings.pitch, 0.0f);
    if (mTime < length) return;
    if (mSettings.loop && length > 0) {
        // Keeps the overshoot: 3.2 seconds into a clip of 3 becomes 0.2. The check for a length
        // above 0 keeps fmod from dividing by zero.
        mTime = std::fmod(mTime, length);
        return;
    }
    // The speakers lag a little behind the clock. One that was unplugged never catches up.
    constexpr double kLongestLag = 0.5;
    // A clip of 3 seconds may thus sound on until 3.5, while a voice without a stream ends at 3.
    if (sounding && mTime < length + kLongestLag) return;
    mPlaying = false;
    mStream.reset();
}

float Voice::Time() const {
    // During that lag mTime is past the end, so it is capped.
    return std::min(static_cast<float>(mTime), mClip->Length());
}

void Mixer::SetOutput(EOutput output) {
    State& mixer = TheMixer();
    // The streams play on the old output, so they must go before the assignment below destroys it.
    for (Voice* voice : mixer.voices) voice->mStream.reset();
    // The voices carry over and keep their time, but silently: only a newly built voice is
    // connected to a stream.
    mixer = {.kind = output, .voices = std::move(mixer.voices)};
}

void Mixer::Advance(float seconds) {
    State& mixer = TheMixer();
    // Rendered before the voices move on, since a voice that ends in this step drops its stream.
    if (mixer.kind == EOutput::Loopback && HasOutput(mixer)) MixLoopback(mixer, seconds);
    for (Voice* voice : mixer.voices) voice->Advance(seconds);
}

std::vector<float> Mixer::TakeLoopback() {
    return std::exchange(TheMixer().loopback, {});
}

void Mixer::Connect(Voice& voice) {
    State& mixer = TheMixer();
    if (!HasOutput(mixer)) return;

    int heard = 0;
    Voice* least = nullptr;
    for (Voice* other : mixer.voices) {
        if (!other->mStream) continue;
        ++heard;
        // The strict comparison keeps the earliest in the list, so among equals the oldest voice
        // is the one to yield.
        if (!least || other->mSettings.priority < least->mSettings.priority) least = other;
    }
    // With 48 streams at priority 128, a new voice of 128 takes the oldest one's stream, while one
    // of 100 stays unheard. The loser keeps counting its time but does not get a stream back.
    if (heard >= kMostHeard) {
        if (least->mSettings.priority > voice.mSettings.priority) return;
        least->mStream.reset();
    }
    voice.mStream = std::make_unique<SoundStream>(*voice.mClip, voice.mSettings, voice.mTime);
}

}  // namespace wm
