#pragma once
#include <string>
#include <vector>

namespace engine {

// Finds the app's files through search paths over an assets root, reads them, and
// names the writable directory where saves go.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Relative search paths are taken below this folder, made absolute; "" is the current directory.
    void setAssetsRoot(const std::string& folder);
    const std::string& getAssetsRoot() const { return assetsRoot_; }

    // Folders searched in order; the list starts as {""}, the assets root itself.
    void addSearchPath(const std::string& folder, bool front = false);
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Changes with every change of the assets root or the search paths, so holders of resolved
    // names can tell theirs may now resolve elsewhere.
    unsigned searchGeneration() const { return searchGeneration_; }

    // The full path of the first search-path match (an absolute name is checked as it
    // stands); the empty text when no such file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // Every byte of the file at `path`; empty, with *ok false, when it cannot be read.
    std::string getFileData(const std::string& path, bool* ok = nullptr) const;

    // The folder part of a path, with its trailing separator; "" for a bare name.
    static std::string folderOf(const std::string& path);

    // Always ends with a separator. Starts as the current directory; the host sets it.
    const std::string& getWritablePath() const { return writablePath_; }
    // An empty folder goes back to the current directory.
    void setWritablePath(const std::string& folder);

private:
    FileUtils();

    std::string assetsRoot_;
    std::vector<std::string> searchPaths_{""};
    unsigned searchGeneration_ = 0;
    std::string writablePath_;
};

}  // namespace engine
