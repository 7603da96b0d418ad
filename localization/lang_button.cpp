/*
 * Shows the current language as a flag and a caption, and can build one toggle per flag. Awake
 * finds the image and indexes the sprites of lang_array by language in lang_icons. While enabled,
 * the button follows the language-loaded event, which leads to SetSprite. The flag lookup and
 * SpawnToggles both read lang_icons, which holds positions in lang_array, so a change to that
 * array calls for a new ParseIcons.
 */
#include "localization/lang_button.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/instantiate.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "framework/services/utils.h"
#include "localization/lang_toggle.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"

namespace QLM {

namespace {

struct Caption {
    Language lang;
    const char* text;
};

// Rows are found by equality alone, so their order is free. English has no row and takes the
// general form built in GetLangText.
constexpr Caption kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

// Lists the scene data only; lang_icons and img are left out because Awake fills them.
void LangButton::Reflect(engine::FieldVisitor& f) {
    f("lang_array", lang_array);
    f("parentSettings", parentSettings);
    f("toggles_parrent", toggles_parrent);
    f("toggle_template", toggle_template);
    f("language_text", language_text);
    f.Method("SpawnToggles", &LangButton::SpawnToggles);
}

void LangButton::Awake() {
    // An empty list of languages hides the settings too, as there is nothing to choose from. The
    // image and the flags are still prepared.
    if (Languages::available_languages().size() <= 1)
        if (engine::GameObject* settings = parentSettings.Get()) settings->SetActive(false);
    img = GetComponent<engine::Image>();
    ParseIcons();
}

// Shows the current language at once, because changes made while the button was disabled did not
// reach it.
void LangButton::OnEnable() {
    SetSprite(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded += engine::Action<Language>(this, &LangButton::SetSprite);
}

// The action must name the same object and method as in OnEnable to match the one added there.
void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= engine::Action<Language>(this, &LangButton::SetSprite);
}

std::string LangButton::GetLangText(Language lang) {
    for (const Caption& c : kCaptions)
        if (c.lang == lang) return c.text;
    return "Language: " + LanguageName(lang);
}

engine::Sprite* LangButton::GetLangSprite(Language lang) const {
    auto it = std::find_if(lang_icons.begin(), lang_icons.end(), [lang](const auto& e) { return e.first == lang; });
    engine::Sprite* sprite = nullptr;
    // The stored position is checked because lang_array may have become shorter since the flags
    // were indexed. An emptied slot ends in the same error as an unknown language.
    if (it != lang_icons.end() && it->second < static_cast<int>(lang_array.size()))
        sprite = lang_array[it->second].Get();
    if (!sprite) engine::Debug::LogError("No language icon for " + LanguageName(lang));
    return sprite;
}

// Without a flag the image keeps its previous sprite, while the caption still changes to the new
// language.
void LangButton::SetSprite(Language lang) {
    engine::Sprite* sprite = GetLangSprite(lang);
    if (engine::Image* image = img.Get(); image && sprite) image->SetSprite(sprite);
    if (engine::Text* text = language_text.Get()) text->SetText(GetLangText(lang));
}

engine::Image* LangButton::GetButtonImage() const { return img.Get(); }

// Sprites named "English", "Russian" and "english" give English with position 2, then Russian with
// position 1: a repeat replaces the position but keeps the language's place in the order.
void LangButton::ParseIcons() {
    lang_icons.clear();
    for (size_t i = 0; i < lang_array.size(); ++i) {
        engine::Sprite* sprite = lang_array[i].Get();
        // Empty slots are passed over but still counted, so the stored positions stay valid for
        // lang_array.
        if (!sprite) continue;
        // None doubles as the answer for an unknown name, so a sprite named "None" is left out as
        // well.
        Language lang = Utils::ToEnum(sprite->Name(), Language::None);
        if (lang == Language::None) {
            engine::Debug::Log("LangButton: Key are not language " + sprite->Name());
            continue;
        }
        auto it = std::find_if(lang_icons.begin(), lang_icons.end(), [lang](const auto& e) { return e.first == lang; });
        if (it != lang_icons.end())
            it->second = static_cast<int>(i);
        else
            lang_icons.emplace_back(lang, static_cast<int>(i));
    }
}

void LangButton::SpawnToggles() {
    engine::Transform* parent = toggles_parrent.Get();
    engine::GameObject* templ = toggle_template.Get();
    if (!parent || !templ) return;
    // Run as an authoring command, this may come before Awake, when no flags are indexed yet.
    if (lang_icons.empty()) ParseIcons();
    // Clears every child of the parent, not only toggles from an earlier run, so nothing else
    // should be kept there.
    for (engine::Transform* child : parent->Children()) engine::Object::Destroy(child->GetGameObject());
    auto* group = parent->GetGameObject()->GetComponent<engine::ToggleGroup>();
    for (const auto& [lang, index] : lang_icons) {
        engine::GameObject* copy = engine::Instantiate(templ, parent, false);
        if (!copy) continue;
        copy->SetName(LanguageName(lang));
        copy->GetTransform()->SetLocalScale(engine::Vector3::One);
        auto* toggle = copy->GetComponent<engine::Toggle>();
        // A copy without a Toggle stays under the parent but gets no flag, language or group.
        if (!toggle) continue;
        // The target graphic may be absent or of another kind; the cast then gives null and the
        // flag is skipped.
        if (auto* image = dynamic_cast<engine::Image*>(toggle->TargetGraphic()))
            image->SetSprite(lang_array[static_cast<size_t>(index)].Get());
        if (auto* lang_toggle = copy->GetComponent<LangToggle>()) lang_toggle->lang = lang;
        if (group) toggle->SetGroup(group);
    }
}

}  // namespace QLM
