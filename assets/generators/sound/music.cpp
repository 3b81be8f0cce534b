// The two songs: a driving title theme and a laid-back launcher loop on the same tune.
// Everything is written into a circular buffer of exactly one loop, so tails of the
// last bar ring on into the first and the loop has no seam.
#include <algorithm>
#include <sstream>

#include "sounds.h"

namespace soundgen {

namespace {

struct Loop {
  Stereo sound;
  float beatSeconds;
  size_t length;

  Loop(float bpm, int bars) : beatSeconds(60.0f / bpm) {
    length = static_cast<size_t>(Samples(beatSeconds * 4.0f * static_cast<float>(bars)));
    sound.left.assign(length, 0.0f);
    sound.right.assign(length, 0.0f);
  }
  size_t At(float beat) const { return static_cast<size_t>(Samples(beat * beatSeconds)); }
  void Add(size_t index, float value, float pan) {  // pan -1 left .. 1 right
    index %= length;
    sound.left[index] += value * (1.0f - pan) * 0.5f;
    sound.right[index] += value * (1.0f + pan) * 0.5f;
  }
};

float Envelope(float t, float length, float attack, float release) {
  const float rise = std::min(1.0f, t / attack);
  const float fall = t > length ? std::max(0.0f, 1.0f - (t - length) / release) : 1.0f;
  return rise * fall;
}

// Brass-like lead: two-operator FM whose brightness follows the envelope, with a
// vibrato that arrives late in long notes.
void Brass(Loop& loop, float beat, float beats, float pitch, float level, float pan) {
  const float hz = MidiToHz(pitch);
  const float length = beats * loop.beatSeconds * 0.92f;
  const float release = 0.09f;
  const int count = Samples(length + release);
  const size_t start = loop.At(beat);
  float phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float env = Envelope(t, length, 0.025f, release) * (0.75f + 0.25f * std::exp(-t / 0.15f));
    const float vibrato = 1.0f + 0.004f * std::min(1.0f, std::max(0.0f, t - 0.25f) * 3.0f) *
                                     std::sin(2.0f * Pi * 5.5f * t);
    phase += hz * vibrato / SampleRate;
    const float index = 0.8f + 2.2f * env;
    const float value = std::sin(2.0f * Pi * phase + index * std::sin(2.0f * Pi * phase));
    loop.Add(start + static_cast<size_t>(i), level * env * value, pan);
  }
}

// Electric piano: a soft FM tone with a bell-like tine on the strike.
void Piano(Loop& loop, float beat, float beats, float pitch, float level, float pan) {
  const float hz = MidiToHz(pitch);
  const float length = beats * loop.beatSeconds;
  const int count = Samples(length + 0.25f);
  const size_t start = loop.At(beat);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float env = Envelope(t, length, 0.003f, 0.25f) * std::exp(-t / 0.9f);
    const float index = 1.6f * std::exp(-t / 0.25f) + 0.2f;
    const float tone = std::sin(2.0f * Pi * hz * t + index * std::sin(2.0f * Pi * hz * t));
    const float tine = 0.25f * std::exp(-t / 0.05f) * std::sin(2.0f * Pi * hz * 7.0f * t);
    loop.Add(start + static_cast<size_t>(i), level * env * (tone + tine), pan);
  }
}

// String pad: detuned saws under a low-pass, slow to rise, spread across the stereo.
void Pad(Loop& loop, float beat, float beats, float pitch, float level) {
  const float hz = MidiToHz(pitch);
  const float length = beats * loop.beatSeconds;
  const int count = Samples(length + 0.5f);
  const size_t start = loop.At(beat);
  float phases[2] = {0.0f, 0.37f};
  const float detune[2] = {0.996f, 1.004f};
  Biquad filters[2];
  filters[0].LowPass(1400.0f, 0.7f);
  filters[1].LowPass(1400.0f, 0.7f);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float env = Envelope(t, length, 0.35f, 0.5f);
    for (int v = 0; v < 2; ++v) {
      const float step = hz * detune[v] / SampleRate;
      phases[v] += step;
      phases[v] -= std::floor(phases[v]);
      const float value = filters[v].Process(SawWave(phases[v], step));
      loop.Add(start + static_cast<size_t>(i), level * env * value, v == 0 ? -0.7f : 0.7f);
    }
  }
}

