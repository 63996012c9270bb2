// Libraries opened at run time: what opens, what a missing library or symbol reports.

#include <gtest/gtest.h>

#include <string>

#include "engine/SharedLibrary.h"

namespace mz {
namespace {

// Opens the C maths library by its run-time name, looks functions up by symbol and calls one, then
// tries a symbol and a library that do not exist. Find fills in a typed function pointer, and
// AllFound tells afterwards whether the lookups succeeded. This function merely lends its address
// as a non-null starting value.
double Twice(double x) {
    return 2 * x;
}

TEST(SharedLibrary, FindsTheFunctionsOfAnOpenedLibraryAndCallsThem) {
    SharedLibrary m("libm.so.6");
    ASSERT_TRUE(m.IsOpen()) << m.Error();
    EXPECT_EQ(m.Error(), "");
    double (*squareRoot)(double) = nullptr;
    m.Find(squareRoot, "sqrt");
    ASSERT_NE(squareRoot, nullptr);
    EXPECT_DOUBLE_EQ(squareRoot(6.25), 2.5);
    EXPECT_TRUE(m.AllFound());
}

TEST(SharedLibrary, AMissingSymbolLeavesItsPointerNullAndTheLibraryIncomplete) {
    SharedLibrary m("libm.so.6");
    double (*squareRoot)(double) = nullptr;
    double (*missing)(double) = &Twice;  // a lookup that fails clears it
    m.Find(missing, "mz_no_such_function");
    // The good lookup comes second on purpose: a flag that held just the latest result would read
    // true here.
    m.Find(squareRoot, "sqrt");
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(squareRoot, nullptr);
    EXPECT_FALSE(m.AllFound()) << "one lookup failed, whatever came after it";
}

TEST(SharedLibrary, AMissingLibrarySaysWhyAndFindsNothing) {
    SharedLibrary none("libmz-no-such-library.so.7");
    EXPECT_FALSE(none.IsOpen());
    EXPECT_NE(none.Error().find("libmz-no-such-library.so.7"), std::string::npos) << none.Error();
    double (*f)(double) = nullptr;
    none.Find(f, "sqrt");
    EXPECT_EQ(f, nullptr);
    EXPECT_FALSE(none.AllFound());
}

}  // namespace
}  // namespace mz
