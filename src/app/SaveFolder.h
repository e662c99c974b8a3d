// The save folder of a run: the one given with --save-dir, or a temporary one for a scripted run
// (a script must never touch a player's saved game by accident), emptied first with --fresh-save, which
// removes the game's own files only and refuses a folder that holds anything else.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace bl {

class TemporaryFolder;

class SaveFolder {
public:
    // Empties given (creating it when missing) when fresh; uses a temporary folder when none is given.
    // With copyFrom, the files of that folder are copied in afterwards (a prepared saved game).
    SaveFolder(const std::optional<std::string>& given, bool fresh,
               const std::optional<std::string>& copyFrom = std::nullopt);
    ~SaveFolder();

    const std::string& path() const { return path_; }
    // Empty when the folder is usable, else why not.
    const std::string& problem() const { return problem_; }
    // A record, its backup, a copy kept aside, a temporary file or the lock of the save folder.
    static bool isGameFile(const std::string& name);

private:
    void prepare(const std::optional<std::string>& given, bool fresh);
    void copyIn(const std::string& from);

    std::unique_ptr<TemporaryFolder> temporary_;
    std::string path_;
    std::string problem_;
};

}  // namespace bl
