#pragma once

#include "support/companyfixture.h"

#include <QDate>
#include <QString>

// Minimal rows of the company tables, with only the columns the listings read.
namespace rows {

inline void customer(const CompanyFixture &f, const QString &account, const QString &name)
{
    f.exec(QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES (?, ?, ?, ?)"),
           {account.left(4), account.mid(4), account, name});
}

inline void job(const CompanyFixture &f, int id, const QString &account, const QString &description,
                const QDate &entered = QDate(2018, 5, 1), int state = 0, double amount = 0)
{
    f.exec(QStringLiteral("INSERT INTO COMMESSE (IDCOMMESSA, codice, DESCRIZIONE, CODCONTO, Stato, DATAINS, Importo) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {id, QString::number(id).rightJustified(6, QLatin1Char('0')), description, account, state, entered, amount});
}

inline void workReport(const CompanyFixture &f, int id, const QDate &date, const QString &account, int job)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {id, date.year(), id, date, account, job});
}

inline void deliveryNote(const CompanyFixture &f, int id, int number, const QDate &date, const QString &account,
                         int job)
{
    f.exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, datdoc, CODCONTO, IDCOMMESSA) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {id, date.year(), number, date, account, job});
}

} // namespace rows
