#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// What a report code chooses: report file, sort fields, the named formulas in the order they
// are handed over, the print dialog's caption and the copies sent to the printer.
struct ReportCode {
    int code = 0;
    QString fileName;
    QString fileNameUpTo2020;          // when set, used for working years up to 2020
    QStringList sortFields;            // "+{TABLE.FIELD}"
    QStringList formulas;              // formula names
    std::optional<QString> caption;    // none: the dialog keeps its caption
    int copies = 1;
};

// Every report code of the program, in code order.
const QList<ReportCode> &reportCodes();

// The entry of a code; nullptr for a code the program does not know.
const ReportCode *findReportCode(int code);

// The report file of an entry for a working year ("yyyy").
QString reportFileName(const ReportCode &entry, const QString &workingYear);

// Where the report's rows are read by default: the scratch report database for codes up to
// 100, the company database above.
enum class DataFile { ReportDatabase, CompanyDatabase };
DataFile dataFileFor(int code);

} // namespace reports
