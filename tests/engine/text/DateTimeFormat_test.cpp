/*
 * Checks the text that DateTime gives for standard one-letter formats and for custom patterns,
 * then the formats that must throw. One table holds value, format and expected text, and its rows
 * run through the same ToString call. Two values with the same clock reading, one of them marked
 * as UTC, show where the kind changes the text.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// A lone letter picks a standard format, and a percent sign turns it into a custom pattern: "t"
// gives 15:05 but "%t" gives the A of AM.
TEST(DateTimeFormat, StandardAndCustomFormatsOfTheInvariantCulture) {
    const DateTime t(2024, 3, 1, 15, 5, 9, 123);
    // The clock reading stays 15:05:09; only the kind differs, which adds the Z under "O".
    const DateTime utc = DateTime::SpecifyKind(t, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {t, "", "03/01/2024 15:05:09"},
        {t, "G", "03/01/2024 15:05:09"},
        {t, "d", "03/01/2024"},
        {t, "t", "15:05"},
        {t, "T", "15:05:09"},
        {t, "g", "03/01/2024 15:05"},
        {t, "D", "Friday, 01 March 2024"},
        {t, "f", "Friday, 01 March 2024 15:05"},
        {t, "F", "Friday, 01 March 2024 15:05:09"},
        {t, "M", "March 01"},
        {t, "y", "2024 March"},
        {t, "s", "2024-03-01T15:05:09"},
        {t, "u", "2024-03-01 15:05:09Z"},
        {t, "r", "Fri, 01 Mar 2024 15:05:09 GMT"},
        {t, "o", "2024-03-01T15:05:09.1230000"},
        {utc, "O", "2024-03-01T15:05:09.1230000Z"},
        {utc, "U", "Friday, 01 March 2024 15:05:09"},
        // The photo file name: two-digit year and the hour on the 12-hour clock.
        {utc, "yyMMddhhmmss", "240301030509"},
        {DateTime(2024, 3, 1, 0, 7, 0), "yyMMddhhmmss", "240301120700"},
        {t, "yyyy-MM-dd", "2024-03-01"},
        {t, "HH:mm:ss", "15:05:09"},
        {t, "h:m:s tt", "3:5:9 PM"},
        {DateTime(2024, 3, 1, 9, 0, 0), "%t", "A"},
        {t, "fff", "123"},
        {t, "FFFFFFF", "123"},
        {DateTime(2024, 3, 1, 15, 5, 9), "ss.FFF", "09"},
        {t, "ddd dd MMM", "Fri 01 Mar"},
        {t, "%d/%M", "1/3"},
        {DateTime(2009, 3, 1), "y yy yyy yyyyy", "9 09 2009 02009"},
        {DateTime(1, 1, 1), "yyyy", "0001"},
        {t, "'Day' d \"of\" M", "Day 1 of 3"},
        {t, "dd\\/MM \\h", "01/03 h"},
        {t, "gg", "A.D."},
        {utc, "zzz K", "+00:00 Z"},
        {t, "%K", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(t.ToString(), "03/01/2024 15:05:09");
    EXPECT_EQ(t.ToShortDateString(), "03/01/2024");
    EXPECT_EQ(t.ToShortTimeString(), "15:05");
    // "K" fails as a lone letter although "%K" is accepted above. Eight f's ask for more than the
    // seven decimals a time has.
    for (const char* bad : {"Q", ":", "K", "ffffffff", "'open", "\\", "%", "%%"})
        EXPECT_THROW(t.ToString(bad), engine::FormatException) << bad;
}

}  // namespace
