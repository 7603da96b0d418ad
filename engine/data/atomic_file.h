#pragma once
// Writing a whole file so that a crash never leaves half of it: the bytes go to a temporary file
// beside it, are flushed to disk, and the temporary file is renamed over the old one; the folder
// is synced so the rename itself survives. On failure the old file is untouched and `error` says why.
#include <filesystem>
#include <string>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error);

}  // namespace engine
