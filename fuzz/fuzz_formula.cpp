// The report formula language: a selection formula (first line) with the formula fields it may
// call ("name=formula text", one a line), read, bound and tried on three rows.
#include "reports/formula.h"
#include "reports/reporterror.h"

#include <QVariant>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    reports::FormulaFields fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype equals = lines.at(i).indexOf(u'=');
        if (equals > 0)
            fields.define(lines.at(i).left(equals), lines.at(i).mid(equals + 1));
    }
    try {
        reports::Formula formula = reports::Formula::parse(lines.first(), fields);
        // Every field the formula names is the row's one cell.
        formula.bind([](const reports::FieldRef &) { return 0; });
        for (const QVariant &cell : {QVariant(QStringLiteral("2019-01-15")), QVariant(3.5), QVariant()})
            formula.test(&cell);
    } catch (const reports::ReportError &) {
    }
    return 0;
}
