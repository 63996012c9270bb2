// Arbitrary format texts and arguments through the formatter and the lenient
// readers: nothing may crash, hang or trip a sanitizer.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Sprintf.h"
#include "foundation/Utils.h"

using mz::FormatArg;

namespace {

// Draws a kind from 0 to 17, then a value of that kind. A text argument refers to the string
// stored in texts, so the caller must keep that vector alive and give it room for every text
// beforehand.
FormatArg MakeArg(FuzzedDataProvider& in, std::vector<std::string>& texts) {
    switch (in.ConsumeIntegralInRange<int>(0, 17)) {
        case 0:
            return FormatArg();
        case 1:
            return FormatArg(in.ConsumeBool());
        case 2:
            return FormatArg(in.ConsumeIntegral<char>());
        case 3:
            return FormatArg(in.ConsumeIntegral<char16_t>());
        case 4:
            return FormatArg(in.ConsumeIntegral<char32_t>());
        case 5:
            return FormatArg(in.ConsumeIntegral<signed char>());
        case 6:
            return FormatArg(in.ConsumeIntegral<short>());
        case 7:
            return FormatArg(in.ConsumeIntegral<int>());
        case 8:
            return FormatArg(in.ConsumeIntegral<long long>());
        case 9:
            return FormatArg(in.ConsumeIntegral<unsigned char>());
        case 10:
            return FormatArg(in.ConsumeIntegral<unsigned short>());
        case 11:
            return FormatArg(in.ConsumeIntegral<unsigned int>());
        case 12:
            return FormatArg(in.ConsumeIntegral<unsigned long long>());
        // Raw bits so NaNs, infinities and subnormals all occur.
        case 13: {
            // Copying the bytes keeps the pattern, where a numeric cast would only give whole
            // numbers: 0x7F800000 becomes infinity and 0x00000001 the smallest subnormal.
            const std::uint32_t bits = in.ConsumeIntegral<std::uint32_t>();
            float f;
            static_assert(sizeof f == sizeof bits);
            __builtin_memcpy(&f, &bits, sizeof f);
            return FormatArg(f);
        }
        case 14: {
            const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
            double d;
            __builtin_memcpy(&d, &bits, sizeof d);
            return FormatArg(d);
        }
        case 15:
            return FormatArg(reinterpret_cast<const void*>(in.ConsumeIntegral<std::uintptr_t>()));
        // Kinds 16 and 17 both land here, so a text is drawn twice as often as any other kind.
        default:
            texts.push_back(in.ConsumeRandomLengthString(64));
            return FormatArg(texts.back());
    }
}

}  // namespace

// The draws have a fixed order: locale, argument count, arguments, and last the format, which
// takes whatever is left. An empty input still runs, with the default locale, no arguments and an
// empty format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Both branches set the locale, so that an input's result does not depend on the one run
    // before it.
    if (in.ConsumeBool())
        mz::Sprintf::SetLocale({",", "\xE2\x80\xAF", "\xE2\x88\x92"});
    else
        mz::Sprintf::SetLocale(mz::NumberLocale());

    const int count = in.ConsumeIntegralInRange<int>(0, 8);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));  // views into it must stay valid
    std::vector<FormatArg> args;
    for (int i = 0; i < count; ++i) args.push_back(MakeArg(in, texts));

    const std::string format = in.ConsumeRemainingBytesAsString();
    const std::string text = mz::Sprintf::s(format, args);
    // Without a percent sign there is nothing to replace, so the text must come out unchanged
    // however many arguments were passed.
    if (format.find('%') == std::string::npos && text != format) __builtin_trap();

    // The results are dropped: these calls only have to return.
    mz::Utils::ParseInt(format);
    mz::Utils::ParseLong(format);
    mz::Utils::ParseFloat(format);
    mz::Utils::HexToInt(format);
    mz::Utils::HexColorToFloatSolidColor(format);
    for (const FormatArg& a : args) mz::Utils::ParseFloat(a);
    return 0;
}
