#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace reports {

// The hire company's own identity: one record of the company database, shared by every
// workstation. It heads the printed lists and fills the delivery note's sender block.
struct CompanyIdentity {
    QString ragsoc;
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString partitaIva;
    QString codiceFiscale;
    QString telefono;
    QString email;
    QByteArray logo; // image file data (PNG); empty: no logo

    bool isEmpty() const;
    bool operator==(const CompanyIdentity &) const = default;

    // The lines under the name, as printed: address, town, tax numbers, contacts; a line with
    // nothing to show is left out.
    QStringList addressLines() const;
};

// The record; an empty identity when there is none (or the file predates it).
CompanyIdentity readCompanyIdentity(const QSqlDatabase &base);

// Writes the one record, adding it the first time.
void saveCompanyIdentity(const QSqlDatabase &base, const CompanyIdentity &identity);

// The identity as the print formulas {@azienda_ragsoc}, {@azienda_indirizzo}, ...: name, value.
QList<QPair<QString, QString>> identityFormulas(const CompanyIdentity &identity);

} // namespace reports
