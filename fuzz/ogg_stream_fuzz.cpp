// Streamed music as PlayStream and its thread use it: open, rewind, decode looping, rewind
// again and decode once through. Every piece fits what was asked for; a stream that was
// silent once is silent for ever.
#include "fuzz/fuzz_support.h"
#include "kit/audio_mix.h"

#include <vector>

namespace {

// Enough for a few passes over the short seeds: every pass opens the file again.
constexpr size_t PieceFrames = 512;
constexpr int MostPieces = 8;

size_t DecodePieces(OggStreamDecoder& stream, bool loop)
{
    std::vector<int16_t> piece(PieceFrames * MixChannels);
    size_t total = 0;
    for (int i = 0; i < MostPieces; ++i) {
        const size_t frames = stream.Decode(piece.data(), PieceFrames, loop);
        FUZZ_CHECK(frames <= PieceFrames);
        if (frames == 0)
            break;
        total += frames;
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OggStreamDecoder stream;
    if (stream.Open(InputAsFile(data, size)) != OggOpenResult::Opened) {
        FUZZ_CHECK(!stream.IsOpen());
        return 0;
    }
    stream.Rewind();
    const size_t looped = DecodePieces(stream, true);
    stream.Rewind();
    const size_t once = DecodePieces(stream, false);
    FUZZ_CHECK(looped > 0 || once == 0);
    NoteOutcome(std::to_string(looped / 256) + " " + std::to_string(once / 256));
    return 0;
}
