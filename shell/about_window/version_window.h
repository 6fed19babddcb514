// TfrmVer, the version window ("バージョン情報"): the program's name and version and the
// maker's contact lines on a white card, and 閉じる.
#pragma once

#include <QLabel>

#include "shell/ui/small_window.h"

namespace nubra {

class TfrmVer : public SmallWindow {
    Q_OBJECT

public:
    TfrmVer(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow);

    // "Nubra Ver" and the running version.
    QString ProductLine() const { return m_product->text(); }

private:
    QLabel* m_product;
};

}  // namespace nubra
