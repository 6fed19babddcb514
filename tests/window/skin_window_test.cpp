// The skin chooser, opened through the calculator's real menus and window registry, on skins
// the test draws into a private skin library: the standard and custom modes, applying parts
// (the calculator's pixels and the [Skin] names), a mixed skin's pressed keys and label
// colours, clearing, saving a set, renaming and deleting (main instance only), the old
// combinations, the previews, the keys and the stored settings, and the time it takes.
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QUrl>

#include "display/jpeg_file.h"
#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/instances/instance_session.h"
#include "shell/menus/calculator_menus.h"
#include "shell/skin_window/current_skin_panel.h"
#include "shell/skin_window/skin_window.h"
#include "shell/skin_window/skin_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "skins/skin_parts.h"
#include "tests/support/cabinet_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Tests draw plain bitmaps with Filled, store them as skin folders through MakeSkin, then start
// the calculator with OpenProgram and open the chooser with F6. Skins are written before the
// program starts, and the chooser is then driven by keys, clicks and menu actions as a user would.
// Outcomes are checked in several places: the chooser's rows, the stored names, the files in the
// library or current skin folder, and the pixels of the window. Questions and messages go through
// the fixture's questions object, whose answer is set before the step that asks.
QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before use.
    image.fill(colour);
    return image;
}

// Takes the addresses the program hands to the desktop instead of opening them.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its slot name, so this class needs Q_OBJECT and Open must stay an
    // invokable slot with exactly that name.
    OpenedAddresses() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    // Qt keeps only a pointer to the handler, so each scheme is released before the object goes;
    // otherwise a later address would be sent to a destroyed object.
    ~OpenedAddresses() override {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

class SkinWindowTest : public WindowTest {
protected:
    // Type 1 starts the chooser in custom mode and 0 in standard mode. The ASSERT below only
    // leaves this helper, not the test that called it.
    void OpenProgram(bool mainInstance = true, int customSkinType = 1) {
        SettingsFile file(m_paths->Get(PathKind::SettingsFile));
        file.Write(settings::kCustomSkinType, customSkinType);
        // The setting has to be on disk before Open, because the calculator is started on that
        // file.
        ASSERT_TRUE(file.Flush());
        // The chooser is plugged into the menus that were just installed, so the two calls cannot
        // change places.
        Open(mainInstance, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugSkinChooser(*menus, main);
        });
    }

    std::string Library() const { return m_paths->Get(PathKind::SkinLibraryFolder); }

    // A library skin: its bitmaps (and any other file) written into the library.
    void MakeSkin(const std::string& name, const std::map<std::string, QImage>& pictures,
                  const std::string& option = {}) {
        // The trailing slash matters: file names are appended straight to this string.
        const QString folder = QString::fromStdString(Library() + name + "/");
        QDir().mkpath(folder);
        // With an empty map nothing is saved and the skin is just an empty folder, which some
        // tests want.
        for (const auto& [file, picture] : pictures) ASSERT_TRUE(picture.save(folder + QString::fromStdString(file), "BMP"));
        if (!option.empty()) test::WriteTestFile(folder.toStdString() + "option.ini", option);
    }

    // Null while no chooser exists, which is how the tests wait for it to be closed and destroyed.
    TfrmSkinCh* Chooser() const { return window->findChild<TfrmSkinCh*>(); }

    // Waits until the chooser is exposed, so keys and pixel checks that follow meet a shown
    // window. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    TfrmSkinCh& OpenChooser() {
        QTest::keyClick(window.get(), Qt::Key_F6);
        TfrmSkinCh* chooser = Chooser();
        EXPECT_NE(chooser, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chooser));
        return *chooser;
    }

    // Shows the part's tab and applies its row as Enter in the list does.
    void ApplyRow(TfrmSkinCh& chooser, int part, int row) {
        // The part comes first because a row number only has meaning in the list of the part being
        // shown.
        chooser.ShowPart(part);
        chooser.SelectRow(row);
        QTest::keyClick(&chooser.List(), Qt::Key_Return);
    }

    // Reads the running calculator's settings, so a change is seen without waiting for the file to
    // be written.
    std::string Stored(const TextSetting& setting) const { return state->Settings().Read(setting); }

    // Gives each entry as title, bar, author, in the order listed; a skin without an author ends
    // with the bar, as in "Blue|".
    std::vector<QString> Rows(const TfrmSkinCh& chooser) const {
        std::vector<QString> rows;
        for (const SkinListEntry& e : chooser.Entries()) rows.push_back(SjisToQString(e.title + "|" + e.author));
        return rows;
    }

    QRgb ScreenPixel(int x, int y) const { return Screen().pixel(x, y); }

    // Set by the callback in OpenProgram and null before it; the fixture does not own the menus.
    CalculatorMenus* menus = nullptr;
};

