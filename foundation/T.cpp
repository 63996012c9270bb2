/*
 * Chooses a language once, keeps its texts in a map and writes numbers in the style of that
 * language. The two hooks feed the constructor, which the first call to Instance() runs; texts,
 * the language id and grouped numbers then go through that one object. The short number forms need
 * no instance, so they never trigger the choice. Reset() drops the object but leaves the hooks in
 * place, so the next use reads them again.
 */
#include "foundation/T.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

struct Hooks {
    T::DeviceLanguageSource deviceLanguage;
    T::TranslationsSource translations;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

std::unique_ptr<T>& instanceSlot() {
    static std::unique_ptr<T> instance;
    return instance;
}

// Changes A to Z only and ignores the C locale, so the same code gives the same result on every
// machine: "de_DE" becomes "de_de".
std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

void T::SetDeviceLanguageSource(DeviceLanguageSource source) {
    hooks().deviceLanguage = std::move(source);
}

void T::SetTranslationsSource(TranslationsSource source) {
    hooks().translations = std::move(source);
}

T& T::Instance() {
    std::unique_ptr<T>& slot = instanceSlot();
    // The slot stays empty until the constructor returns. A hook that asked for a translated text
    // would therefore start a second construction inside the first, without end, so hooks must not
    // use the instance.
    if (!slot) slot.reset(new T());
    return *slot;
}

void T::Reset() {
    instanceSlot().reset();
}

T::T() {
    const std::string code = DeviceLanguageCode();
    Utils::DebugLog("LanguageCode: " + code);
    const std::string lowerCode = asciiLower(code);

    std::vector<Language> table;
    if (hooks().translations) table = hooks().translations();
    // The first matching record in ascending id wins, whatever order the table came in.
    std::stable_sort(table.begin(), table.end(), [](const Language& a, const Language& b) { return a.id < b.id; });

    // English stands when no record matches, as with the code "unknown" or an empty table.
    currentLanguage_ = LANGUAGE_ENGLISH;
    for (const Language& language : table) {
        // The record's code is the prefix, not the device's: "de" matches "de_at", but "de_at"
        // does not match "de". An empty code in a record would match every device.
        if (lowerCode.starts_with(language.codeAndroid)) {
            currentLanguage_ = language.id;
            break;
        }
    }

    // Looks the record up by id, so the English fallback also gets its texts from the table if it
    // has an English record. Where two records share an id, the first one supplies the texts.
    const auto record = std::find_if(table.begin(), table.end(),
                                     [this](const Language& language) { return language.id == currentLanguage_; });
    if (record != table.end()) {
        auto& translation = currentTranslation_.emplace();
        // A later pair with the same original replaces an earlier one.
        for (auto& [original, translated] : record->translations) translation[original] = std::move(translated);
    }
}

std::string T::get(std::string_view txt) const {
    if (currentTranslation_) {
        const auto it = currentTranslation_->find(txt);
        if (it != currentTranslation_->end()) return it->second;
    }
    return std::string(txt);
}

std::string T::_(std::string_view txt) {
    return Instance().get(txt);
}

int T::CurrentLanguage() {
    return Instance().currentLanguage_;
}

void T::SetCurrentLanguage(int language) {
    Instance().currentLanguage_ = language;
}

std::string T::formatNumber(int val, std::string_view separator) {
    const std::string text = Sprintf::s("%d", val);
    // Whatever comes before the first digit is the sign (the locale's minus).
    const std::size_t firstDigit = std::min(text.find_first_of("0123456789"), text.size());
    // The sign is kept out of the digit count, so -123456 becomes "-123,456" and not "-,123,456".
    const std::string_view sign(text.data(), firstDigit);
    const std::string_view digits(text.data() + firstDigit, text.size() - firstDigit);

    std::string grouped(sign);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: with 1234567 a separator goes in before index 1 (six
        // left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

std::string T::FormatNumber(int val) {
    // Through the instance, so that a number shown before the first translated
    // text is still grouped for the device's language.
    return formatNumber(val, CurrentLanguage() == LANGUAGE_ENGLISH ? "," : " ");
}

std::string T::FormatNumberShort(int val) {
    // Tests run from the largest unit down, and division drops the rest: 12999 gives "12k" and
    // 999999 gives "999k". Negative values pass every test and are written in full.
    if (val >= 1000000000) return Sprintf::s("%dB", val / 1000000000);
    if (val >= 1000000) return Sprintf::s("%dM", val / 1000000);
    if (val >= 10000) return Sprintf::s("%dk", val / 1000);
    return Sprintf::s("%d", val);
}

std::string T::FormatNumberShortLong(std::int64_t val) {
    if (val >= 1000000000) return Sprintf::s("%dB", val / 1000000000);
    if (val >= 1000000) return Sprintf::s("%dM", val / 1000000);
    if (val >= 10000) return Sprintf::s("%dk", val / 1000);
    return Sprintf::s("%d", val);
}

std::string T::FormatOrdinal(int val) {
    if (CurrentLanguage() != LANGUAGE_ENGLISH) return Sprintf::s("%s.", FormatNumber(val));
    // Truncating remainders: every negative number ends in "th".
    const int lastTwo = val % 100;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred, so 111 gives "111th" while 121 gives "121st".
    if (lastTwo != 11 && lastTwo != 12 && lastTwo != 13) {
        switch (val % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return FormatNumber(val) + suffix;
}

std::string T::DeviceLanguageCode() {
    if (hooks().deviceLanguage) return hooks().deviceLanguage();
    return DesktopLanguageCode();
}

std::string T::DesktopLanguageCode() {
    // The order in which the C library itself resolves the messages category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the search goes on to the next name.
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale(value);
        locale = locale.substr(0, locale.find_first_of(".@"));
        // The first variable with a value decides: LC_ALL=C gives "unknown" even when LANG names a
        // language. "C.UTF-8" ends here too, because its codeset has already been cut off.
        if (locale.empty() || locale == "C" || locale == "POSIX") return "unknown";
        return std::string(locale);
    }
    return "unknown";
}

}  // namespace mz
