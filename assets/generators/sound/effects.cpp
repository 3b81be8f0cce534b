// The short effects: interface clicks, punches, whooshes, the fall, the crowd and the bell.
#include "sounds.h"

#include <algorithm>

namespace soundgen {

namespace {

float Decay(float t, float seconds) { return std::exp(-t / seconds); }

// A struck, damped resonance: the body of every tick and knock.
void AddKnock(Mono& out, float at, float hz, float decay, float level) {
  const int start = Samples(at);
  const int length = std::min(static_cast<int>(out.size()) - start, Samples(decay * 8.0f));
  for (int i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    out[static_cast<size_t>(start + i)] += level * std::sin(2.0f * Pi * hz * t) * Decay(t, decay);
  }
}

// A burst of filtered noise, for slaps, taps and scuffs.
void AddBurst(Mono& out, float at, float seconds, float decay, float lowHz, float highHz,
              float level, uint64_t seed) {
  Noise noise(seed);
  Biquad low, high;
  low.LowPass(highHz, 0.7f);
  high.HighPass(lowHz, 0.7f);
  const int start = Samples(at);
  const int length = std::min(static_cast<int>(out.size()) - start, Samples(seconds));
  for (int i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float attack = std::min(1.0f, t / 0.0008f);
    out[static_cast<size_t>(start + i)] +=
        level * attack * Decay(t, decay) * high.Process(low.Process(noise.Next()));
  }
}

// A body blow: the leather slap on top, a sinking thump under it.
Mono Punch(float seconds, float thumpHz, float thumpDecay, float slapDecay, float crunch,
           uint64_t seed) {
  Mono out(static_cast<size_t>(Samples(seconds)), 0.0f);
  AddBurst(out, 0.0f, seconds, slapDecay, 300.0f, 5000.0f, 0.9f, seed);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float hz = thumpHz * (0.6f + 0.8f * Decay(t, 0.025f));
    phase += hz / SampleRate;
    float thump = std::sin(2.0f * Pi * phase) * Decay(t, thumpDecay) * std::min(1.0f, t / 0.002f);
    // The heavier blows crack: the thump is driven into soft saturation.
    thump = std::tanh(thump * (1.0f + crunch * 4.0f)) / std::tanh(1.0f + crunch * 4.0f);
    out[i] += 1.2f * thump;
  }
  // The tail fades to nothing so the clip ends in silence.
  const size_t fade = static_cast<size_t>(Samples(0.02f));
  for (size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

// Air past a glove: noise through a band that sweeps up and back down.
Mono Whoosh(float seconds, float lowHz, float highHz, float peakAt, uint64_t seed) {
  Mono out(static_cast<size_t>(Samples(seconds)), 0.0f);
  Noise noise(seed);
  Biquad band, band2;
  for (size_t i = 0; i < out.size(); ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(out.size());
    const float shape = x < peakAt ? x / peakAt : (1.0f - x) / (1.0f - peakAt);
    const float hz = lowHz + (highHz - lowHz) * shape * shape;
    if (i % 32 == 0) {
      band.BandPass(hz, 1.4f);
      band2.BandPass(hz * 1.5f, 2.0f);
    }
    const float n = noise.Next();
    const float envelope = std::pow(std::sin(Pi * std::pow(x, 0.8f)), 2.0f);
    out[i] = envelope * (band.Process(n) + 0.4f * band2.Process(n));
  }
  return out;
}

Mono Click() {
  Mono out(static_cast<size_t>(Samples(0.07f)), 0.0f);
  AddBurst(out, 0.0f, 0.01f, 0.0015f, 1500.0f, 9000.0f, 0.8f, 11);
  AddKnock(out, 0.0f, 1900.0f, 0.006f, 0.8f);
  AddKnock(out, 0.0f, 3100.0f, 0.003f, 0.4f);
  AddKnock(out, 0.028f, 1500.0f, 0.005f, 0.35f);  // the button coming back up
  return out;
}

Mono Over() {
  Mono out(static_cast<size_t>(Samples(0.05f)), 0.0f);
  AddKnock(out, 0.0f, 3300.0f, 0.005f, 1.0f);
  AddKnock(out, 0.0f, 5200.0f, 0.0025f, 0.3f);
  return out;
}

Mono Tick() {
  Mono out(static_cast<size_t>(Samples(0.04f)), 0.0f);
  AddKnock(out, 0.0f, 1200.0f, 0.006f, 1.0f);  // a wood block
  AddKnock(out, 0.0f, 2650.0f, 0.003f, 0.5f);
  AddBurst(out, 0.0f, 0.004f, 0.001f, 2000.0f, 8000.0f, 0.4f, 12);
  return out;
}

// Refusal: two short falling buzzes, "uh-uh".
Mono Cancel() {
  Mono out(static_cast<size_t>(Samples(0.24f)), 0.0f);
  const float starts[2] = {0.0f, 0.12f};
  const float pitches[2] = {233.0f, 175.0f};
  for (int k = 0; k < 2; ++k) {
    Biquad soft;
    soft.LowPass(1800.0f, 0.8f);
    float phase = 0.0f;
    const int start = Samples(starts[k]);
    const int length = Samples(0.1f);
    for (int i = 0; i < length; ++i) {
      const float t = static_cast<float>(i) / SampleRate;
      const float step = pitches[k] / SampleRate;
      phase += step;
      phase -= std::floor(phase);
      const float square = SawWave(phase, step) - SawWave(std::fmod(phase + 0.5f, 1.0f), step);
      const float envelope = std::min(1.0f, t / 0.004f) * std::min(1.0f, (0.1f - t) / 0.02f);
      out[static_cast<size_t>(start + i)] += 0.5f * envelope * soft.Process(square);
    }
  }
  return out;
}

// A cheer that swells in: hundreds of voices (noise shaped into open vowels), whistles
// and clapping hands.
Mono Crowd() {
  const float seconds = 3.2f;
  Mono out(static_cast<size_t>(Samples(seconds)), 0.0f);
  Noise noise(21);
  const float formants[3] = {700.0f, 1150.0f, 2600.0f};
  const float gains[3] = {1.0f, 0.6f, 0.25f};
  Biquad vowel[2][3];
  for (int side = 0; side < 2; ++side) {
    for (int f = 0; f < 3; ++f) {
      vowel[side][f].BandPass(formants[f] * (side == 0 ? 1.0f : 0.82f), 3.0f);
    }
  }
  Biquad rumble, hush;
  rumble.LowPass(400.0f, 0.7f);
  // A hall full of people carries little above a few kilohertz.
  hush.LowPass(3500.0f, 0.7f);
  // Slow random swell per voice group, so the cheer breathes.
  float wobble[2] = {0.0f, 0.0f};
  float target[2] = {0.5f, 0.5f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    if (i % 2205 == 0) {
      target[0] = 0.55f + 0.45f * noise.Unit();
      target[1] = 0.55f + 0.45f * noise.Unit();
    }
    float voices = 0.0f;
    for (int side = 0; side < 2; ++side) {
      wobble[side] += (target[side] - wobble[side]) * 0.0004f;
      const float n = noise.Next();
      float v = 0.0f;
      for (int f = 0; f < 3; ++f) {
        v += gains[f] * vowel[side][f].Process(n);
      }
      voices += wobble[side] * v;
    }
    const float body = rumble.Process(noise.Next()) * 0.8f;
    const float envelope = std::pow(std::min(1.0f, t / 0.9f), 2.0f) *
                           std::min(1.0f, (seconds - t) / 1.1f);
    out[i] = envelope * hush.Process(voices + body);
  }
  // Voices: hundreds of throats blur into a roar, but a few dozen shouted vowels,
  // each gliding in pitch, are what make it people rather than wind.
  const float vowels[3][3] = {{750.0f, 1200.0f, 2600.0f}, {550.0f, 1800.0f, 2500.0f},
                              {500.0f, 900.0f, 2400.0f}};
  for (int v = 0; v < 46; ++v) {
    const float at = 0.05f + noise.Unit() * (seconds - 0.9f);
    const float length = 0.5f + 0.9f * noise.Unit();
    const float hz = 150.0f + 230.0f * noise.Unit();
    const float rise = 0.15f + 0.25f * noise.Unit();
    const float* formant = vowels[v % 3];
    Biquad shape[3];
    for (int f = 0; f < 3; ++f) {
      shape[f].BandPass(formant[f] * (0.9f + 0.2f * noise.Unit()), 5.0f);
    }
    const float level =
        0.06f * std::min(1.0f, (at + 0.3f) / 1.0f) * (0.6f + 0.4f * noise.Unit());
    float phase = noise.Unit();
    const int start = Samples(at);
    const int count = std::min(Samples(length), static_cast<int>(out.size()) - start);
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(count);
      const float t = static_cast<float>(i) / SampleRate;
      const float pitch = hz * (1.0f + rise * std::sin(Pi * x) + 0.015f * std::sin(2.0f * Pi * 6.0f * t));
      const float step = pitch / SampleRate;
      phase += step;
      phase -= std::floor(phase);
      const float source = SawWave(phase, step) + 0.3f * noise.Next();
      float voice = 0.0f;
      for (int f = 0; f < 3; ++f) {
        voice += shape[f].Process(source) * (f == 0 ? 1.0f : 0.6f);
      }
      const float envelope = std::pow(std::sin(Pi * x), 0.7f);
      out[static_cast<size_t>(start + i)] += level * envelope * voice;
    }
  }
  // Hands clapping all around, thickest once the cheer is up.
  for (int clap = 0; clap < 260; ++clap) {
    const float at = 0.15f + noise.Unit() * (seconds - 0.5f);
    const float level = 0.12f * std::min(1.0f, at / 1.0f) * std::min(1.0f, (seconds - at) / 1.0f);
    AddBurst(out, at, 0.03f, 0.006f, 900.0f, 4500.0f, level * (0.5f + noise.Unit()),
             100 + static_cast<uint64_t>(clap));
  }
  // A few whistles riding over it.
  for (int w = 0; w < 3; ++w) {
    const float at = 0.8f + 0.7f * static_cast<float>(w) + 0.3f * noise.Unit();
    const float hz = 1900.0f + 500.0f * noise.Unit();
    float phase = 0.0f;
    const int start = Samples(at);
    const int length = std::min(Samples(0.45f), static_cast<int>(out.size()) - start);
    for (int i = 0; i < length; ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(length);
      phase += hz * (1.0f + 0.12f * std::sin(Pi * x) - 0.05f * x) / SampleRate;
      out[static_cast<size_t>(start + i)] +=
          0.05f * std::sin(Pi * x) * std::sin(2.0f * Pi * phase);
    }
  }
  return out;
}

// A body landing on the canvas: a heavy low thud, a slap of skin and cloth, a small
// bounce, and the boards ringing under it.
Mono Fall() {
  Mono out(static_cast<size_t>(Samples(0.9f)), 0.0f);
  const float hits[2] = {0.0f, 0.13f};
  const float levels[2] = {1.0f, 0.45f};
  for (int k = 0; k < 2; ++k) {
    const int start = Samples(hits[k]);
    float phase = 0.0f;
    for (int i = 0; start + i < static_cast<int>(out.size()); ++i) {
      const float t = static_cast<float>(i) / SampleRate;
      phase += (48.0f + 40.0f * Decay(t, 0.03f)) / SampleRate;
      out[static_cast<size_t>(start + i)] +=
          levels[k] * std::sin(2.0f * Pi * phase) * Decay(t, 0.12f) * std::min(1.0f, t / 0.003f);
    }
    AddBurst(out, hits[k], 0.25f, 0.04f, 80.0f, 1500.0f, 0.9f * levels[k],
             31 + static_cast<uint64_t>(k));
  }
  AddKnock(out, 0.0f, 92.0f, 0.18f, 0.25f);
  AddKnock(out, 0.0f, 137.0f, 0.12f, 0.15f);
  AddBurst(out, 0.05f, 0.6f, 0.15f, 2000.0f, 6000.0f, 0.05f, 33);  // rope rattle
  const size_t fade = static_cast<size_t>(Samples(0.05f));
  for (size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

// The ring bell: a small brass bell struck three times, partials of a real bell's
// inharmonic series with slow beating between near twins.
Mono Bell() {
  const float seconds = 2.0f;
  Mono out(static_cast<size_t>(Samples(seconds)), 0.0f);
  const float base = 1020.0f;
  const float ratios[] = {0.5f, 1.0f, 1.183f, 1.506f, 2.0f, 2.514f, 2.662f, 3.011f, 4.166f};
  const float amps[] = {0.35f, 1.0f, 0.55f, 0.45f, 0.5f, 0.3f, 0.25f, 0.2f, 0.12f};
  const float decays[] = {1.2f, 1.0f, 0.8f, 0.6f, 0.5f, 0.35f, 0.3f, 0.22f, 0.15f};
  const float strikes[3] = {0.0f, 0.22f, 0.44f};
  for (float at : strikes) {
    const int start = Samples(at);
    for (size_t p = 0; p < sizeof(ratios) / sizeof(ratios[0]); ++p) {
      const float hz = base * ratios[p];
      for (int i = 0; start + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float twin = std::sin(2.0f * Pi * (hz + 2.3f) * t);
        out[static_cast<size_t>(start + i)] += 0.3f * amps[p] * Decay(t, decays[p]) *
                                              (std::sin(2.0f * Pi * hz * t) + 0.4f * twin);
      }
    }
    AddBurst(out, at, 0.02f, 0.003f, 2000.0f, 10000.0f, 0.6f, 41);  // the hammer
  }
  const size_t fade = static_cast<size_t>(Samples(0.3f));
  for (size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

}  // namespace

std::vector<Effect> AllEffects() {
  return {
      {"click.ogg", Click()},
      {"over.ogg", Over()},
      {"canc.ogg", Cancel()},
      {"Crowd.ogg", Crowd()},
      {"Fall.ogg", Fall(), 1.2f},
      {"hit1.ogg", Punch(0.14f, 170.0f, 0.025f, 0.012f, 0.0f, 51), 0.75f},
      {"hit2.ogg", Punch(0.2f, 120.0f, 0.045f, 0.018f, 0.4f, 52), 1.0f},
      {"hit3.ogg", Punch(0.28f, 85.0f, 0.075f, 0.025f, 1.0f, 53), 1.35f},
      {"miss1.ogg", Whoosh(0.2f, 350.0f, 1900.0f, 0.45f, 61)},
      {"miss2.ogg", Whoosh(0.24f, 250.0f, 1400.0f, 0.6f, 62)},
      {"bell.ogg", Bell()},
      {"tik.ogg", Tick()},
  };
}

}  // namespace soundgen
