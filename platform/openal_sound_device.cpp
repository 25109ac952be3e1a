#include "platform/openal_sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <alsa/asoundlib.h>
#endif

#include <cassert>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/null_sound_device.h"

namespace tr {

struct OpenAlSoundDevice::State {
    struct Source {
        ALuint id = 0;
        bool alive = false;
        bool hasClip = false;
    };
    struct Buffer {
        ALuint id = 0;
        std::shared_ptr<const SoundClip> clip;  // keeps the key's address from being reused
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Source> sources;
    std::unordered_map<const SoundClip*, Buffer> buffers;
    // Clips to upload ahead of play once their samples are made.
    std::vector<std::shared_ptr<const SoundClip>> to_prepare;

    ALuint BufferFor(const std::shared_ptr<const SoundClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) return it->second.id;
        Buffer b;
        b.clip = clip;
        const SoundClip& made = clip->Ready();  // made here, or waited for
        alGenBuffers(1, &b.id);
        alBufferData(b.id, AL_FORMAT_MONO16, made.samples.data(),
                     static_cast<ALsizei>(made.samples.size() * sizeof(int16_t)), made.sampleRate);
        buffers.emplace(clip.get(), b);
        return b.id;
    }
    ALuint Id(SourceId s) const {
        assert(s >= 0 && size_t(s) < sources.size() && sources[size_t(s)].alive);
        return sources[size_t(s)].id;
    }
};

namespace {

#if defined(__EMSCRIPTEN__)
// In a web page OpenAL is the browser's Web Audio: no device library to quiet.
void QuietDeviceLibraries() {}
#else
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA and OpenAL Soft print lines of their own before our one warning.
// OpenAL Soft reads its log level once, at its first call, so this comes first; a level the
// user set stays. ALSA is the library OpenAL Soft loads, so its error handler is shared.
void QuietDeviceLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&IgnoreAlsaError);
}

#endif

}  // namespace

OpenAlSoundDevice::OpenAlSoundDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<OpenAlSoundDevice> OpenAlSoundDevice::Open(const char* device_name) {
    QuietDeviceLibraries();
    ALCdevice* device = alcOpenDevice(device_name);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // The listener stays at the origin; sources are placed on it (see CreateSource).
    alListener3f(AL_POSITION, 0, 0, 0);
    auto state = std::make_unique<State>();
    state->device = device;
    state->context = context;
    return std::unique_ptr<OpenAlSoundDevice>(new OpenAlSoundDevice(std::move(state)));
}

std::unique_ptr<SoundDevice> OpenAlSoundDevice::CreateOrNull(const char* device_name) {
    if (auto device = Open(device_name)) return device;
    Log::Warning("no audio device could be opened; the game runs without sound");
    return std::make_unique<NullSoundDevice>(/*for_missing_output=*/true);
}

OpenAlSoundDevice::~OpenAlSoundDevice() {
    for (auto& s : state_->sources)
        if (s.alive) {
            alSourceStop(s.id);
            alDeleteSources(1, &s.id);
        }
    for (auto& [clip, b] : state_->buffers) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state_->context);
    alcCloseDevice(state_->device);
}

SoundDevice::SourceId OpenAlSoundDevice::CreateSource() {
    State::Source src;
    alGenSources(1, &src.id);
    src.alive = true;
    alSourcei(src.id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(src.id, AL_POSITION, 0, 0, 0);
    alSourcef(src.id, AL_ROLLOFF_FACTOR, 0);
    // Reuse a freed slot so ids stay small.
    for (size_t i = 0; i < state_->sources.size(); ++i)
        if (!state_->sources[i].alive) {
            state_->sources[i] = src;
            return static_cast<SourceId>(i);
        }
    state_->sources.push_back(src);
    return static_cast<SourceId>(state_->sources.size() - 1);
}

void OpenAlSoundDevice::DestroySource(SourceId s) {
    ALuint id = state_->Id(s);
    alSourceStop(id);
    alDeleteSources(1, &id);
    state_->sources[size_t(s)] = State::Source{};
}

void OpenAlSoundDevice::PrepareClip(const std::shared_ptr<const SoundClip>& clip) {
    if (!clip) return;
    if (clip->IsReady())
        state_->BufferFor(clip);
    else
        state_->to_prepare.push_back(clip);  // no waiting for it now: Update uploads it
}

void OpenAlSoundDevice::Update(float /*dt*/) {
    auto& list = state_->to_prepare;
    for (size_t i = 0; i < list.size();) {
        if (list[i]->IsReady()) {
            state_->BufferFor(list[i]);
            list[i] = std::move(list.back());
            list.pop_back();
        } else {
            ++i;
        }
    }
}

void OpenAlSoundDevice::SetClip(SourceId s, std::shared_ptr<const SoundClip> clip) {
    ALuint id = state_->Id(s);
    // AL refuses a new buffer on a playing source.
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, clip ? ALint(state_->BufferFor(clip)) : 0);
    state_->sources[size_t(s)].hasClip = clip != nullptr;
}

void OpenAlSoundDevice::SetVolume(SourceId s, float volume) {
    alSourcef(state_->Id(s), AL_GAIN, volume);
}

void OpenAlSoundDevice::SetPitch(SourceId s, float pitch) {
    alSourcef(state_->Id(s), AL_PITCH,
              pitch > 0 ? pitch : 0.0f);  // AL takes no negative (or NaN) pitch
}

void OpenAlSoundDevice::SetLoop(SourceId s, bool loop) {
    alSourcei(state_->Id(s), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlSoundDevice::Play(SourceId s) {
    ALuint id = state_->Id(s);
    if (state_->sources[size_t(s)].hasClip) alSourcePlay(id);  // restarts a playing source
}

void OpenAlSoundDevice::Stop(SourceId s) { alSourceStop(state_->Id(s)); }

bool OpenAlSoundDevice::IsPlaying(SourceId s) const {
    ALint st = AL_STOPPED;
    alGetSourcei(state_->Id(s), AL_SOURCE_STATE, &st);
    return st == AL_PLAYING;
}

}  // namespace tr