TEST_F(SkinWindowTest, StandardModeShowsOnlyTheTwoButtonsUntilCustomIsChosen) {
    MakeSkin("PNL_Red", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    OpenProgram(true, 0);
    TfrmSkinCh& chooser = OpenChooser();
    EXPECT_FALSE(chooser.CustomMode());
    EXPECT_EQ(chooser.centralWidget()->height(), TfrmSkinCh::kStandardClientHeight);
    EXPECT_FALSE(chooser.List().isEnabled());
    EXPECT_FALSE(chooser.Preview().isVisible());
    // Applying is ignored in the standard mode.
    ApplyRow(chooser, kBackgroundPart, 0);
    // PNL_Red is in the library, so the empty name shows that the mode refused it, not that there
    // was nothing to apply.
    EXPECT_EQ(Stored(settings::kSkinPanel), "");
    QTest::mouseClick(chooser.findChild<QToolButton*>(u"CustumBtn"_qs), Qt::LeftButton);
    EXPECT_TRUE(chooser.CustomMode());
    EXPECT_EQ(chooser.centralWidget()->height(), TfrmSkinCh::kClientHeight);
    EXPECT_TRUE(chooser.List().isEnabled());
    EXPECT_TRUE(chooser.Preview().isVisible());
    QTest::mouseClick(chooser.findChild<QToolButton*>(u"DefaultBtn"_qs), Qt::LeftButton);
    EXPECT_FALSE(chooser.CustomMode());
}

TEST_F(SkinWindowTest, AppliesAPartAndNamesIt) {
    MakeSkin("PNL_amy_Red", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    MakeSkin("PNL_Blue", {{"imgBackPanel.bmp", Filled(272, 400, Qt::blue)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kBackgroundPart);
    // Folder names are read as prefix, optional author, title: PNL_amy_Red becomes title Red by
    // amy. Rows are ordered by title, so the blue skin is row 0 although it was made second.
    EXPECT_EQ(Rows(chooser), (std::vector<QString>{u"Blue|"_qs, u"Red|amy"_qs}));
    // Only the background label lights: the skin holds nothing else.
    chooser.SelectRow(1);
    EXPECT_TRUE(chooser.Panel().Highlighted(kBackgroundPart));
    EXPECT_FALSE(chooser.Panel().Highlighted(kButtonsPart));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&chooser.List(), Qt::Key_Return);
    // repaint() draws at once instead of queueing, so the time printed below includes the
    // painting. The time is only reported; no limit is checked.
    window->ClientArea()->repaint();
    std::printf("applying a part until repainted: %lld ms\n", static_cast<long long>(timer.elapsed()));
    // Column 1 of row 399, the last row of the 400-high picture, shows the bare background.
    EXPECT_EQ(ScreenPixel(1, 399), qRgb(255, 0, 0));
    EXPECT_EQ(Stored(settings::kSkinPanel), "Red");
    // Applying a single part leaves the name of the set empty.
    EXPECT_EQ(Stored(settings::kSkinSet), "");
    EXPECT_EQ(chooser.Panel().Names()[kBackgroundPart], u"Red"_qs);
    // An applied skin's bitmap is also present in the current skin folder, apart from its copy in
    // the library.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_paths->Get(PathKind::CurrentSkinFolder) + "imgBackPanel.bmp")));
    // Backspace clears the part: the standard background again.
    const QRgb standard = SkinBitmap(skin::kBackPanelFile).pixel(1, 399);
    QTest::keyClick(&chooser.List(), Qt::Key_Backspace);
    EXPECT_EQ(ScreenPixel(1, 399), standard);
    EXPECT_EQ(Stored(settings::kSkinPanel), "");
}

// A mixed skin: buttons whose pressed sheet has a transparent surround (ButtonCompound) over
// another skin's background; the pressed key shows that background around its face.
TEST_F(SkinWindowTest, PressedKeysShowTheBackgroundOfAnotherSkin) {
    QImage down = Filled(230, 305, Qt::magenta);
    // The temporary painter ends with this statement, so the image can be saved next. Green covers
    // sheet columns 60 to 79 and rows 115 to 129; in a key cell starting at (50, 105), face pixel
    // (15, 15) is sheet pixel (65, 120), which is green, while (1, 1) is still magenta.
    QPainter(&down).fillRect(60, 115, 20, 15, Qt::green);  // inside the 7 key
    MakeSkin("BTN_Round", {{"imgButtonUp.bmp", Filled(230, 305, Qt::gray)}, {"imgButtonDown.bmp", down}},
             "[Value]\r\nButtonCompound=1\r\n");
    MakeSkin("PNL_Blue", {{"imgBackPanel.bmp", Filled(272, 400, Qt::blue)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    ApplyRow(chooser, kButtonsPart, 0);
    // The background is applied after the buttons on purpose: the pressed faces must follow a
    // background that changes later.
    ApplyRow(chooser, kBackgroundPart, 0);
    PictureView* seven = Image("bt7");
    ASSERT_NE(seven, nullptr);
    QTest::mousePress(seven, Qt::LeftButton, {}, QPoint(10, 10));
    // Taken between press and release, as a copy, so it still holds the pressed face after the key
    // comes up.
    const QImage face = seven->Picture();
    QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(10, 10));
    // The sheet is magenta here, so blue proves that the surround was replaced by the other skin's
    // background.
    EXPECT_EQ(face.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(face.pixel(15, 15), qRgb(0, 255, 0));
    EXPECT_EQ(Stored(settings::kSkinButtons), "Round");
    EXPECT_EQ(Stored(settings::kSkinPanel), "Blue");
}

TEST_F(SkinWindowTest, LabelColoursComeFromThePanelsMarker) {
    QImage marked = Filled(261, 112, Qt::darkGreen);
    // The red pixel at (200, 101) is the marker; the colour 5 pixels to its right goes to the
    // answer label and the one 10 pixels to its right to the input label.
    marked.setPixel(200, 101, qRgb(255, 0, 0));
    marked.setPixel(205, 101, qRgb(255, 255, 255));
    marked.setPixel(210, 101, qRgb(255, 255, 0));
    MakeSkin("DGP_Marked", {{"imgDigitalPanel.bmp", marked}});
    MakeSkin("DGP_Plain", {{"imgDigitalPanel.bmp", Filled(261, 112, Qt::darkGreen)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    ApplyRow(chooser, kPanelPart, 0);
    EXPECT_EQ(window->Lcd().answer.colour, QColor(Qt::white));
    EXPECT_EQ(window->Lcd().input.colour, QColor(Qt::yellow));
    // The plain panel has no marker, so both labels return to black: neither the colours of the
    // previous skin nor the panel's own green may be used.
    ApplyRow(chooser, kPanelPart, 1);
    EXPECT_EQ(window->Lcd().answer.colour, QColor(Qt::black));
    EXPECT_EQ(window->Lcd().input.colour, QColor(Qt::black));
}

// An older digit bitmap (30 rows) draws 21-row glyphs on a lower, shorter number panel.
TEST_F(SkinWindowTest, ALegacyDigitSkinIsDrawnWithItsShorterGlyphs) {
    QImage digits = Filled(224, 30, QColor(200, 210, 190));
    const QColor five(10, 20, 250);
    // Only the cell of the digit 5 gets this colour, over its full height, so each pixel of that
    // colour on the screen must come from a drawn 5.
    QPainter(&digits).fillRect(*lcd::GlyphCellX('5'), 0, lcd::kGlyphWidth, 30, five);
    MakeSkin("DGN_Old", {{"imgDigitalNumber.bmp", digits}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    ApplyRow(chooser, kDigitsPart, 0);
    QTest::keyClick(window.get(), '5', Qt::KeypadModifier);
    const QImage screen = Screen();
    // Pixels are sorted by whether they lie in rows 54 to 85, the 32 rows of the lower number
    // panel.
    int inside = 0, outside = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != five.rgb()) continue;
            (y >= 54 && y < 54 + 32 ? inside : outside)++;
        }
    }
    // The cell is one solid colour, so a single 5 gives exactly the glyph width times 21 rows; a
    // second glyph or a full 30-row copy would change the count.
    EXPECT_EQ(inside, lcd::kGlyphWidth * 21);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(window->Lcd().numberRect, QRect(lcd::kAreaLeft, 54, lcd::kAreaWidth, 32));
}

TEST_F(SkinWindowTest, ASetNamesItsPartsAndClearingTheSetLeavesTheOthers) {
    // The set holds only a background and a digit bitmap, so only these two parts may take its
    // name.
    MakeSkin("SET_amy_Summer", {{"imgBackPanel.bmp", Filled(272, 400, Qt::yellow)},
                                {"imgDigitalNumber.bmp", SkinBitmap(skin::kDigitalNumberFile)}});
    MakeSkin("DGM_Own", {{"imgDigitalMark.bmp", SkinBitmap(skin::kDigitalMarkFile)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    // Applied before the set to show that a set leaves alone a part it has no bitmap for.
    ApplyRow(chooser, kMarksPart, 0);
    ApplyRow(chooser, kSetPart, 0);
    EXPECT_EQ(Stored(settings::kSkinSet), "Summer");
    // The suffix tells a part that came with a set from one applied by itself under the same
    // title.
    EXPECT_EQ(Stored(settings::kSkinPanel), "Summer (SET)");
    EXPECT_EQ(Stored(settings::kSkinDigits), "Summer (SET)");
    EXPECT_EQ(Stored(settings::kSkinMarks), "Own");
    EXPECT_EQ(ScreenPixel(1, 399), qRgb(255, 255, 0));
    // The set's tab is still shown, so Backspace clears the set together with the parts named
    // after it, while the marks keep theirs.
    QTest::keyClick(&chooser.List(), Qt::Key_Backspace);
    EXPECT_EQ(Stored(settings::kSkinSet), "");
    EXPECT_EQ(Stored(settings::kSkinPanel), "");
    EXPECT_EQ(Stored(settings::kSkinDigits), "");
    EXPECT_EQ(Stored(settings::kSkinMarks), "Own");
    EXPECT_NE(ScreenPixel(1, 399), qRgb(255, 255, 0));
    // Clear all: every name empty, the current skin folder empty.
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"ClearAll"_qs), Qt::LeftButton);
    EXPECT_EQ(Stored(settings::kSkinMarks), "");
    EXPECT_TRUE(QDir(QString::fromStdString(m_paths->Get(PathKind::CurrentSkinFolder))).isEmpty());
}

TEST_F(SkinWindowTest, SavesTheCurrentCombinationAsASet) {
    MakeSkin("PNL_Red", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    // The first title contains a full-width colon and is refused, so the title is asked again; the
    // third answer is the author.
    std::vector<QString> answers = {u"My：Set"_qs, u"Mine"_qs, u"me"_qs};
    // Captures answers by reference, so refilling the vector below serves the second save. An
    // empty vector gives nullopt, as if the prompt had been cancelled, which keeps a repeated
    // question from going on for ever.
    chooser.SetTextPrompt([&](const QString&, const QString&) -> std::optional<QString> {
        if (answers.empty()) return std::nullopt;
        QString next = answers.front();
        answers.erase(answers.begin());
        return next;
    });
    questions.answer = true;
    chooser.ShowPart(kBackgroundPart);
    // Nothing applied yet: the message, and no folder.
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"SaveSkin"_qs), Qt::LeftButton);
    ASSERT_EQ(questions.shown.size(), 2u);
    EXPECT_EQ(questions.shown[0], kSkinTextBadCharacter);  // the full-width colon became ":"
    EXPECT_EQ(questions.shown[1], "現在スキンファイルは適用されていません。");
    // Valid names were given in the end, yet no folder may appear because there was nothing to
    // save.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Library() + "SET_me_Mine")));

    ApplyRow(chooser, kBackgroundPart, 0);
    answers = {u"Mine"_qs, u"me"_qs};
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"SaveSkin"_qs), Qt::LeftButton);
    const std::string set = Library() + "SET_me_Mine/";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(set + "imgBackPanel.bmp")));
    // The preview is made along with the set, in the chooser's size of 115 by 169.
    EXPECT_EQ(ReadJpeg(set + "Preview.jpg").size(), QSize(115, 169));
    // After saving, the set's own name carries the suffix too, unlike a set applied from the list,
    // which is stored as plain "Summer".
    EXPECT_EQ(Stored(settings::kSkinSet), "Mine (SET)");
    EXPECT_EQ(Stored(settings::kSkinPanel), "Mine (SET)");
    // Parts that were not in use stay unnamed; only the saved background now refers to the set.
    EXPECT_EQ(Stored(settings::kSkinButtons), "");
    chooser.ShowPart(kSetPart);
    EXPECT_EQ(Rows(chooser), std::vector<QString>{u"Mine|me"_qs});
}

TEST_F(SkinWindowTest, RenamesAndDeletesInTheMainInstance) {
    MakeSkin("BTN_Plain", {{"imgButtonUp.bmp", Filled(230, 305, Qt::gray)}});
    MakeSkin("BTN_amy_Other", {{"imgButtonUp.bmp", Filled(230, 305, Qt::gray)}});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kButtonsPart);
    chooser.SelectRow(1);  // Plain, no author
    // The title stays the same and an author is added, so only the second part of the row may
    // change. The answers are used in the order title, author.
    std::vector<QString> answers = {u"Plain"_qs, u"bob"_qs};
    chooser.SetTextPrompt([&](const QString&, const QString& proposed) -> std::optional<QString> {
        // The prompt proposes the present value: the title Plain, or nothing for the missing
        // author.
        EXPECT_TRUE(proposed == u"Plain"_qs || proposed.isEmpty());
        QString next = answers.front();
        answers.erase(answers.begin());
        return next;
    });
    questions.answer = true;
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"ChangeName"_qs), Qt::LeftButton);
    EXPECT_EQ(Rows(chooser), (std::vector<QString>{u"Other|amy"_qs, u"Plain|bob"_qs}));
    chooser.SelectRow(0);
    // Delete goes through because questions.answer is still true; the row and the folder must both
    // disappear.
    QTest::keyClick(&chooser.List(), Qt::Key_Delete);
    EXPECT_EQ(Rows(chooser), std::vector<QString>{u"Plain|bob"_qs});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Library() + "BTN_amy_Other")));
}