// Bass: a plucked FM tone, round and short.
void Bass(Loop& loop, float beat, float beats, float pitch, float level) {
  const float hz = MidiToHz(pitch);
  const float length = beats * loop.beatSeconds * 0.85f;
  const int count = Samples(length + 0.04f);
  const size_t start = loop.At(beat);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float env = Envelope(t, length, 0.004f, 0.04f) * (0.6f + 0.4f * std::exp(-t / 0.08f));
    const float index = 0.6f + 1.6f * std::exp(-t / 0.06f);
    const float value = std::sin(2.0f * Pi * hz * t + index * std::sin(2.0f * Pi * hz * t));
    loop.Add(start + static_cast<size_t>(i), level * env * value, 0.0f);
  }
}

void Kick(Loop& loop, float beat, float level) {
  const size_t start = loop.At(beat);
  float phase = 0.0f;
  for (int i = 0; i < Samples(0.35f); ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    phase += (45.0f + 110.0f * std::exp(-t / 0.03f)) / SampleRate;
    const float value = std::sin(2.0f * Pi * phase) * std::exp(-t / 0.12f) +
                        0.3f * std::exp(-t / 0.004f) * std::sin(2.0f * Pi * 1500.0f * t);
    loop.Add(start + static_cast<size_t>(i), level * value, 0.0f);
  }
}

void NoiseHit(Loop& loop, float beat, float seconds, float decay, float lowHz, float highHz,
              float level, float pan, uint64_t seed) {
  Noise noise(seed);
  Biquad low, high;
  low.LowPass(highHz, 0.7f);
  high.HighPass(lowHz, 0.7f);
  const size_t start = loop.At(beat);
  for (int i = 0; i < Samples(seconds); ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float value = high.Process(low.Process(noise.Next())) * std::exp(-t / decay);
    loop.Add(start + static_cast<size_t>(i), level * value, pan);
  }
}

void Snare(Loop& loop, float beat, float level, uint64_t seed) {
  NoiseHit(loop, beat, 0.25f, 0.06f, 1200.0f, 9000.0f, level, 0.05f, seed);
  const size_t start = loop.At(beat);
  for (int i = 0; i < Samples(0.12f); ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float body = std::sin(2.0f * Pi * (180.0f + 60.0f * std::exp(-t / 0.01f)) * t);
    loop.Add(start + static_cast<size_t>(i), level * 0.7f * body * std::exp(-t / 0.035f), 0.0f);
  }
}

// A schroeder reverb: the loop is fed through twice and the second pass kept, so the
// reverb's tail at the loop's end is already inside its start.
void Reverb(Loop& loop, float wet) {
  const int combLengths[2][4] = {{1557, 1617, 1491, 1422}, {1580, 1640, 1514, 1445}};
  const int allpassLengths[2] = {556, 579};
  for (int side = 0; side < 2; ++side) {
    Mono& channel = side == 0 ? loop.sound.left : loop.sound.right;
    const Mono dry = channel;
    std::vector<Mono> combs;
    for (int c = 0; c < 4; ++c) {
      combs.emplace_back(static_cast<size_t>(combLengths[side][c]), 0.0f);
    }
    Mono allpass(static_cast<size_t>(allpassLengths[side]), 0.0f);
    size_t positions[5] = {0, 0, 0, 0, 0};
    float damp[4] = {0, 0, 0, 0};
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < loop.length; ++i) {
        const float input = dry[i] * 0.15f;
        float sum = 0.0f;
        for (int c = 0; c < 4; ++c) {
          float& cell = combs[static_cast<size_t>(c)][positions[c]];
          damp[c] = cell * 0.6f + damp[c] * 0.4f;
          sum += cell;
          cell = input + damp[c] * 0.82f;
          positions[c] = (positions[c] + 1) % combs[static_cast<size_t>(c)].size();
        }
        float& cell = allpass[positions[4]];
        const float out = cell - sum;
        cell = sum + cell * 0.5f;
        positions[4] = (positions[4] + 1) % allpass.size();
        if (pass == 1) {
          channel[i] = dry[i] + wet * out;
        }
      }
    }
  }
}

// A melody line: notes as Name+octave:eighths ("E5:3"), "r:2" a rest.
struct Line {
  std::vector<float> pitches;  // negative: rest
  std::vector<float> eighths;
};

