#pragma once
// The language button: shows the flag and the native caption of the current language, and hides
// the language settings when the game offers one language only. Flags are sprites named after
// their language ("English", "Russian"; case is ignored).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "framework/settings/language.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace QLM {

class LangButton : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The caption of a language in its own words; "Language: " and the name for the others.
    static std::string GetLangText(Language lang);
    // Null, with an error, for a language without a flag.
    engine::Sprite* GetLangSprite(Language lang) const;
    void SetSprite(Language lang);
    engine::Image* GetButtonImage() const;
    // The flags by language; a sprite whose name is no language is logged and left out, and a
    // later flag of a language replaces an earlier one.
    void ParseIcons();
    // Rebuilds the language toggles under toggles_parrent from toggle_template, one per flag (an
    // authoring command: nothing in the game calls it).
    void SpawnToggles();

    // ---- scene data ----
    std::vector<engine::Ref<engine::Sprite>> lang_array;
    engine::Ref<engine::GameObject> parentSettings;
    engine::Ref<engine::Transform> toggles_parrent;
    engine::Ref<engine::GameObject> toggle_template;
    engine::Ref<engine::Text> language_text;

    // ---- built at creation ----
    std::vector<std::pair<Language, int>> lang_icons;  // language, index in lang_array; in flag order
    engine::Ref<engine::Image> img;
};

}  // namespace QLM
