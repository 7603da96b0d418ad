#pragma once
// The player's persisted key-value store. Values live in memory; Save() writes the whole store to
// <folder>/prefs.json, readable JSON that keeps every key's type:
//   {"version": 1, "entries": {"money": {"int": 300}, "volume": {"float": 0.5}, "name": {"string": "Ann"}}}
// A float that is not finite is written as the text "NaN", "Infinity" or "-Infinity".
//
// Writing is atomic (temporary file in the same folder, flush, fsync, rename over the old file), so
// a crash leaves either the old store or the new one. A file that cannot be read back is logged,
// renamed aside to prefs.json.damaged-<N> (the next free number; nothing older is replaced or
// deleted) and the game starts from an empty store. Main thread only, like the rest of the engine.
#include <functional>
#include <string>

namespace engine {

class Prefs {
public:
    // A key holds one type at a time: setting another type replaces it, and reading it as another
    // type gives the default.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int default_value = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float default_value = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& default_value = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store whether or not it changed; a failure is logged and the old file stays.
    static void Save();

    // Creates the folder and loads its store, replacing what is in memory. Without a call the
    // first access loads from Application::PersistentDataPath().
    static void SetStorageFolder(const std::string& folder);
    static std::string StorageFolder();
    static std::string StorePath();

    // --- for tests ---
    static int SaveCount();  // saves that wrote the file
    // Called after every save that wrote the file, with the file's path (one observer; empty
    // removes it). A test that kills the game records from it what the disk held and when.
    static void SetSaveObserver(std::function<void(const std::string& path)> observer);
    static bool IsDirty();   // changed since the last load or save
    static void Reset();     // forgets the values, the folder and the counters
};

}  // namespace engine