TEST_F(SkinWindowTest, AChildNeitherRenamesNorDeletes) {
    MakeSkin("BTN_amy_Other", {{"imgButtonUp.bmp", Filled(230, 305, Qt::gray)}});
    OpenProgram(false);
    // Puts the child in custom mode, so that a refusal below comes from being a child and not from
    // the disabled list of the standard mode.
    window->State().WindowState().customSkinType = 1;
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kButtonsPart);
    chooser.SelectRow(0);
    EXPECT_FALSE(chooser.findChild<QPushButton*>(u"ChangeName"_qs)->isEnabled());
    EXPECT_EQ(chooser.Status().PanelText(2), QString());
    QTest::keyClick(&chooser.List(), Qt::Key_Delete);
    // Called directly because the button is disabled: the method itself has to refuse as well.
    chooser.RenameSelected();
    EXPECT_EQ(Rows(chooser), std::vector<QString>{u"Other|amy"_qs});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Library() + "BTN_amy_Other/imgButtonUp.bmp")));
}

TEST_F(SkinWindowTest, OldCombinationsAreOfferedUntilConverted) {
    MakeSkin("HOZ_amy_Old", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    OpenProgram();
    questions.answer = false;
    OpenChooser();
    // F6 pressed in the chooser closes it again.
    QTest::keyClick(Chooser(), Qt::Key_F6);
    // The chooser goes away only once the event loop has run, so this polls instead of checking
    // once.
    QTRY_VERIFY(Chooser() == nullptr);
    EXPECT_EQ(questions.asked.size(), 1u);
    // Answering no leaves the old folder as it was, which is why the next opening asks again.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Library() + "HOZ_amy_Old")));
    questions.answer = true;
    TfrmSkinCh& chooser = OpenChooser();
    EXPECT_EQ(questions.asked.size(), 2u);
    // Conversion keeps author and title and changes the prefix from HOZ to SET.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Library() + "SET_amy_Old")));
    EXPECT_EQ(Rows(chooser), std::vector<QString>{u"Old|amy"_qs});
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QTRY_VERIFY(Chooser() == nullptr);
    OpenChooser();
    // No HOZ folder is left after the conversion, so the third opening asks nothing and the count
    // stays at two.
    EXPECT_EQ(questions.asked.size(), 2u);
}

TEST_F(SkinWindowTest, ShowsThePreviewOrNoImage) {
    MakeSkin("PNL_A", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    MakeSkin("PNL_B", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    MakeSkin("PNL_C", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    ASSERT_TRUE(WriteJpeg(Filled(115, 169, Qt::white), Library() + "PNL_A/Preview.jpg", 100));
    // The file exists but cannot be decoded; PNL_C has none at all. Both must lead to the same
    // replacement picture.
    test::WriteTestFile(Library() + "PNL_B/Preview.jpg", "not a picture");
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kBackgroundPart);
    // QImage equality also compares size and format, so the expected picture is brought to the
    // preview's 115 by 169 in RGB32 first.
    const QImage noImage = ReadJpeg(m_paths->Get(PathKind::NoImageFile)).scaled(115, 169).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(noImage.isNull());
    chooser.SelectRow(0);
    EXPECT_EQ(chooser.Preview().Picture().pixel(50, 80), qRgb(255, 255, 255));
    chooser.SelectRow(1);
    EXPECT_EQ(chooser.Preview().Picture(), noImage);
    chooser.SelectRow(2);
    EXPECT_EQ(chooser.Preview().Picture(), noImage);
}

TEST_F(SkinWindowTest, KeysSortAndStoredSettings) {
    // The folders are empty, yet they are listed: the name alone makes a skin here.
    MakeSkin("DGN_b_Same", {});
    MakeSkin("DGN_a_Same", {});
    MakeSkin("DGN_Zed", {});
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kDigitsPart);
    QTest::keyClick(&chooser.List(), Qt::Key_Right);
    EXPECT_EQ(chooser.CurrentPart(), kMarksPart);
    QTest::keyClick(&chooser.List(), Qt::Key_Right);
    // Marks is the last tab, and a further Right stays there instead of wrapping round.
    EXPECT_EQ(chooser.CurrentPart(), kMarksPart);
    QTest::keyClick(&chooser.List(), Qt::Key_Left);
    EXPECT_EQ(chooser.CurrentPart(), kDigitsPart);
    // Equal titles are ordered by author, and the descending order below reverses that as well.
    EXPECT_EQ(Rows(chooser), (std::vector<QString>{u"Same|a"_qs, u"Same|b"_qs, u"Zed|"_qs}));
    QTest::mouseClick(chooser.findChild<QToolButton*>(u"SortDESC"_qs), Qt::LeftButton);
    EXPECT_EQ(Rows(chooser), (std::vector<QString>{u"Zed|"_qs, u"Same|b"_qs, u"Same|a"_qs}));
    EXPECT_TRUE(chooser.List().isColumnHidden(1));
    chooser.SetAuthorShown(true);
    EXPECT_FALSE(chooser.List().isColumnHidden(1));
    // In descending order row 1 is the Same skin by b, and column 1 holds the author.
    EXPECT_EQ(chooser.List().item(1, 1)->text(), u"b"_qs);
    QTest::keyClick(&chooser.List(), Qt::Key_Space);
    EXPECT_TRUE(window->KeyNavigation());
    chooser.move(200, 150);
    QTest::keyClick(&chooser, Qt::Key_Right, Qt::ControlModifier);
    // Ctrl with an arrow moves the window by 10 pixels, from 200 to 210; the same left edge is
    // looked for in the settings below.
    EXPECT_EQ(chooser.pos(), QPoint(210, 150));
    QTest::keyClick(&chooser.List(), Qt::Key_F6);
    // The settings are read only after the chooser is gone, since closing it is what this part of
    // the test is about.
    QTRY_VERIFY(Chooser() == nullptr);
    EXPECT_FALSE(state->Settings().Read(settings::kSortAsc));
    EXPECT_TRUE(state->Settings().Read(settings::kDisplayAuthor));
    EXPECT_EQ(state->Settings().Read(settings::kSkinChLeft), 210);
    EXPECT_EQ(state->Settings().Read(settings::kCustomSkinType), 1);
}

TEST_F(SkinWindowTest, ListsEverySkinOfALargeLibrary) {
    const QImage preview = Filled(115, 169, Qt::white);
    for (int i = 0; i < 200; ++i) {
        const std::string name = "PNL_author_Skin" + std::to_string(i);
        MakeSkin(name, {});
        ASSERT_TRUE(WriteJpeg(preview, Library() + name + "/Preview.jpg", 100));
    }
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kBackgroundPart);
    // Entries and table rows are counted separately, so a skin that was found but not shown would
    // be noticed.
    EXPECT_EQ(chooser.Entries().size(), 200u);
    EXPECT_EQ(chooser.List().rowCount(), 200);
}

// "nubra package.cab" while the calculator runs: the starting process installs the package
// and tells the running calculator, whose open chooser lists it at once and keeps the skin
// the user had chosen.
TEST_F(SkinWindowTest, APackageNamedToAnotherStartIsListedAtOnce) {
    MakeSkin("PNL_amy_Old", {{"imgBackPanel.bmp", Filled(272, 400, Qt::red)}});
    const QString runtime = m_dir.path() + u"/run"_qs;
    ASSERT_TRUE(QDir().mkpath(runtime));
    // A runtime directory under XDG rules must be accessible to its owner only.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto mainSession = std::make_unique<InstanceSession>(runtime.toStdString() + "/");
    ASSERT_TRUE(mainSession->Begin(*m_paths));
    // Set before OpenProgram, so the calculator starts with the session that the second process
    // will look for.
    session = mainSession.get();
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.ShowPart(kBackgroundPart);
    ASSERT_EQ(Rows(chooser), std::vector<QString>{u"Old|amy"_qs});

    const std::string package = m_dir.path().toStdString() + "/new.cab";
    // The entry uses a backslash, as cabinet paths do, and its content is plain text: the test is
    // about the file arriving unchanged, not about a picture.
    test::WriteCabinet(package, test::CabinetBytes({{"PNL_bob_New\\imgBackPanel.bmp", "bitmap"}}));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    // The second process gets the same data and runtime folders, so it installs into this test's
    // library and can find the session begun above.
    environment.insert(u"XDG_DATA_HOME"_qs, m_dir.path());
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime);
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QString::fromUtf8(NUBRA_PROGRAM), {QString::fromStdString(package)});
    ASSERT_TRUE(second.waitForStarted());
    // Polling runs this process's event loop, which the running calculator needs in order to
    // receive the message; a blocking wait would stop it from answering.
    QTRY_COMPARE_WITH_TIMEOUT(chooser.Entries().size(), std::size_t{2}, 15000);
    EXPECT_EQ(Rows(chooser), (std::vector<QString>{u"New|bob"_qs, u"Old|amy"_qs}));
    // Old was row 0 and New is sorted in front of it, so row 1 shows that the selection follows
    // the skin and not the row number.
    EXPECT_EQ(chooser.List().currentRow(), 1);
    EXPECT_EQ(test::ReadTestFile(Library() + "PNL_bob_New/imgBackPanel.bmp"), "bitmap");
    // The second start waits on its message; the calculator's answer did not depend on it.
    second.kill();
    second.waitForFinished();
    // The session is a local object while the fixture lives on, so the exit steps run and the
    // session ends before the fixture's pointer is cleared.
    state->RunExitSteps();
    mainSession->End();
    session = nullptr;
}

