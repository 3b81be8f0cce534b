// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        char name[] = "/tmp/pugnara-test-XXXXXX";
        path_ = mkdtemp(name) ? name : "";
        if (!path_.empty())
            Live().insert(path_);
    }
    ~TempFolder()
    {
        if (path_.empty())
            return;
        Live().erase(path_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Writes the bytes to a file below the folder, making its subfolders.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    // A death test's child runs the test body again and ends in exit(), which runs no
    // destructor: its folders go at exit instead.
    static std::set<std::string>& Live()
    {
        static std::set<std::string>* live = [] {
            std::atexit([] {
                std::error_code ignored;
                for (const std::string& path : Live())
                    std::filesystem::remove_all(path, ignored);
            });
            return new std::set<std::string>;
        }();
        return *live;
    }

    std::string path_;
};
