/*
 * Inserts single test rows into the company tables through CompanyFixture::exec, deriving the key
 * and number columns from the few values a test gives. twoCustomersWithJobs combines customer and
 * job into one shared data set, and tests that use it rely on those exact ids, dates, states and
 * amounts.
 */
#pragma once

#include "support/companyfixture.h"

#include <QDate>
#include <QString>

// Minimal rows of the company tables, with only the columns the listings read.
namespace rows {

inline void customer(const CompanyFixture &f, const QString &account, const QString &name)
{
    // The account is split after four characters: "01040001" gives Mastro "0104" and Codice
    // "0001", with the whole account in RifConto.
    f.exec(QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES (?, ?, ?, ?)"),
           {account.left(4), account.mid(4), account, name});
}

inline void job(const CompanyFixture &f, int id, const QString &account, const QString &description,
                const QDate &entered = QDate(2018, 5, 1), int state = 0, double amount = 0)
{
    // The code is the id padded to six digits, so id 4 becomes "000004". The defaults are a date
    // of 2018-05-01, state 0 and amount 0.
    f.exec(QStringLiteral("INSERT INTO COMMESSE (IDCOMMESSA, codice, DESCRIZIONE, CODCONTO, Stato, DATAINS, Importo) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {id, QString::number(id).rightJustified(6, QLatin1Char('0')), description, account, state, entered, amount});
}

inline void workReport(const CompanyFixture &f, int id, const QDate &date, const QString &account, int job)
{
    // The year comes from the date, and the registration number repeats the id, so id 7 dated
    // 2019-03-02 gets ANNREG 2019 and NUMREG 7.
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {id, date.year(), id, date, account, job});
}

inline void deliveryNote(const CompanyFixture &f, int id, int number, const QDate &date, const QString &account,
                         int job)
{
    // Unlike workReport, the document number is given separately from the id, and only the year
    // comes from the date.
    f.exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, datdoc, CODCONTO, IDCOMMESSA) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {id, date.year(), number, date, account, job});
}

inline void vehicle(const CompanyFixture &f, const QString &code, const QString &description)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES (?, ?)"), {code, description});
}

inline void deadline(const CompanyFixture &f, const QString &vehicle, const QString &type, const QDate &date)
{
    f.exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA, datascadenza) VALUES (?, ?, ?)"),
           {vehicle, type, date});
}

// Two customers and their jobs, as the job screens' tests know them. ALFA SCAVI: 1 PONTE
// (05/11/2018, 15000), 2 ARGINE (20/01/2019, closed, 800.5), 3 SCUOLA (01/02/2019); BETA EDILE:
// 4 STRADA (10/02/2019).
inline const QString alfa = QStringLiteral("01040001");
// These customers must exist before jobs that point at them are added.
inline const QString beta = QStringLiteral("01040002");

inline void twoCustomersWithJobs(const CompanyFixture &f)
{
    customer(f, alfa, QStringLiteral("ALFA SCAVI"));
    customer(f, beta, QStringLiteral("BETA EDILE"));
    job(f, 1, alfa, QStringLiteral("PONTE"), QDate(2018, 11, 5), 0, 15000);
    job(f, 2, alfa, QStringLiteral("ARGINE"), QDate(2019, 1, 20), 99, 800.5);
    job(f, 3, alfa, QStringLiteral("SCUOLA"), QDate(2019, 2, 1), 0, 0);
    // Takes the job defaults, so state 0 and amount 0.
    job(f, 4, beta, QStringLiteral("STRADA"), QDate(2019, 2, 10));
}

} // namespace rows