Line ParseLine(const std::string& text) {
  static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  Line line;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    const size_t colon = word.find(':');
    const float eighths = std::stof(word.substr(colon + 1));
    float pitch = -1.0f;
    if (word[0] != 'r') {
      int note = offsets[word[0] - 'A'];
      size_t at = 1;
      if (word[at] == '#') {
        ++note;
        ++at;
      }
      const int octave = word[at] - '0';
      pitch = static_cast<float>(12 * (octave + 1) + note);
    }
    line.pitches.push_back(pitch);
    line.eighths.push_back(eighths);
  }
  return line;
}

template <typename Play>
void PlayLine(const Line& line, float startBeat, Play play) {
  float beat = startBeat;
  for (size_t i = 0; i < line.pitches.size(); ++i) {
    const float beats = line.eighths[i] * 0.5f;
    if (line.pitches[i] >= 0.0f) {
      play(beat, beats, line.pitches[i]);
    }
    beat += beats;
  }
}

struct Chord {
  float root;               // bass note
  std::vector<float> tones;  // voicing for pads and stabs
};

Chord ChordNamed(const std::string& name) {
  if (name == "Am") return {45, {57, 60, 64}};
  if (name == "F") return {41, {57, 60, 65}};
  if (name == "C") return {48, {55, 60, 64}};
  if (name == "G") return {43, {55, 59, 62}};
  if (name == "E") return {40, {56, 59, 64}};
  if (name == "Dm") return {38, {57, 62, 65}};
  return {45, {57, 60, 64}};
}

// The tune, shared by both songs. Verse over Am F C G Am F G E.
const char* const VerseMelody =
    "E5:3 A4:1 C5:2 E5:2  F5:3 E5:1 C5:2 A4:2  G4:3 C5:1 E5:2 G5:2  F5:2 E5:2 D5:4 "
    "E5:3 A4:1 C5:2 E5:2  A5:3 G5:1 F5:2 E5:2  D5:2 B4:2 G4:2 D5:2  E5:4 D5:1 C5:1 B4:2";
// Chorus over F G Am Am F G C E: higher and longer.
const char* const ChorusMelody =
    "C6:4 A5:2 F5:2  D6:4 B5:2 G5:2  E6:6 D6:1 C6:1  B5:2 C6:2 A5:4 "
    "A5:3 G5:1 F5:2 A5:2  G5:3 F5:1 D5:2 G5:2  E5:2 G5:2 C6:4  B5:4 G#5:2 E5:2";
// Bridge over Dm E Am E.
const char* const BridgeMelody = "D5:2 F5:2 A5:4  G#5:4 B5:4  A5:2 E5:2 C5:2 A4:2  B4:8";

const char* const VerseChords[8] = {"Am", "F", "C", "G", "Am", "F", "G", "E"};
const char* const ChorusChords[8] = {"F", "G", "Am", "Am", "F", "G", "C", "E"};
const char* const BridgeChords[4] = {"Dm", "E", "Am", "E"};
const char* const IntroChords[4] = {"Am", "Am", "F", "E"};

}  // namespace

