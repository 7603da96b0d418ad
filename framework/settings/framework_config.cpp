/*
 * Keeps one configuration for the whole process, loaded on the first Get and held until Set or
 * Reset replaces or drops it. Loading starts from the defaults and lays the resource's fields over
 * them, so callers receive a usable object even when loading fails. Both Parse and Set strip
 * trailing slashes from the store addresses.
 */
#include "framework/settings/framework_config.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/data/resources.h"

namespace QLM {

namespace {

constexpr const char* kSource = "FrameworkConfig";

// A reference to the owning pointer, so Get, Set and Reset all change the same slot; null means
// not loaded yet.
std::unique_ptr<FrameworkConfigData>& Current() {
    static std::unique_ptr<FrameworkConfigData> current;
    return current;
}

void TrimSlash(std::string& address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
}

// A failed load still returns the defaults, which Get then keeps, so the message is logged once
// and not on every use.
FrameworkConfigData Load() {
    FrameworkConfigData data;
    auto* asset = engine::Resources::Load<engine::TextAsset>(FrameworkConfig::kResourceName);
    if (!asset)
        engine::Debug::LogWarning("FrameworkConfig: the resource \"FrameworkConfig\" is missing; the defaults apply");
    else if (!FrameworkConfig::Parse(asset->Text(), data))
        engine::Debug::LogError(
            "FrameworkConfig: the resource \"FrameworkConfig\" is not readable; the defaults apply");
    return data;
}

}  // namespace

// The quoted names are the keys of the stored file; a renamed key no longer finds its saved value.
void FrameworkConfigData::Reflect(engine::FieldVisitor& f) {
    f("android_store", android_store);
    f("ios_store", ios_store);
    f("ios_lookup", ios_lookup);
    f("request_connect_timeout", request_connect_timeout);
    f("request_total_timeout", request_total_timeout);
    f("request_max_reply_bytes", request_max_reply_bytes);
    f("open_url_default", open_url_default);
    f("cipher_key", cipher_key);
}

engine::HttpOptions FrameworkConfigData::RequestOptions() const {
    engine::HttpOptions options;
    options.connect_timeout = request_connect_timeout;
    options.total_timeout = request_total_timeout;
    options.max_reply_bytes = request_max_reply_bytes;
    return options;
}

// The reference is valid only until the next Set or Reset, which destroys the object behind it.
const FrameworkConfigData& FrameworkConfig::Get() {
    auto& current = Current();
    if (!current) current = std::make_unique<FrameworkConfigData>(Load());
    return *current;
}

void FrameworkConfig::Reset() { Current().reset(); }

void FrameworkConfig::Set(FrameworkConfigData data) {
    TrimSlash(data.android_store);
    TrimSlash(data.ios_store);
    TrimSlash(data.ios_lookup);
    Current() = std::make_unique<FrameworkConfigData>(std::move(data));
}

bool FrameworkConfig::Parse(const std::string& text, FrameworkConfigData& out) {
    // The last two arguments turn exceptions off and allow comments; malformed text comes back as
    // a discarded value.
    engine::Json json = engine::Json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return false;
    // Works on a copy of `out`, so absent fields keep their values and `out` changes only at the
    // end.
    FrameworkConfigData parsed = out;
    engine::FieldVisitor f(engine::FieldVisitor::Mode::Load, &json, nullptr, kSource);
    parsed.Reflect(f);
    TrimSlash(parsed.android_store);
    TrimSlash(parsed.ios_store);
    TrimSlash(parsed.ios_lookup);
    out = std::move(parsed);
    return true;
}

}  // namespace QLM
