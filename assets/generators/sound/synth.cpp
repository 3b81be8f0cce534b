/*
 * Shapes, levels and stores sound samples. The filter and sawtooth serve code that builds a sound
 * sample by sample; the normalisers then rescale it in place, and both WriteOgg overloads hand its
 * channels to one Vorbis encoder. Levelling has to come before writing, since the encoder only
 * clamps to -1..1. Calls share no state, so different files can be encoded on separate threads.
 */
#include "synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace soundgen {

// Dividing by a0 here spares Process from doing it. The cutoff is held to 0.45 of the sample rate,
// 19845 Hz, so w stays below pi, where alpha would fall to zero.
void Biquad::Design(float hz, float q, int kind) {
  const float w = 2.0f * Pi * std::min(hz, SampleRate * 0.45f) / SampleRate;
  const float cosw = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * q);
  const float a0 = 1.0f + alpha;
  if (kind == 0) {
    b0_ = (1.0f - cosw) / 2.0f / a0;
    b1_ = (1.0f - cosw) / a0;
    b2_ = b0_;
  } else if (kind == 1) {
    b0_ = (1.0f + cosw) / 2.0f / a0;
    b1_ = -(1.0f + cosw) / a0;
    b2_ = b0_;
  } else {
    b0_ = alpha / a0;
    b1_ = 0.0f;
    b2_ = -alpha / a0;
  }
  a1_ = -2.0f * cosw / a0;
  a2_ = (1.0f - alpha) / a0;
}

float SawWave(float phase, float step) {
  float value = 2.0f * phase - 1.0f;
  // The bare ramp jumps from 1 to -1 at the wrap; one step on either side is bent so that both
  // ends meet at 0. At phase 0, t is 0 and -1 - (-1) gives 0.
  if (phase < step) {
    const float t = phase / step;
    value -= t + t - t * t - 1.0f;
  } else if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    value -= t * t + t + t + 1.0f;
  }
  return value;
}

void NormaliseEffect(Mono& sound, float rms, float peak) {
  const size_t window = static_cast<size_t>(Samples(0.03f));
  float loudest = 0.0f;
  float highest = 0.0f;
  for (size_t start = 0; start < sound.size(); start += window / 4) {
    double sum = 0.0;
    const size_t end = std::min(sound.size(), start + window);
    for (size_t i = start; i < end; ++i) {
      sum += sound[i] * sound[i];
    }
    // The divisor is the full window even where the sound ends sooner, so a 10 ms click counts as
    // if padded with silence.
    loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
  }
  for (float s : sound) {
    highest = std::max(highest, std::fabs(s));
  }
  // Silence or an empty sound leaves here, before the divisions by zero below.
  if (highest <= 0.0f) {
    return;
  }
  // With rms 0.3, peak 0.89, loudest 0.1 and highest 0.8 the gains are 3 and about 1.11; the
  // smaller wins.
  const float gain = std::min(rms / loudest, peak / highest);
  for (float& s : sound) {
    s *= gain;
  }
}

void NormaliseLoudness(Stereo& sound, float rms, float ceiling) {
  double sum = 0.0;
  for (size_t i = 0; i < sound.left.size(); ++i) {
    sum += sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i];
  }
  // Pooling both channels into one gain keeps the stereo balance; right must be at least as long
  // as left.
  const float current = static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(sound.left.size()))));
  const float gain = current > 0.0f ? rms / current : 1.0f;
  // Above the knee the peaks bend smoothly towards the ceiling instead of clipping.
  const float knee = ceiling * 0.7f;
  auto limit = [&](float s) {
    s *= gain;
    const float a = std::fabs(s);
    if (a <= knee) {
      return s;
    }
    // For a ceiling of 0.95 the knee is 0.665; a scaled sample of 0.95 gives over = 1 and comes
    // out near 0.88.
    const float over = (a - knee) / (ceiling - knee);
    const float bent = knee + (ceiling - knee) * std::tanh(over);
    return s < 0.0f ? -bent : bent;
  };
  for (size_t i = 0; i < sound.left.size(); ++i) {
    sound.left[i] = limit(sound.left[i]);
    sound.right[i] = limit(sound.right[i]);
  }
}

namespace {

// Each file gets its own serial, taken from its name, so the output is reproducible.
int SerialFor(const std::string& path) {
  // Only the part after the last slash is hashed, so the output folder does not alter the serial;
  // the mask keeps it non-negative.
  uint32_t hash = 2166136261u;
  for (char c : path.substr(path.find_last_of('/') + 1)) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return static_cast<int>(hash & 0x7fffffff);
}

bool Encode(const std::string& path, const std::vector<const Mono*>& channels, float quality,
            std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = "cannot write " + path;
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  const int channelCount = static_cast<int>(channels.size());
  if (vorbis_encode_init_vbr(&info, channelCount, SampleRate, quality) != 0) {
    std::fclose(file);
    vorbis_info_clear(&info);
    *error = "vorbis encoder refused " + path;
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, SerialFor(path));
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  bool ok = true;
  auto writePage = [&]() {
    // After one failed write the rest are skipped, yet encoding runs on to the cleanup.
    ok = ok && std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
                   static_cast<size_t>(page.header_len);
    ok = ok && std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) ==
                   static_cast<size_t>(page.body_len);
  };
  // Flushing forces the three headers out now, because Vorbis audio must begin on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) {
    writePage();
  }
  const size_t length = channels[0]->size();
  const size_t chunk = 4096;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // 10000 samples go in as 4096, 4096 and 1808; the next count of 0 tells the encoder that the
    // input is over. The loop itself ends only once the end-of-stream page is written.
    const size_t count = std::min(chunk, length - done);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (int c = 0; c < channelCount; ++c) {
        for (size_t i = 0; i < count; ++i) {
          buffer[c][i] = std::clamp((*channels[static_cast<size_t>(c)])[done + i], -1.0f, 1.0f);
        }
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          writePage();
          if (ogg_page_eos(&page) != 0) {
            ended = true;
          }
        }
      }
    }
  }
  // Cleared in reverse order of setup, as the block refers to dsp and dsp to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // fclose stands first so that it runs even after a failure; it can also report an error in
  // writing out buffered data.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    *error = "cannot write " + path;
  }
  return ok;
}

}  // namespace

bool WriteOgg(const std::string& path, const Mono& sound, float quality, std::string* error) {
  return Encode(path, {&sound}, quality, error);
}

bool WriteOgg(const std::string& path, const Stereo& sound, float quality, std::string* error) {
  return Encode(path, {&sound.left, &sound.right}, quality, error);
}

}  // namespace soundgen
