// Small helpers of the kit's tests: a scratch folder, pictures made in memory and child
// processes awaited.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/display.h"
#include "kit/image_codec.h"
#include "support/temp_folder.h"

using ScratchFolder = TempFolder;

// A file of the corpus the fuzz target `target` starts from.
inline std::string CorpusPath(const std::string& target, const std::string& name)
{
    return std::string(PUGNARA_SOURCE_DIR) + "/fuzz/corpus/" + target + "/" + name;
}

// Makes one-colour RGBA pictures, opaque unless told otherwise, and finds single pixels in them
// for the tests to change or compare.
inline DecodedImage SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = a;
    }
    return image;
}

// Rows run from the top without padding: pixel (2, 3) of a picture 3 wide starts at (3 * 3 + 2) *
// 4 = 44. Coordinates are not checked, and the pointer holds only until rgba is resized.
inline uint8_t* PixelAt(DecodedImage& image, int x, int y)
{
    return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

inline const uint8_t* PixelAt(const DecodedImage& image, int x, int y)
{
    return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

// The display's screenshot (format 1 JPEG, 2 TGA; scaled when width and height are above 0),
// written into the scratch folder and read back.
inline DecodedImage Screenshot(KDisplay& display, const ScratchFolder& scratch, int format = 2, int width = 0,
                               int height = 0)
{
    const std::string path = scratch.File(format == 1 ? "shot.jpg" : "shot.tga");
    DecodedImage shot;
    EXPECT_TRUE(display.SaveScreenImage(path.c_str(), format, width, height));
    EXPECT_TRUE(DecodeImageFile(path, shot));
    return shot;
}

// Waits up to `seconds` for a child process to end and gives its wait status; a child
// still running then is killed, and the answer is false.
inline bool AwaitExit(pid_t child, int seconds, int& status)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}
