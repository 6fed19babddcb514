// Key navigation on the standard skin's key sheets: every name stays whole on its key and
// leaves the key's own legend readable, whatever keys are assigned.
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <cstdlib>

#include "dialogs/key_names.h"
#include "display/key_face_layout.h"
#include "display/skin_files.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "shell/ui/font_substitutions.h"
#include "shell/ui/key_navigation.h"
#include "window_fixture.h"

namespace nubra::testing {
namespace {

// The same keyboard key for every function: the widest names side by side on one face.
class OneKeyEverywhere : public KeyAssignments {
public:
    explicit OneKeyEverywhere(int key) : m_key(key) {}
    int AssignedKey(int) const override { return m_key; }

private:
    int m_key;
};

struct Sheet {
    std::string_view file;
    int offset;
};
constexpr Sheet kSheets[] = {{skin::kButtonUpFile, 0}, {skin::kButtonDownFile, 1}};

// The visible part of every face on the sheets, both maker styles' cells included.
std::vector<QRect> KeyRects() {
    std::vector<QRect> keys;
    for (int code = opcode::kPercent; code <= opcode::kEquals; ++code) {
        for (int style : {kMakerSharp, kMakerCasio}) {
            const auto face = keypad::KeyFace(code, style);
            if (!face) continue;
            const QRect key(face->x, face->y, face->width, face->height - 2);
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    return keys;
}

bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
}

// The legend's pixels: inside the face body, away from its rounded border and catch-light,
// the pixels that stand out from the body's colour at the same row (the body is shaded
// from top to bottom only).
std::vector<QPoint> LegendPixels(const QImage& clean, const QRect& key) {
    std::vector<QPoint> ink;
    for (int y = key.top() + 3; y <= key.bottom() - 4; ++y) {
        const QRgb body = clean.pixel(key.left() + 4, y);
        for (int x = key.left() + 6; x <= key.right() - 6; ++x)
            if (Differs(clean.pixel(x, y), body)) ink.emplace_back(x, y);
    }
    return ink;
}

// The sheet with the keys' images blacked out.
QImage OutsideKeys(const QImage& sheet, const std::vector<QRect>& keys) {
    QImage outside = sheet.copy();
    QPainter painter(&outside);
    for (const QRect& key : keys) painter.fillRect(key, Qt::black);
    return outside;
}

class KeyNavigationTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallFontSubstitutions();
    }

    // Draws the names on both sheets and checks the pictures against the clean ones.
    void CheckDrawn(const KeyAssignments& keys, const std::string& what) {
        const std::vector<QRect> rects = KeyRects();
        for (const Sheet& sheet : kSheets) {
            const QImage clean = SkinBitmap(sheet.file).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(clean.isNull());
            QImage drawn = clean.copy();
            DrawKeyNavigation(drawn, keys, sheet.offset, QPalette());
            ASSERT_NE(drawn, clean) << what;
            for (const QRect& key : rects) {
                const std::vector<QPoint> legend = LegendPixels(clean, key);
                ASSERT_FALSE(legend.empty()) << "no legend found on the key at " << key.x() << "," << key.y();
                for (const QPoint& p : legend)
                    ASSERT_EQ(drawn.pixel(p), clean.pixel(p))
                        << what << ": a name covers the legend of the key at " << key.x() << "," << key.y()
                        << " (pixel " << p.x() << "," << p.y() << ", offset " << sheet.offset << ")";
            }
            // What falls outside the keys' images would be cut off on the window.
            ASSERT_EQ(OutsideKeys(drawn, rects), OutsideKeys(clean, rects)) << what << ": drawn outside the keys";
        }
    }

    // Each name whole inside its key, pressed or not, and clear of the face's other name.
    static void CheckLaidOut(const KeyAssignments& keys, const std::string& what) {
        const std::vector<NavigationName> names = LayOutKeyNavigation(keys);
        ASSERT_FALSE(names.empty());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const NavigationName& name = names[i];
            const QFontMetrics metrics(name.font);
            EXPECT_LE(metrics.horizontalAdvance(name.text), name.box.width()) << what << ": " << name.text.toStdString();
            EXPECT_LE(metrics.height(), name.box.height()) << what << ": " << name.text.toStdString();
            EXPECT_TRUE(name.key.contains(name.box)) << what << ": " << name.text.toStdString() << " leaves its key";
            EXPECT_TRUE(name.key.contains(name.box.translated(1, 1)))
                << what << ": " << name.text.toStdString() << " leaves its pressed key";
            for (std::size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(names[j].key == name.key && names[j].box.intersects(name.box))
                    << what << ": " << name.text.toStdString() << " and " << names[j].text.toStdString() << " overlap";
        }
    }
};

TEST_F(KeyNavigationTest, TheProgramsKeysStayWholeAndLeaveTheLegendsReadable) {
    Open();
    const KeyAssignments& keys = state->Keys();
    const std::vector<NavigationName> names = LayOutKeyNavigation(keys);
    for (const char* fixed : {"[Backs]", "[Enter]"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const NavigationName& n) {
            return n.text == QString::fromLatin1(fixed);
        })) << fixed;
    CheckLaidOut(keys, "program's keys");
    CheckDrawn(keys, "program's keys");
}

// Every assignable key on every function at once: the tax keys then carry two of the widest
// names, the delete key the widest beside "[Backs]".
TEST_F(KeyNavigationTest, EveryAssignableKeyFitsEvenTwiceOnOneFace) {
    int tried = 0;
    for (int key = 1; key < 256; ++key) {
        if (AssignabilityOf(key) != KeyAssignability::Assignable) continue;
        ++tried;
        const OneKeyEverywhere keys(key);
        const std::string what = "key " + std::to_string(key) + " \"" + std::string(ShownKeyNameOf(key)) + "\"";
        CheckLaidOut(keys, what);
        CheckDrawn(keys, what);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace nubra::testing
