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

// The period a list's heading names, from the texts of DADATA and ADATA: "dal 01/03/2019 al
// 31/03/2019", "dal 01/03/2019", "fino al 31/03/2019", or "tutte le date" when neither end
// bounds it (empty, or the 01/01/1900 and 31/12/2999 that stand for no bound). It reaches every
// report as the formula field {@PERIODO}.
QString periodText(const QString &from, const QString &to);

// Report folder + file name; a folder without a final separator gets one.
QString reportPathOf(const QString &folder, const QString &fileName);

} // namespace reports
