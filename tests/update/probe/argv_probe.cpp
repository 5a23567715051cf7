// A stand-in for a new build: writes the arguments after its program name, each followed by a
// NUL byte, to "<its own path>.argv", through a temporary file so a reader sees all or nothing.

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return 2;
  const std::string out = self.string() + ".argv";
  const std::string temporary = out + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::fwrite(arg.data(), 1, arg.size() + 1, file);
  }
  if (std::fclose(file) != 0) return 4;
  return std::rename(temporary.c_str(), out.c_str()) == 0 ? 0 : 5;
}
