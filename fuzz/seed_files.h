// Where the seed makers put their files: corpus/<target>/<name>, each written whole or the
// maker ends with a message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Must be set before the first WriteSeed, which puts each target's folder under it; inline makes
// it one object for all includers.
inline std::filesystem::path SeedCorpus;

inline void WriteSeed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path folder = SeedCorpus / target;
    // Makes missing parents too and accepts a folder that already exists, so a target's seeds can
    // share one.
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s/%s\n", target.c_str(), name.c_str());
        std::exit(1);
    }
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
