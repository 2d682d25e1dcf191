#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The documents of one day as the main window lists them: the work reports first, then the
// dry-hire delivery notes.
struct DayDocument {
    long id = 0;          // IDFOGLIO of a work report, numdoc of a delivery note
    QString kind;         // "Rapporto" or "Freddo"
    QString date;         // "dd/mm/yyyy", empty when not stored
    QString customer;
    QString job;
};

// Work reports are listed only when their job and customer both exist; by customer name and
// job description when byCustomer, else newest report first. Delivery notes follow by number,
// with their customer and job looked up (empty when missing).
QList<DayDocument> dayDocuments(const QDate &day, bool byCustomer);

// The "dd/mm/yyyy" day moved by a number of days; empty when the text is not a date.
QString shiftDay(const QString &day, int days);

// What a double-click on a listed row does, from its "Id" and "Tipo" cells.
enum class RowAction { Nothing, Refuse, OpenWorkReport };
RowAction rowAction(long id, const QString &kind);
