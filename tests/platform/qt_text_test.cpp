#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <string_view>

namespace nubra {
namespace {

TEST(QtText, ShiftJisReachesQtAndComesBack) {
    struct Row {
        std::string_view sjis;  // narrow literals are Shift-JIS
        const char16_t* utf16;
    };
    const Row rows[] = {
        {"検算", u"検算"}, {"-------再計算-------", u"-------再計算-------"},
        {"ｱｲｳ", u"ｱｲｳ"},   {"ソ表\\", u"ソ表\\"},
        {"～", u"～"},     {"", u""},
    };
    for (const Row& row : rows) {
        const QString expected = QString::fromUtf16(row.utf16);
        EXPECT_EQ(SjisToQString(row.sjis), expected) << row.sjis;
        EXPECT_EQ(QStringToSjis(expected), row.sjis);
    }
}

TEST(QtText, UnconvertibleCharactersAreCounted) {
    const ConvertedText typed = QStringToSjisChecked(QString::fromUtf16(u"1€+😀2"));
    EXPECT_EQ(typed.text, "1?+?2");
    EXPECT_EQ(typed.replaced, 2u);
    EXPECT_EQ(SjisToQString("a\x80"
                            "b"),
              QString::fromUtf16(u"a?b"));
}

}  // namespace
}  // namespace nubra
