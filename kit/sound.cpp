#include "kit/sound.h"

#include "kit/sound_internal.h"

struct KSoundClip::Voice {};

KSoundClip::KSoundClip() : voice_(nullptr) {}
KSoundClip::~KSoundClip() {}

bool KSoundClip::LoadSample(const char*, int, bool) { return false; }
void KSoundClip::PlaySample() {}
void KSoundClip::SetClipVolume(int) {}
bool KSoundClip::LoadStream(const char*) { return false; }
bool KSoundClip::PlayStream(bool) { return false; }

void SetMasterVolumes(int, int) {}

void ShutdownSoundSystem() {}
