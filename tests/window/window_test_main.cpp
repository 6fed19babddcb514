// GoogleTest with a QApplication on the offscreen platform and private runtime folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/ui/font_substitutions.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + u"/data"_qs).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + u"/run"_qs).toUtf8());
    QDir().mkpath(home.path() + u"/run"_qs);
    QFile::setPermissions(home.path() + u"/run"_qs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    nubra::InstallFontSubstitutions();  // the faces the program itself uses
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
