#pragma once
// A one-line text entry. A click focuses it; typed characters pass the content type's validation
// and the character limit; Enter submits and ends the edit, losing the focus ends it too.
// `onValueChanged` reports every change of the text, `onEndEdit` the text when editing ends,
// `onSubmit` the text on Enter. Password and PIN content are shown masked.
#include <string>

#include "engine/data/enum_info.h"
#include "engine/ui/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    // Integer allows a leading minus, except for PIN content, which is digits only.
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    // Keys an edit understands besides characters.
    enum class EditKey { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // --- content ---
    const std::string& GetText() const { return text_; }
    // Validated and cut to the limit; listeners are told of a change.
    void SetText(std::string text) { SetTextInternal(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { SetTextInternal(std::move(text), false); }
    // 0: no limit. Counted in characters.
    int CharacterLimit() const { return character_limit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return content_type_; }
    // Sets the input type and validation that the content type stands for.
    void SetContentType(ContentType type);
    InputType GetInputType() const { return input_type_; }
    void SetInputType(InputType type);
    CharacterValidation GetCharacterValidation() const { return validation_; }
    void SetCharacterValidation(CharacterValidation v);
    char AsteriskChar() const { return asterisk_; }
    void SetAsteriskChar(char c);
    bool ReadOnly() const { return read_only_; }
    void SetReadOnly(bool on) { read_only_ = on; }

    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    // --- editing ---
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: `onEndEdit` with the text.
    void DeactivateInputField();
    // Typed text (UTF-8), inserted at the caret while focused.
    void ProcessCharacters(const std::string& typed);
    void ProcessKey(EditKey key);
    int CaretPosition() const { return caret_; }
    // What the text component shows: the text, or one mask character per character.
    std::string DisplayText() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;

    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;
    SceneEvent<std::string> onSubmit;

private:
    void SetTextInternal(std::string text, bool notify);
    // The character as validation lets it in at `pos` of `text`; 0 when refused.
    char32_t Validate(const std::string& text, size_t pos, char32_t c) const;
    void Insert(char32_t c);
    void UpdateLabel();

    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
    ContentType content_type_ = ContentType::Standard;
    InputType input_type_ = InputType::Standard;
    CharacterValidation validation_ = CharacterValidation::None;
    int character_limit_ = 0;
    char asterisk_ = '*';
    bool read_only_ = false;
    std::string text_;

    bool focused_ = false;
    int caret_ = 0;  // in characters
    std::string text_at_focus_;
};

template <>
struct EnumInfo<InputField::ContentType> {
    static constexpr EnumEntry<InputField::ContentType> entries[] = {
        {InputField::ContentType::Standard, "Standard"},       {InputField::ContentType::Autocorrected, "Autocorrected"},
        {InputField::ContentType::IntegerNumber, "IntegerNumber"}, {InputField::ContentType::DecimalNumber, "DecimalNumber"},
        {InputField::ContentType::Alphanumeric, "Alphanumeric"}, {InputField::ContentType::Name, "Name"},
        {InputField::ContentType::EmailAddress, "EmailAddress"}, {InputField::ContentType::Password, "Password"},
        {InputField::ContentType::Pin, "Pin"},                 {InputField::ContentType::Custom, "Custom"}};
};
template <>
struct EnumInfo<InputField::InputType> {
    static constexpr EnumEntry<InputField::InputType> entries[] = {{InputField::InputType::Standard, "Standard"},
                                                                   {InputField::InputType::AutoCorrect, "AutoCorrect"},
                                                                   {InputField::InputType::Password, "Password"}};
};
template <>
struct EnumInfo<InputField::CharacterValidation> {
    static constexpr EnumEntry<InputField::CharacterValidation> entries[] = {
        {InputField::CharacterValidation::None, "None"},
        {InputField::CharacterValidation::Integer, "Integer"},
        {InputField::CharacterValidation::Decimal, "Decimal"},
        {InputField::CharacterValidation::Alphanumeric, "Alphanumeric"},
        {InputField::CharacterValidation::Name, "Name"},
        {InputField::CharacterValidation::EmailAddress, "EmailAddress"}};
};

}  // namespace engine
