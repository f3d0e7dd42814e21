#include "app/style/fonts.hpp"

#include <QString>
#include <QStringList>

namespace kelvara::ui {

namespace {

const QString BODY_FAMILY = QStringLiteral("Segoe UI");
const QString CODE_FAMILY = QStringLiteral("Consolas");

}  // namespace

QFont font(Face face, int points, bool bold) {
    QFont result(face == Face::Code ? CODE_FAMILY : BODY_FAMILY);
    result.setPointSize(points);
    if (face == Face::Semibold) {
        result.setWeight(QFont::DemiBold);
    }
    if (bold) {
        result.setWeight(QFont::Bold);
    }
    return result;
}

void add_font_substitutions() {
    QFont::insertSubstitutions(BODY_FAMILY, {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                             QStringLiteral("Noto Color Emoji")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semibold"),
                               {QStringLiteral("Noto Sans"), QStringLiteral("Noto Color Emoji")});
    QFont::insertSubstitutions(CODE_FAMILY,
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                QStringLiteral("Noto Color Emoji")});
}

}  // namespace kelvara::ui
