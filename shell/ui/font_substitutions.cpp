#include "shell/ui/font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace nubra {

void InstallFontSubstitutions() {
    const QStringList gothic = {u"IPAGothic"_qs, u"IPAゴシック"_qs};
    const QStringList proportionalGothic = {u"IPAPGothic"_qs, u"IPA Pゴシック"_qs};
    const QStringList proportionalMincho = {u"IPAPMincho"_qs, u"IPA P明朝"_qs};
    QFont::insertSubstitutions(u"ＭＳ ゴシック"_qs, gothic);
    QFont::insertSubstitutions(u"MS Gothic"_qs, gothic);
    QFont::insertSubstitutions(u"MS UI Gothic"_qs, proportionalGothic);
    QFont::insertSubstitutions(u"ＭＳ Ｐゴシック"_qs, proportionalGothic);
    QFont::insertSubstitutions(u"ＭＳ Ｐ明朝"_qs, proportionalMincho);
}

}  // namespace nubra
