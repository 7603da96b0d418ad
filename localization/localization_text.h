#pragma once
// One language's text table: key and text pairs in file order. Stored forms (member names as
// field names):
//   JSON  {"data": [{"key": "play_btn", "text": "Play"}]}              (other members ignored)
//   XML   <LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>
//   CSV   a header line naming the columns "Keys" and one per language ("English", "Russian"),
//         then one line per entry
// An absent "data" is a table without entries; an entry without a key or a text has "" there.
#include <string>
#include <vector>

#include "framework/settings/language.h"
#include "framework/settings/text_format.h"

namespace QLM {

struct LocalTextData {
    std::string key;
    std::string text;
};

class LocalizationText {
public:
    static constexpr const char* empty = "####";

    // The text of the first entry with exactly that key; else a non-empty `defVal`; else "####",
    // with an error.
    std::string operator()(const std::string& key, const std::string& defVal = "") const;

    // Reads `content` in the format; CSV takes the texts of the column `lang_key`. Malformed
    // content is a failure, never an exception: `error` (when given) says what was wrong.
    static bool TryParse(const std::string& content, TextFormat format, LocalizationText& table,
                         const std::string& lang_key = "", std::string* error = nullptr);

    Language loaded_lang = Language::None;  // set when the table is accepted
    std::vector<LocalTextData> data;
};

}  // namespace QLM
