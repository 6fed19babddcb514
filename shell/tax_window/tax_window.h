// TfrmZeiritu, the tax-rate window ("税率設定"): both rates as percentages, a message area and
// 更新 / 閉じる. It lays out and wires the controls; the conversion, the checks and what is
// stored come from dialogs/tax_rates.h.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "shell/ui/small_window.h"

namespace nubra {

class PictureView;
class TMsgImg;

class TfrmZeiritu : public SmallWindow {
    Q_OBJECT

public:
    TfrmZeiritu(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow);
    ~TfrmZeiritu() override;

    // 更新: checks both fields and stores what changed.
    void Apply();
    // The message area's lines, for the window's tests.
    QString Message() const;

protected:
    bool OwnKey(QObject* target, QKeyEvent& event) override;

private:
    QLineEdit* MakeField(const QString& name, int top);

    PictureView* m_messageView;
    std::unique_ptr<TMsgImg> m_message;
    QLineEdit* m_zeiritu;
    QLineEdit* m_zeiritu2;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace nubra
