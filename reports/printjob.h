#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ProgramState;

namespace reports {

struct PrintFormula {
    QString name;
    QString value;
};

// Everything the print dialog hands to the renderer, worked out once from the print parameters
// of the program state.
struct PrintJob {
    int reportCode = 0;
    QString fileName;                  // empty for a code the program does not know
    QString reportPath;                // report folder + file name
    QStringList sortFields;
    QList<PrintFormula> formulas;
    std::optional<QString> caption;
    int copies = 1;
    QString selectionFormula;
    QString companyDatabase;
    QString reportDatabase;
    bool readsReportDatabase = false;  // the data file: report database or company database
};

// The job for the state's report code. The delivery note's formulas are read from the company
// database (customer, vehicle and job of the DDT key).
PrintJob makePrintJob(const ProgramState &state);

// Report folder + file name; a folder without a final separator gets one.
QString reportPathOf(const QString &folder, const QString &fileName);

} // namespace reports
