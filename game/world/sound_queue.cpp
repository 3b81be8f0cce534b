/*
 * Collects cues in one process-wide list that grows until a caller takes or drops it.
 */
#include "game/world/sound_queue.h"

#include <utility>

namespace {

std::vector<SoundCue> Queue;

}  // namespace

void QueueSound(SampleId sample)
{
    Queue.push_back({sample, PlayCue});
}

void QueueSoundVolume(SampleId sample, int percent)
{
    Queue.push_back({sample, percent});
}

std::vector<SoundCue> TakeQueuedSounds()
{
    std::vector<SoundCue> taken;
    // The swap hands over the cues and leaves Queue empty.
    taken.swap(Queue);
    return taken;
}

void DropQueuedSounds()
{
    Queue.clear();
}
