#pragma once

#include "db/connections.h"
#include "db/query.h"
#include "support/companyfixture.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Rental rows for the tests: a note with the columns the generation and the finders read, its
// stops, rates, day notes and invoices, and the movements read back as short texts.
namespace rentalrows {

inline const QString alfa = QStringLiteral("01040001");

struct Note {
    int id = 1;
    int year = 2019;
    int number = 1;
    QString series = {};
    QDate issued = QDate(2019, 3, 10);
    QDate handOver = QDate(2019, 3, 10);
    QDate end = {};                   // end of rental; invalid = open
    QString account = alfa;
    QVariant job = 7;
    QString vehicle = QStringLiteral("000003");
    double hours = 8;
    double amount = 100;
    bool noSaturday = false;
    bool noSunday = false;
};

inline void note(const CompanyFixture &f, const Note &n)
{
    const QString key = QString::number(n.year) + (n.series.isEmpty() ? QStringLiteral("0") : n.series)
        + QString::number(n.number).rightJustified(7, QLatin1Char('0'));
    f.exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, ALFADOC, rifdoc, datdoc, datapresa, "
                          "DATARICONSEGNA, CODCONTO, IDCOMMESSA, automezzo, OreAutomezzo, CostoAutomezzo, SABATO, "
                          "DOMENICA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {n.id, n.year, n.number, n.series.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(n.series),
            key, n.issued, n.handOver.isValid() ? QVariant(n.handOver) : QVariant(QMetaType(QMetaType::QDate)),
            n.end.isValid() ? QVariant(n.end) : QVariant(QMetaType(QMetaType::QDate)), n.account, n.job, n.vehicle,
            n.hours, n.amount, n.noSaturday, n.noSunday});
}

inline void stop(const CompanyFixture &f, int rental, const QDate &day, const QVariant &text)
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (?, ?, ?)"), {rental, day, text});
}

inline void rate(const CompanyFixture &f, int rental, const QDate &from, const QDate &to, double rate,
                 const QVariant &hours = QVariant(QMetaType(QMetaType::Double)))
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_TARIFFE (IDFREDDO, DADATA, ADATA, TARIFFA, ORE) VALUES (?, ?, ?, ?, ?)"),
           {rental, from, to, rate, hours});
}

inline void dayNote(const CompanyFixture &f, int rental, const QDate &day, const QString &text)
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_NOTE (IDFREDDO, DATA, NOTE) VALUES (?, ?, ?)"), {rental, day, text});
}

// A row of either movement table as the tests compare it: "dd/mm hours amount note", with the
// hours and amounts as plain numbers and "T" in front of a transport row.
inline QStringList movements(const QString &table, int rental, const QString &extra = QString())
{
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT datareg, OreLavorate, importoollire, Note, FlagNoleggioaFreddo "
                                                "FROM ") + table
                                     + QStringLiteral(" WHERE IdNoleggioafreddo = ?") + extra
                                     + QStringLiteral(" ORDER BY datareg, NUMREG"),
                                 {rental});
    QStringList rows;
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString().left(10), Qt::ISODate);
        rows << (query.value(4).toBool() ? QStringLiteral("T ") : QString()) + day.toString(QStringLiteral("dd/MM")) + u' '
                + QString::number(query.value(1).toDouble()) + u' ' + QString::number(query.value(2).toDouble())
                + u' ' + db::valueText(query.value(3));
        rows.last() = rows.last().trimmed();
    }
    return rows;
}

// The daily rows of FREDDO_MOVIMENTI.
inline QStringList dailyRows(int rental, const QString &table = QStringLiteral("FREDDO_MOVIMENTI"))
{
    return movements(table, rental, QStringLiteral(" AND NOT FlagNoleggioaFreddo"));
}

} // namespace rentalrows
