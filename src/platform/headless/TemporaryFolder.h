// A new empty folder under the system's temporary folder, removed with everything in it when this goes.
#pragma once

#include <string>

namespace bl {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& label = "run");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace bl
