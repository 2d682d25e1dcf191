/*
 * Prints the list of one satellite screen. It turns the screen's grid columns into a JSON report
 * definition, writes that definition as a .rpt file in a temporary folder, and passes it to
 * reports::prepareReport with a selection formula on the rental's IDFREDDO. The folder lives only
 * until the function returns, so the report must be prepared before then.
 */
#include "rentals/satelliteprint.h"

#include "reports/reporterror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace rentals {

reports::PreparedReport satelliteReport(Satellite satellite, long rentalId, const QString &companyDatabase)
{
    const SatelliteDefinition &s = satelliteDefinition(satellite);
    QJsonArray columns;
    for (const SatelliteGridColumn &column : s.grid) {
        QJsonObject shown{{"campo", column.column}, {"titolo", column.header}};
        // Grid tags starting with "DAT" print as dates. Tags starting with "DEC" print with the
        // money mask, right-aligned. Other tags get no format.
        if (column.tag.startsWith(QLatin1String("DAT")))
            shown.insert(QStringLiteral("formato"), QStringLiteral("data"));
        else if (column.tag.startsWith(QLatin1String("DEC"))) {
            shown.insert(QStringLiteral("formato"), QStringLiteral("###,##0.00"));
            shown.insert(QStringLiteral("allineamento"), QStringLiteral("destra"));
        }
        columns.append(shown);
    }
    const QJsonObject layout{{"titolo", s.title},
                             {"database", "azienda"},
                             {"tabella", s.table},
                             {"ordine", QJsonArray{s.orderBy, QStringLiteral("ID")}},
                             {"intestazione", QJsonArray{QStringLiteral("DDT Id %1").arg(rentalId)}},
                             {"colonne", columns}};

    // The list is laid out like any report of the program: its definition is handed to the
    // renderer as a definition file of its own.
    QTemporaryDir folder;
    const QString fileName = s.name.toLower() + QStringLiteral(".rpt");
    QFile file(folder.filePath(fileName));
    // An invalid folder, a failed open, a failed write or a failed flush all end in a ReportError
    // carrying the file's error string.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(layout).toJson()) < 0 || !file.flush())
        throw reports::ReportError(QStringLiteral("Impossibile preparare la stampa: ") + file.errorString());
    file.close();

    reports::PrintJob job;
    job.fileName = fileName;
    job.reportPath = file.fileName();
    job.companyDatabase = companyDatabase;
    // For the rates screen and rental 42 this gives "{FREDDO_TARIFFE.IDFREDDO}=42".
    job.selectionFormula = QStringLiteral("{%1.IDFREDDO}=%2").arg(s.table).arg(rentalId);
    return reports::prepareReport(job);
}

} // namespace rentals
