// Kit-internal hooks of the sound system.
#pragma once

// Called from the exit hook before static destructors run: a decoder thread still
// running then, or a joinable thread destroyed, would end the process badly.
void ShutdownSoundSystem();