TEST_F(SkinWindowTest, DeletesTheOldVersionsSkinsOnlyWhenAsked) {
    const std::string old = m_paths->Get(PathKind::OldSkinFolder);
    // Two folders to be deleted, one of them with a subfolder, and two entries that must survive:
    // the T8 folder and a loose file.
    for (const char* file : {"Blue/imgBackPanel.bmp", "Red/sub/imgButtonUp.bmp", "T8/imgBackPanel.bmp", "note.txt"})
        test::WriteTestFile(old + file, "old");
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    QAction* deleteOld = chooser.findChild<QAction*>(u"DeleteOldSkin"_qs);
    ASSERT_NE(deleteOld, nullptr);
    questions.answer = false;
    deleteOld->trigger();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].substr(0, Library().size()), Library());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(old + "Blue/imgBackPanel.bmp")));
    // After a no, not even the closing message may appear.
    EXPECT_TRUE(questions.shown.empty());
    questions.answer = true;
    deleteOld->trigger();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(old + "Blue")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(old + "Red")));
    // Only particular folders are removed, never the old skin folder as a whole.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(old + "T8/imgBackPanel.bmp")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(old + "note.txt")));
    EXPECT_EQ(questions.shown, std::vector<std::string>{"旧スキンファイルを削除しました。"});
}

TEST_F(SkinWindowTest, OpensTheLibraryFolderAndTheSkinPage) {
    // Created before anything is triggered, so that no address reaches the real desktop.
    OpenedAddresses addresses;
    OpenProgram();
    TfrmSkinCh& chooser = OpenChooser();
    chooser.findChild<QAction*>(u"OpenFolder"_qs)->trigger();
    chooser.findChild<QAction*>(u"CustumSkinWeb"_qs)->trigger();
    ASSERT_EQ(addresses.opened.size(), 2u);
    EXPECT_EQ(addresses.opened[0], QUrl::fromLocalFile(QString::fromStdString(Library())));
    EXPECT_EQ(addresses.opened[1].scheme(), u"https"_qs);
    EXPECT_TRUE(addresses.opened[1].path().endsWith(u"/skin/"_qs));
}

}  // namespace
}  // namespace nubra::testing

#include "skin_window_test.moc"
