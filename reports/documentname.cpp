/*
 * Offers a file name made from the report's own name template evaluated on its first row. When
 * that is blank, it uses the caption (or the title when the caption is blank) plus the day.
 * Characters banned in file names are then replaced, and trailing dots are trimmed.
 */
#include "reports/documentname.h"

#include "reports/preparedreport.h"

#include <QRegularExpression>

namespace reports {
namespace {

QString withoutTrailingDots(QString text)
{
    // simplified() collapses runs of whitespace to single spaces before the trailing dots are
    // chopped.
    text = text.simplified();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

QString documentName(const PreparedReport &report, const QString &caption, const QDate &day)
{
    QString name;
    // The template is evaluated only when the report has rows, so an empty report always falls
    // back to the caption and day.
    if (report.documentName && report.rows.count() > 0)
        name = report.documentName->text(report.rows.row(0));
    if (name.simplified().isEmpty()) {
        const QString what = withoutTrailingDots(caption.trimmed().isEmpty() ? report.title : caption);
        name = what + QLatin1Char(' ') + day.toString(QStringLiteral("dd-MM-yyyy"));
    }
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|])"));
    name.replace(forbidden, QStringLiteral("-"));
    // Trailing dots are trimmed again, because the template's text may itself end in dots.
    return withoutTrailingDots(name);
}

} // namespace reports
