// The update window, the real one, opened through the calculator's menus, against a plain
// HTTP server the test starts on 127.0.0.1 (set as the update address explicitly): the
// check's three outcomes, downloads good and bad, the signature check before the updater
// starts, Escape during a download, and a slow server that leaves the window responsive.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <chrono>
#include <filesystem>

#include "platform/qt_text.h"
#include "shell/windows/window_kinds.h"
#include "tests/support/temp_folder.h"
#include "tests/window/update_window_fixture.h"

namespace nubra::testing {
namespace {

// Walks the update window through its steps against a local server whose replies are set before
// the button is pressed. The same button checks at step 1, downloads at step 2 and verifies and
// starts the updater at step 3; a failed download stays at step 2 and can be repeated. RunStep
// waits for the step to finish, while tests click the button directly to look at a running
// transfer or at the start of the updater. The automatic check needs no open window and is
// followed through the server's request count.
TEST_F(UpdateWindowTest, TheCheckSaysNewerSameOrFailed) {
    OpenProgram();
    TfrmUpdate& update = OpenUpdate();
    EXPECT_EQ(update.Message(), u"インターネットに接続して更新をチェックします。\n[確認] ボタンを押してください。"_qs);
    // The last case needs versions compared part by part as numbers: as text, 3.100.0 would sort
    // below 3.89.02.
    struct Case {
        HttpReply reply;
        QString message;
    } cases[] = {
        {{Record("3.89.02", "u", "f", 1)}, u"現在最新バージョンをお使いです。"_qs},
        {{"[Ver]9.9[Url]u[Fil]f[Siz]1[Last]"}, u"現在最新バージョンをお使いです。"_qs},  // no record tags
        {{"123456789"}, u"接続に失敗しました。"_qs},
        {{.body = "x", .status = 404}, u"接続に失敗しました。"_qs},
        {{Record("3.100.0", "u", "f", 1)}, u"最新バージョン 3.100.0 が見つかりました。\n[ダウンロード] ボタンを押してください。"_qs},
    };
    // The newer version has to come last, because finding it moves the window to step 2, where the
    // button downloads instead of checking.
    for (const Case& c : cases) {
        server.Set("/nubra/AppVer.php", c.reply);
        RunStep(update);
        EXPECT_EQ(update.Message(), c.message) << c.reply.body;
    }
    EXPECT_EQ(update.Step(), 2);
}

TEST_F(UpdateWindowTest, AGoodSignedDownloadBecomesTheUpdaterAndStartsOnlyAfterItsSignatureVerifies) {
    OpenProgram();
    const std::string content(5000, 'u');
    Offer("Nubra-3.90.bin", content);
    TfrmUpdate& update = OpenUpdate();
    RunStep(update);
    // The first run is the check and this second one the download.
    RunStep(update);
    EXPECT_EQ(update.Message(), u"ダウンロードに成功しました。\n[アップデート] ボタンを押してください。"_qs);
    EXPECT_EQ(update.Cell(2), u"正常終了"_qs);
    EXPECT_EQ(update.Cell(3), u"OFF"_qs);
    EXPECT_EQ(update.Cell(0), SjisToQString(server.Url("/")));
    // 5000 bytes read as 5.0 KB, so a kilobyte is 1000 bytes here; 1024 would give 4.9.
    EXPECT_TRUE(update.Cell(1).contains(u"5.0 |    5.0 KB  Step:1/1"_qs)) << update.Cell(1).toStdString();
    const std::string updater = m_paths->Get(PathKind::UpdaterFile);
    EXPECT_TRUE(std::filesystem::exists(updater));
    // The finished download lives on under the updater's name, so nothing remains under its own.
    EXPECT_FALSE(std::filesystem::exists(DataFile("Nubra-3.90.bin")));
    QTest::mouseClick(update.findChild<QPushButton*>(u"Runs"_qs), Qt::LeftButton);
    // Read right after the click without waiting, so the verification and the launch must happen
    // within the click.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], updater);
}

TEST_F(UpdateWindowTest, AMissingOrBadSignatureLeavesNoFile) {
    OpenProgram();
    const std::string content(3000, 'u');
    // The last argument leaves out the .sig file, so the server has the download but no signature
    // for it.
    Offer("Nubra.bin", content, false);
    TfrmUpdate& update = OpenUpdate();
    RunStep(update);
    RunStep(update);
    EXPECT_EQ(update.Message(), u"ダウンロードに失敗しました。\n署名がありません。"_qs);
    EXPECT_FALSE(std::filesystem::exists(DataFile("Nubra.bin")));
    // Still at step 2, which is why the next RunStep downloads again without a new check.
    EXPECT_EQ(update.Step(), 2);

    // A signature by someone else: downloaded, but refused before it is started.
    Signer stranger;
    // The same content signed with another key gives a signature that exists but does not match
    // the key in the settings.
    server.Set("/dl/Nubra.bin.sig", {stranger.Sign(content)});
    RunStep(update);
    // The download step only needs a signature to be present; whether it matches is decided at the
    // start.
    ASSERT_EQ(update.Step(), 3);
    QTest::mouseClick(update.findChild<QPushButton*>(u"Runs"_qs), Qt::LeftButton);
    EXPECT_EQ(update.Message(), u"ダウンロードに失敗しました。\n署名を確認できません。"_qs);
    EXPECT_TRUE(launched.empty());
    // The refused updater is removed as well as not launched.
    EXPECT_FALSE(std::filesystem::exists(m_paths->Get(PathKind::UpdaterFile)));
}

TEST_F(UpdateWindowTest, BadDownloadsAndNamesFailWithTheirStateText) {
    OpenProgram();
    const std::string content(2048, 'u');
    struct Case {
        std::string file;
        HttpReply reply;
        QString state;
    } cases[] = {
        {"cut.bin", {.body = content, .cutAfter = 1024}, u"ダウンロードに失敗"_qs},
        {"length.bin", {.body = content, .claimedLength = 4096}, u"ダウンロードに失敗"_qs},
        {"gone.bin", {.body = content, .status = 404}, u"ファイル取得失敗"_qs},
        {"..", {content}, u"ダウンロードに失敗"_qs},
        {"..\\x.bin", {content}, u"ダウンロードに失敗"_qs},
        {"a/b.bin", {content}, u"ダウンロードに失敗"_qs},
        {std::string(30, 'n'), {content}, u"ファイル取得失敗"_qs},  // cut to 29 by the record: not found
    };
    for (const Case& c : cases) {
        server.Set("/nubra/AppVer.php", {Record("3.90.00", server.Url("/dl/"), c.file, content.size())});
        server.Set("/dl/" + c.file, c.reply);
        // Each file gets a valid signature, so a failure here comes from the transfer or the name.
        server.Set("/dl/" + c.file + ".sig", {signer.Sign(content)});
        TfrmUpdate& update = OpenUpdate();
        RunStep(update);
        ASSERT_EQ(update.Step(), 2) << c.file;
        const int before = server.Requests();
        RunStep(update);
        EXPECT_EQ(update.Message(), u"ダウンロードに失敗しました。"_qs) << c.file;
        EXPECT_EQ(update.Cell(2), c.state) << c.file;
        // Names with a separator and ".." are judged by the request count instead, since
        // DataFile("..") would name a folder that does exist.
        const bool plain = c.file.find_first_of("/\\") == std::string::npos && c.file != "..";
        if (!plain) {
            EXPECT_EQ(server.Requests(), before) << c.file;  // not even asked for
        } else {
            EXPECT_FALSE(std::filesystem::exists(DataFile(c.file))) << c.file;
            EXPECT_FALSE(std::filesystem::exists(DataFile(c.file + ".sig"))) << c.file;
        }
        EXPECT_EQ(update.Step(), 2);
        update.close();
        // Lets the close finish, so that OpenUpdate in the next round toggles a new window open.
        QTest::qWait(0);
    }
    EXPECT_FALSE(std::filesystem::exists(m_paths->Get(PathKind::UpdaterFile)));
}

TEST_F(UpdateWindowTest, EscapeStopsASlowDownloadAndTheWindowStaysResponsive) {
    OpenProgram();
    const std::string content(4096, 'u');
    server.Set("/nubra/AppVer.php", {Record("3.90.00", server.Url("/dl/"), "slow.bin", content.size())});
    // The body comes after 20 seconds, far beyond the 5 seconds waited below, so the step can only
    // end in time through Escape.
    server.Set("/dl/slow.bin", {.body = content, .bodyDelayMs = 20000});
    TfrmUpdate& update = OpenUpdate();
    RunStep(update);
    // A plain click, because RunStep would wait for the end of the download.
    QTest::mouseClick(update.findChild<QPushButton*>(u"Runs"_qs), Qt::LeftButton);
    ASSERT_TRUE(update.Busy());
    EXPECT_EQ(update.Cell(2), u"接続中..."_qs);
    // The user-interface thread answers while the worker waits: timers fire on time.
    QElapsedTimer clock;
    clock.start();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTest::qWait(500);
    // A 10 ms timer can fire about 50 times in 500 ms; asking for half of that leaves room for a
    // busy machine.
    EXPECT_GE(ticks, 25) << "the window did not get its events for " << clock.elapsed() << " ms";
    // The spy is in place before Escape is sent, so the signal cannot pass unseen.
    QSignalSpy finished(&update, &TfrmUpdate::stepFinished);
    QTest::keyClick(&update, Qt::Key_Escape);
    ASSERT_NE(window->findChild<TfrmUpdate*>(), nullptr);  // Escape during a download only stops it
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(update.Cell(2), u"接続の中断"_qs);
    EXPECT_EQ(update.Step(), 2);
    EXPECT_FALSE(std::filesystem::exists(DataFile("slow.bin")));
}

TEST_F(UpdateWindowTest, TheOptionIsStoredAndTheAutomaticCheckAsksOnlyForANewerVersion) {
    OpenProgram();
    TfrmUpdate& update = OpenUpdate();
    update.findChild<QCheckBox*>(u"AutoCheck"_qs)->click();
    // A second settings object on the same path shows that the option reached the file and not
    // just the program's memory.
    EXPECT_TRUE(SettingsFile(state->Settings().Path()).Read(settings::kAutoUpdate));
    update.close();
    QTest::qWait(0);

    server.Set("/nubra/AppVer.php", {Record("3.89.02", "u", "f", 1)});
    const int before = server.Requests();
    StartAutomaticUpdateCheck(*menus, *window);
    // Both conditions are needed: the flag is also down before the transfer begins, and the
    // request arrives before it ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests() > before && !SharedTransferState().running; }, 5000));
    QTest::qWait(50);  // the queued result
    EXPECT_TRUE(questions.asked.empty());
    server.Set("/nubra/AppVer.php", {Record("3.90", "u", "f", 1)});
    // Set before the check starts, since the question takes its answer as soon as it is asked.
    questions.answer = true;
    StartAutomaticUpdateCheck(*menus, *window);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !questions.asked.empty(); }, 5000));
    EXPECT_EQ(SjisToQString(questions.asked[0]), u"現在お使いのNubraより、最新版が見つかりました。アップデートしますか？"_qs);
    // The yes to the question opens the update window, which was closed above.
    EXPECT_NE(window->findChild<TfrmUpdate*>(), nullptr);
}

TEST_F(UpdateWindowTest, TheAutomaticCheckAtStartWaitsUntilTheCalculatorIsOnScreen) {
    OpenProgram();
    state->Settings().Write(settings::kAutoUpdate, true);
    server.Set("/nubra/AppVer.php", {Record("3.89.02", "u", "f", 1)});
    window->hide();
    const int before = server.Requests();
    StartAutomaticUpdateCheckAfterFirstPaint(*menus, *window);
    QTest::qWait(300);
    // While the calculator is hidden, no request may go out, although the option is on.
    EXPECT_EQ(server.Requests(), before);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests() > before && !SharedTransferState().running; }, 5000));
    // Already on screen: the check starts at once, and a window exposed again starts none.
    StartAutomaticUpdateCheckAfterFirstPaint(*menus, *window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests() > before + 1 && !SharedTransferState().running; }, 5000));
    window->hide();
    window->show();
    QTest::qWait(300);
    // Exactly two requests: one from the first show and one from the direct call. A third would
    // mean that showing the window again repeats the check.
    EXPECT_EQ(server.Requests(), before + 2);
}

}  // namespace
}  // namespace nubra::testing
