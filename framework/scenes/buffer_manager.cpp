/*
 * Holds the one table behind the BufferManager templates and erases values from it.
 */
#include "framework/scenes/buffer_manager.h"

namespace QLM {

std::optional<std::unordered_map<std::string, std::any>>& BufferManager::Buffer() {
    static std::optional<std::unordered_map<std::string, std::any>> buffer{std::in_place};
    return buffer;
}

void BufferManager::RemoveVar(const std::string& key) {
    if (!Buffer()) return;
    Buffer()->erase(key);
    // A table that was already empty is dropped too, even when the key was absent.
    if (Buffer()->empty()) Buffer().reset();
}

}  // namespace QLM
