// tests/unit/portable.h: what the unit tests need of the system on every
// platform they run on: a stream into memory and a fresh private folder.
#ifndef RIX_TESTS_UNIT_PORTABLE_H
#define RIX_TESTS_UNIT_PORTABLE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// Makes a new folder under the system's temporary folder, its name starting
// with prefix; returns its path with '/' between the parts.
inline std::string make_test_folder(const std::string& prefix) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    const std::filesystem::path folder =
        base / (prefix + std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(folder))
      return folder.generic_string();
  }
}

// A stream whose bytes finish() returns. open_memstream where the C library
// has it; else a binary file of a private folder, read back. (Not tmpfile:
// the Windows C runtime names its files by a count of its own process, so
// test processes run side by side take the same name, and one fails.)
class MemoryStream {
 public:
  MemoryStream() {
#ifdef _WIN32
    folder_ = make_test_folder("rix-stream-");
    file = std::fopen((folder_ + "/stream").c_str(), "w+b");
#else
    file = open_memstream(&data_, &size_);
#endif
  }
  ~MemoryStream() {
    if (file != nullptr) finish();
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  // Closes the stream and returns all that was written to it.
  std::string finish() {
    std::string text;
#ifdef _WIN32
    std::fflush(file);
    std::rewind(file);
    char piece[4096];
    for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, file)) > 0;)
      text.append(piece, n);
    std::fclose(file);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
#else
    std::fclose(file);
    text.assign(data_, size_);
    std::free(data_);
    data_ = nullptr;
#endif
    file = nullptr;
    return text;
  }
  std::FILE* file;

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
#ifdef _WIN32
  std::string folder_;  // holds the stream's file
#endif
};

#endif  // RIX_TESTS_UNIT_PORTABLE_H
