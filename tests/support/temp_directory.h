#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace velk::testing {

// A fresh empty directory under the system's temporary directory, removed with everything in it
// when the object goes.
struct TempDirectory {
  explicit TempDirectory(const std::string& prefix = "velk") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    dir = mkdtemp(pattern.data());
  }
  ~TempDirectory() { std::filesystem::remove_all(dir); }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  // The bytes of file `name` in the directory; empty when it cannot be read.
  std::string Read(const std::string& name) const {
    std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The names of the files in the directory.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::string PathOf(const std::string& name) const {
    return (std::filesystem::path(dir) / name).string();
  }

  std::string dir;
};

}  // namespace velk::testing
