#pragma once
// The translator: English source texts into the player's language, and numbers
// written for display. The language is chosen once, at the first use, from the
// device's language code and the packaged translations table.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mz {

class T {
public:
    // One language of the translations table, as the translator reads it.
    struct Language {
        int id = 0;               // LANGUAGE_ENGLISH 1 .. LANGUAGE_CZECH 7
        std::string codeAndroid;  // lower case; a prefix of the device codes it stands for
        std::vector<std::pair<std::string, std::string>> translations;  // (original, translated)
    };

    static constexpr int LANGUAGE_ENGLISH = 1;

    // Hook: the device's language code. The platform layer may install its own;
    // the default is DesktopLanguageCode().
    using DeviceLanguageSource = std::function<std::string()>;
    static void SetDeviceLanguageSource(DeviceLanguageSource source);

    // Hook: the packaged translations table. The data layer installs it at start-up;
    // until then there is no table, so every text stays English.
    using TranslationsSource = std::function<std::vector<Language>()>;
    static void SetTranslationsSource(TranslationsSource source);

    // Both hooks are read once, at the first use of T: install them before that.
    static T& Instance();

    // The text in the current language; `txt` itself when the language has no
    // table or the table no entry for it (exact, case-sensitive match).
    static std::string _(std::string_view txt);

    static int CurrentLanguage();
    // Stores the id only: the table stays that of the chosen language.
    static void SetCurrentLanguage(int language);

    // Digits grouped in threes: "1,234,567" in English, "1 234 567" otherwise.
    static std::string FormatNumber(int val);
    // "12k", "3M", "2B" for 10,000 and above (truncated); smaller values as they are.
    static std::string FormatNumberShort(int val);
    // The same for 64-bit totals (team scores), with "%dB" for any number of billions.
    static std::string FormatNumberShortLong(std::int64_t val);
    // English "1st", "2nd", "11th" ...; other languages "1.".
    static std::string FormatOrdinal(int val);

    // The device language code through the hook (the default when none is set).
    static std::string DeviceLanguageCode();
    // The language of the desktop locale (LC_ALL, then LC_MESSAGES, then LANG) with
    // its codeset and modifier dropped ("de_DE.UTF-8" gives "de_DE"); "unknown"
    // when none is set or the locale is C / POSIX.
    static std::string DesktopLanguageCode();

    // Forgets the chosen language and table, so the next use chooses again.
    // Start-up never needs it; tests do.
    static void Reset();

private:
    T();

    std::string get(std::string_view txt) const;
    static std::string formatNumber(int val, std::string_view separator);

    int currentLanguage_ = LANGUAGE_ENGLISH;
    // Absent when the table has no record for the language.
    std::optional<std::map<std::string, std::string, std::less<>>> currentTranslation_;
};

}  // namespace mz
