/*
 * Keeps a single line of UTF-8 text and edits it through a caret counted in characters. Whole
 * texts go through SetTextInternal and typed ones through Insert; both use Validate and the
 * character limit before they store the text, refresh the label and raise onValueChanged. Focus
 * frames an edit: activation remembers the text for Escape, and deactivation raises onEndEdit. Key
 * presses are polled while the field is selected and end up in ProcessCharacters or ProcessKey,
 * which ignore input without focus.
 */
#include "engine/ui/input_field.h"

#include "engine/data/reflect.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
// Splits UTF-8 into one string per code point, so that an index in the result is a caret position.
// An accented letter of two bytes is one entry and is erased or skipped as a whole.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        Font::NextCodePoint(s, i);
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars) {
    std::string out;
    for (const auto& c : chars) out += c;
    return out;
}

// Writes one code point as one to four UTF-8 bytes, the lead byte holding the top bits and each
// following byte six more. U+00E9 becomes 0xC3 0xA9.
std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// From 0xC0 up everything counts as a letter except the multiplication and division signs. Callers
// that want plain ASCII test c < 0x80 as well.
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }
// Lower and Upper change ASCII letters only; other characters come back as they are.
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
}  // namespace

void InputField::Reflect(FieldVisitor& f) {
    Selectable::Reflect(f);
    f("textComponent", text_component_);
    f("placeholder", placeholder_);
    f("contentType", content_type_);
    f("inputType", input_type_);
    f("characterValidation", validation_);
    f("characterLimit", character_limit_);
    f("readOnly", read_only_);
    // Goes through a copy so that a loaded text can be filtered below before it becomes the
    // field's text.
    std::string text = text_;
    f("text", text);
    f("onValueChanged", onValueChanged);
    f("onEndEdit", onEndEdit);
    f("onSubmit", onSubmit);
    f.Method("SetText", &InputField::SetText);
    f.Method("ActivateInputField", &InputField::ActivateInputField);
    if (f.GetMode() == FieldVisitor::Mode::Load) {
        // The content type must be applied before the text, because it sets the validation that
        // filters it. Custom keeps the input type and validation just loaded.
        if (content_type_ != ContentType::Custom) SetContentType(content_type_);
        // Clearing first makes any non-empty loaded text count as a change, so the label is
        // refreshed; listeners are not told.
        text_.clear();
        SetTextInternal(text, false);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit, so onEndEdit still fires when the field is disabled.
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

// Assigns the two fields directly, since SetInputType and SetCharacterValidation would turn the
// content type into Custom.
void InputField::SetContentType(ContentType type) {
    content_type_ = type;
    switch (type) {
        case ContentType::Standard: input_type_ = InputType::Standard; validation_ = CharacterValidation::None; break;
        case ContentType::Autocorrected: input_type_ = InputType::AutoCorrect; validation_ = CharacterValidation::None; break;
        case ContentType::IntegerNumber: input_type_ = InputType::Standard; validation_ = CharacterValidation::Integer; break;
        case ContentType::DecimalNumber: input_type_ = InputType::Standard; validation_ = CharacterValidation::Decimal; break;
        case ContentType::Alphanumeric: input_type_ = InputType::Standard; validation_ = CharacterValidation::Alphanumeric; break;
        case ContentType::Name: input_type_ = InputType::Standard; validation_ = CharacterValidation::Name; break;
        case ContentType::EmailAddress: input_type_ = InputType::Standard; validation_ = CharacterValidation::EmailAddress; break;
        case ContentType::Password: input_type_ = InputType::Password; validation_ = CharacterValidation::None; break;
        case ContentType::Pin: input_type_ = InputType::Password; validation_ = CharacterValidation::Integer; break;
        case ContentType::Custom: break;
    }
    UpdateLabel();
}

void InputField::SetInputType(InputType type) {
    if (input_type_ == type) return;
    input_type_ = type;
    // A hand-picked input type no longer matches a preset. Setting the value already in use
    // returns above and keeps the preset.
    content_type_ = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation v) {
    if (validation_ == v) return;
    validation_ = v;
    content_type_ = ContentType::Custom;
}

void InputField::SetAsteriskChar(char c) {
    asterisk_ = c;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    character_limit_ = Mathf::Max(0, limit);
    // Runs the present text through the filter again, which cuts it to the new limit and notifies
    // listeners if it got shorter.
    SetText(text_);
}

Text* InputField::TextComponent() const { return text_component_.Get(); }
void InputField::SetTextComponent(Text* text) {
    text_component_ = text;
    UpdateLabel();
}
Graphic* InputField::Placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

// `pos` is a byte offset into `text`, not a caret position. The result can differ from `c`, as
// Name validation changes the case, so callers must store what is returned.
char32_t InputField::Validate(const std::string& text, size_t pos, char32_t c) const {
    if (c == 0 || c == '\n' || c == '\r' || c == '\t') return 0;  // one line only
    switch (validation_) {
        case CharacterValidation::None: return c;
        case CharacterValidation::Integer:
            if (IsDigit(c)) return c;
            if (c == '-' && pos == 0 && content_type_ != ContentType::Pin && text.find('-') == std::string::npos) return c;
            return 0;
        case CharacterValidation::Decimal:
            if (IsDigit(c)) return c;
            // Point and comma share one allowance: once "1.5" is there, a comma is refused too.
            if ((c == '.' || c == ',') && text.find_first_of(".,") == std::string::npos) return c;
            if (c == '-' && pos == 0 && text.find('-') == std::string::npos) return c;
            return 0;
        case CharacterValidation::Alphanumeric:
            return (c < 0x80 && (IsDigit(c) || IsLetter(c))) ? c : 0;
        case CharacterValidation::Name: {
            // The start of the text counts as following a space, so "john smith" becomes "John
            // Smith". Looking at a single byte is enough, because no byte of a multi-byte UTF-8
            // character equals a space or an apostrophe.
            char32_t before = pos > 0 ? static_cast<unsigned char>(text[pos - 1]) : ' ';
            if (IsLetter(c)) return before == ' ' ? Upper(c) : Lower(c);
            if (c == '\'') return before != ' ' && before != '\'' && text.find('\'') == std::string::npos ? c : 0;
            if (c == ' ') return pos > 0 && before != ' ' && before != '\'' ? c : 0;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (c < 0x80 && (IsDigit(c) || IsLetter(c))) return c;
            if (c == '@') return text.find('@') == std::string::npos ? c : 0;
            static const std::string kAllowed = "!#$%&'*+-/=?^_`{|}~";
            if (c < 0x80 && kAllowed.find(static_cast<char>(c)) != std::string::npos) return c;
            if (c == '.') {
                char before = pos > 0 ? text[pos - 1] : ' ';
                char after = pos < text.size() ? text[pos] : '\n';
                return before != '.' && after != '.' ? c : 0;
            }
            return 0;
        }
    }
    return c;
}

// Rebuilds the text character by character, judging each against what has been kept so far.
// Refused characters do not use up the limit: "1a234" with Integer validation and a limit of 3
// becomes "123".
void InputField::SetTextInternal(std::string text, bool notify) {
    std::string filtered;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        if (character_limit_ > 0 && static_cast<int>(count) >= character_limit_) break;
        char32_t c = Font::NextCodePoint(text, i);
        if (validation_ != CharacterValidation::None || c == '\n' || c == '\r') {
            c = Validate(filtered, filtered.size(), c);
            if (!c) continue;
        }
        filtered += Encode(c);
        ++count;
    }
    // An unchanged result raises no event, so a listener that sets the same text again does not
    // loop.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    // A shorter text could leave the caret past its end. While focused, the caret goes to the end
    // in any case.
    caret_ = Mathf::Min(caret_, static_cast<int>(Characters(text_).size()));
    if (focused_) caret_ = static_cast<int>(Characters(text_).size());
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Insert(char32_t c) {
    auto chars = Characters(text_);
    if (character_limit_ > 0 && static_cast<int>(chars.size()) >= character_limit_) return;
    int caret = Mathf::Clamp(caret_, 0, static_cast<int>(chars.size()));
    // Turns the caret into the byte offset Validate expects: after one two-byte character, caret 1
    // becomes offset 2.
    std::string before = Join({chars.begin(), chars.begin() + caret});
    c = Validate(text_, before.size(), c);
    if (!c) return;
    chars.insert(chars.begin() + caret, Encode(c));
    text_ = Join(chars);
    caret_ = caret + 1;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

// Control characters in the typed text act as keys, so "ab", a backspace and "c" leave "ac" in an
// empty field without validation. A line break submits and drops whatever follows it.
void InputField::ProcessCharacters(const std::string& typed) {
    if (!focused_ || read_only_) return;
    for (size_t i = 0; i < typed.size();) {
        char32_t c = Font::NextCodePoint(typed, i);
        if (c == '\n' || c == '\r') {
            ProcessKey(EditKey::Enter);
            return;
        }
        if (c == '\b') {
            ProcessKey(EditKey::Backspace);
            continue;
        }
        Insert(c);
    }
}

// Caret moves return straight from the switch; only Backspace and Delete reach the end, where the
// text is stored and the change reported.
void InputField::ProcessKey(EditKey key) {
    if (!focused_) return;
    auto chars = Characters(text_);
    int n = static_cast<int>(chars.size());
    switch (key) {
        case EditKey::Backspace:
            if (read_only_ || caret_ <= 0) return;
            chars.erase(chars.begin() + (caret_ - 1));
            --caret_;
            break;
        case EditKey::Delete:
            if (read_only_ || caret_ >= n) return;
            chars.erase(chars.begin() + caret_);
            break;
        case EditKey::Left: caret_ = Mathf::Max(0, caret_ - 1); return;
        case EditKey::Right: caret_ = Mathf::Min(n, caret_ + 1); return;
        case EditKey::Home: caret_ = 0; return;
        case EditKey::End: caret_ = n; return;
        case EditKey::Enter:
            // Submit is reported before the end of the edit. If a listener already ended it, the
            // next call does nothing and onEndEdit is not raised twice.
            onSubmit.Invoke(text_);
            DeactivateInputField();
            return;
        case EditKey::Escape:
            // Restores the text while still focused, so that onEndEdit then reports the restored
            // text and not the abandoned one.
            SetText(text_at_focus_);
            DeactivateInputField();
            return;
    }
    text_ = Join(chars);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection changes below, so a nested activation returns at once.
    focused_ = true;
    text_at_focus_ = text_;
    caret_ = static_cast<int>(Characters(text_).size());
    // Makes the field the selected object, unless it already is or a selection change is under
    // way.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != GetGameObject() && !es->AlreadySelecting())
        es->SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit a second time.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (input_type_ != InputType::Password) return text_;
    return std::string(Characters(text_).size(), asterisk_);
}

// Must follow every change of the text, the mask or the two linked components; the placeholder is
// enabled only while the text is empty.
void InputField::UpdateLabel() {
    if (Text* label = text_component_.Get()) label->SetText(DisplayText());
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::OnPointerDown(PointerEventData& data) { Selectable::OnPointerDown(data); }

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Enter during an edit is handled by ProcessKey, so a submit event only serves to start one.
    if (!focused_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    // Losing the selection ends the edit before the base class handles the event.
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

// Keys typed this frame, while the field has the focus.
void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    std::string typed;
    // Letter key codes are used as lower-case ASCII values, so shift only has to move them to the
    // upper-case range.
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed += static_cast<char>(shift ? k - 'a' + 'A' : k);
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed += static_cast<char>(k);
    if (Input::GetKeyDown(KeyCode::Space)) typed += ' ';
    // Characters go in before the edit keys, so a letter pressed in the same frame as Enter is
    // part of the submitted text.
    if (!typed.empty()) ProcessCharacters(typed);
    const std::pair<KeyCode, EditKey> keys[] = {{KeyCode::Backspace, EditKey::Backspace}, {KeyCode::Delete, EditKey::Delete},
                                                {KeyCode::LeftArrow, EditKey::Left},      {KeyCode::RightArrow, EditKey::Right},
                                                {KeyCode::Return, EditKey::Enter},        {KeyCode::Escape, EditKey::Escape}};
    // Focus is tested for each key because Enter, Escape or a listener can end the edit partway
    // through the list.
    for (const auto& [code, key] : keys)
        if (focused_ && Input::GetKeyDown(code)) ProcessKey(key);
}

}  // namespace engine