Stereo ThemeMusic() {
  // 40 bars at 120 beats a minute: 80 seconds.
  Loop loop(120.0f, 40);
  struct Section {
    int firstBar;
    int bars;
    const char* const* chords;
    const char* melody;
    bool full;
  };
  const Section sections[] = {
      {0, 4, IntroChords, nullptr, false},   {4, 8, VerseChords, VerseMelody, true},
      {12, 8, ChorusChords, ChorusMelody, true}, {20, 8, VerseChords, VerseMelody, true},
      {28, 4, BridgeChords, BridgeMelody, false}, {32, 8, ChorusChords, ChorusMelody, true},
  };
  uint64_t seed = 1000;
  for (const Section& section : sections) {
    const float first = static_cast<float>(section.firstBar) * 4.0f;
    for (int bar = 0; bar < section.bars; ++bar) {
      const Chord chord = ChordNamed(section.chords[bar]);
      const float at = first + static_cast<float>(bar) * 4.0f;
      for (float tone : chord.tones) {
        Pad(loop, at, 4.0f, tone, 0.05f);
      }
      // Driving eighths in the bass: root, root, octave, root ... with a fifth to lead on.
      const float pattern[8] = {0, 0, 12, 0, 0, 0, 12, 7};
      const float low = chord.root >= 43.0f ? chord.root - 12.0f : chord.root;
      for (int e = 0; e < 8; ++e) {
        Bass(loop, at + 0.5f * static_cast<float>(e), 0.5f, low + pattern[e],
             e % 2 == 0 ? 0.32f : 0.24f);
      }
      // Off-beat piano stabs in the full sections.
      if (section.full) {
        for (float off : {1.5f, 3.5f}) {
          for (float tone : chord.tones) {
            Piano(loop, at + off, 0.35f, tone + 12.0f, 0.05f, -0.3f);
          }
        }
      }
      // Drums: kick on one, three and the and of three; snare on two and four; hats
      // on the eighths. The bridge goes half time; the last bar of each section fills.
      const bool lastBar = bar == section.bars - 1;
      const bool halfTime = section.chords == BridgeChords;
      Kick(loop, at, 0.55f);
      if (!halfTime) {
        Kick(loop, at + 2.0f, 0.5f);
        Kick(loop, at + 2.5f, 0.35f);
      }
      if (section.firstBar > 0 || bar >= 2) {
        if (halfTime) {
          Snare(loop, at + 2.0f, 0.4f, ++seed);
        } else {
          Snare(loop, at + 1.0f, 0.4f, ++seed);
          Snare(loop, at + 3.0f, 0.4f, ++seed);
        }
      }
      if (lastBar && !halfTime) {
        for (int f = 0; f < 3; ++f) {
          Snare(loop, at + 3.25f + 0.25f * static_cast<float>(f), 0.16f + 0.06f * static_cast<float>(f), ++seed);
        }
      }
      for (int e = 0; e < 8; ++e) {
        const bool open = e == 7 && !lastBar;
        NoiseHit(loop, at + 0.5f * static_cast<float>(e), open ? 0.3f : 0.06f,
                 open ? 0.09f : 0.018f, 7000.0f, 14000.0f, e % 2 == 0 ? 0.12f : 0.08f, 0.3f,
                 ++seed);
      }
    }
    // A crash opens every section.
    NoiseHit(loop, first, 1.6f, 0.5f, 4000.0f, 13000.0f, 0.18f, -0.2f, ++seed);
    if (section.melody != nullptr) {
      const Line line = ParseLine(section.melody);
      PlayLine(line, first, [&](float beat, float beats, float pitch) {
        Brass(loop, beat, beats, pitch, 0.22f, 0.0f);
      });
      // The second verse is doubled an octave down for weight.
      if (section.firstBar == 20) {
        PlayLine(line, first, [&](float beat, float beats, float pitch) {
          Brass(loop, beat, beats, pitch - 12.0f, 0.12f, 0.25f);
        });
      }
    }
  }
  Reverb(loop, 0.5f);
  NormaliseLoudness(loop.sound, 0.16f, 0.95f);
  return loop.sound;
}

Stereo LauncherMusic() {
  // The verse alone, slower and soft: 8 bars at 96 beats a minute, 20 seconds.
  Loop loop(96.0f, 8);
  uint64_t seed = 2000;
  for (int bar = 0; bar < 8; ++bar) {
    const Chord chord = ChordNamed(VerseChords[bar]);
    const float at = static_cast<float>(bar) * 4.0f;
    for (float tone : chord.tones) {
      Pad(loop, at, 4.0f, tone, 0.045f);
      Piano(loop, at, 1.5f, tone, 0.05f, -0.3f);
      Piano(loop, at + 2.5f, 1.0f, tone, 0.04f, -0.3f);
    }
    Bass(loop, at, 1.5f, chord.root - 12.0f, 0.3f);
    Bass(loop, at + 1.5f, 0.5f, chord.root - 12.0f, 0.22f);
    Bass(loop, at + 2.0f, 2.0f, chord.root, 0.26f);
    Kick(loop, at, 0.4f);
    Kick(loop, at + 2.0f, 0.35f);
    Snare(loop, at + 1.0f, 0.18f, ++seed);
    Snare(loop, at + 3.0f, 0.18f, ++seed);
    for (int e = 0; e < 8; ++e) {
      NoiseHit(loop, at + 0.5f * static_cast<float>(e), 0.05f, 0.015f, 6000.0f, 12000.0f,
               e % 2 == 0 ? 0.07f : 0.045f, 0.35f, ++seed);
    }
  }
  PlayLine(ParseLine(VerseMelody), 0.0f, [&](float beat, float beats, float pitch) {
    Piano(loop, beat, beats, pitch, 0.2f, 0.1f);
  });
  Reverb(loop, 0.6f);
  NormaliseLoudness(loop.sound, 0.14f, 0.95f);
  return loop.sound;
}

}  // namespace soundgen
