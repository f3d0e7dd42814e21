#include "app/style/fonts.hpp"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace kelvara::ui {

namespace {

const QString BODY_FAMILY = QStringLiteral("Segoe UI");
const QString CODE_FAMILY = QStringLiteral("Consolas");

// Whether a semibold request is shown in the bold cut of the installed body family, as where the
// family has only regular and bold (Noto Sans here). The toolkit picks the nearest weight, and
// sets up one font engine per weight asked for, even when two of them open the same file at the
// same size; such requests then ask for bold, which shows the same glyphs.
bool semibold_shows_bold() {
    static const bool result = [] {
        QStringList candidates{BODY_FAMILY};
        candidates += QFont::substitutes(BODY_FAMILY);
        for (const QString& family : candidates) {
            // A family that is not installed has no styles.
            const QStringList styles = QFontDatabase::styles(family);
            if (styles.isEmpty()) {
                continue;
            }
            // Nearest to semibold (600) is bold (700) when no upright cut lies in 500..699: 500 would
            // tie with bold and be taken or not by the order of the cuts.
            bool bold = false;
            for (const QString& style : styles) {
                if (QFontDatabase::italic(family, style)) {
                    continue;
                }
                const int weight = QFontDatabase::weight(family, style);
                if (weight >= QFont::Medium && weight < QFont::Bold) {
                    return false;
                }
                bold = bold || weight == QFont::Bold;
            }
            return bold;
        }
        return false;
    }();
    return result;
}

}  // namespace

QFont font(Face face, int points, bool bold) {
    QFont result(face == Face::Code ? CODE_FAMILY : BODY_FAMILY);
    result.setPointSize(points);
    if (face == Face::Semibold) {
        result.setWeight(semibold_shows_bold() ? QFont::Bold : QFont::DemiBold);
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
