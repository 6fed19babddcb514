#include "shell/ui/message_boxes.h"

#include <QMessageBox>

#include "platform/qt_text.h"

namespace nubra {
namespace {
const QString kCaption = u"Nubra"_qs;
}

bool MessageBoxes::AskYesNo(std::string_view text) {
    return QMessageBox::question(m_parent, kCaption, SjisToQString(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxes::ShowMessage(std::string_view text) {
    QMessageBox::information(m_parent, kCaption, SjisToQString(text));
}

}  // namespace nubra
