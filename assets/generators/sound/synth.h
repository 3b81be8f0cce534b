// Small synthesis toolkit for the game's sounds: oscillators, filters, noise, mixing.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 44100;
constexpr float Pi = 3.14159265358979f;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;
};

// Fixed-seed generator: the files must come out the same on every build.
class Noise {
public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<uint32_t>(state_ >> 32);
  }
  float Next() { return static_cast<float>(NextBits()) / 2147483648.0f - 1.0f; }  // -1..1
  float Unit() { return static_cast<float>(NextBits()) / 4294967296.0f; }          // 0..1

private:
  uint64_t state_;
};

// RBJ biquad.
class Biquad {
public:
  void LowPass(float hz, float q) { Design(hz, q, 0); }
  void HighPass(float hz, float q) { Design(hz, q, 1); }
  void BandPass(float hz, float q) { Design(hz, q, 2); }
  float Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

private:
  void Design(float hz, float q, int kind);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Band-limited sawtooth (PolyBLEP), phase in cycles.
float SawWave(float phase, float step);

inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

inline int Samples(float seconds) { return static_cast<int>(seconds * SampleRate + 0.5f); }

// Scales so that the loudest 30 ms reach the same RMS in every effect, but no peak
// passes `peak`: a buzz and a click then sound equally loud.
void NormaliseEffect(Mono& sound, float rms, float peak);
// Scales to an RMS level, then soft-limits the peaks that would pass `ceiling`.
void NormaliseLoudness(Stereo& sound, float rms, float ceiling);

// Writes an Ogg Vorbis file (quality -0.1..1); false with a message on failure.
bool WriteOgg(const std::string& path, const Mono& sound, float quality, std::string* error);
bool WriteOgg(const std::string& path, const Stereo& sound, float quality, std::string* error);

}  // namespace soundgen
