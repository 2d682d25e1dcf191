#pragma once

#include "support/companyfixture.h"
#include "support/companyrows.h"

#include <QDate>
#include <QString>

// The small company the movement reports are tried on (working month January 2019).
// Customers ALFA SCAVI (01040001) with jobs 1 PONTE, 3 SCUOLA, BETA EDILE (01040002) with job 4
// STRADA; vehicles 000001 AUTOGRU 50T, 000002 BETONIERA, 000003 ESCAVATORE; drivers 000001
// ROSSI MARIO, 000002 BIANCHI LUCA (also a slinger), 000003 VERDI GINO.
//
// Dry-hire rental 1 (DDT 12 A, ALFA SCAVI, job 1, ESCAVATORE) has daily movements NOLO-10 (10/01),
// NOLO-11 (11/01) and NOLO-FEB (20/02); BETA EDILE's rental movement NOLO-BETA (15/01) is driven
// by VERDI GINO.
//
// Work reports: 2019/5 of 14/01 (ALFA SCAVI, job 3, "Edile", not invoiced) with three filled crew
// slots, 1 AUTOGRU 50T + ROSSI MARIO, 2 BETONIERA + VERDI GINO, 3 slinger BIANCHI LUCA, and an
// empty fourth; 2019/6 of 16/01 (BETA EDILE, job 4, "Trasporto", invoice 77) with AUTOGRU 50T +
// BIANCHI LUCA as driver.
//
// Movements: MOV-RENTAL (10/01, rental 1), MOV-HAND (12/01, ROSSI MARIO and VERDI GINO as third
// driver, 250), MOV-EMPTY (13/01, no hours, no amount), MOV-NEGATIVE (14/01, amount -50),
// MOV-FEB (05/02).
namespace movementrows {

inline const QString alfa = rows::alfa;
inline const QString beta = rows::beta;

inline void masterData(const CompanyFixture &f)
{
    rows::twoCustomersWithJobs(f);
    rows::vehicle(f, "000001", "AUTOGRU 50T");
    rows::vehicle(f, "000002", "BETONIERA");
    rows::vehicle(f, "000003", "ESCAVATORE");
    for (const auto &[code, name] : {std::pair{"000001", "ROSSI MARIO"}, {"000002", "BIANCHI LUCA"}, {"000003", "VERDI GINO"}})
        f.exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)"), {code, name});
}

inline void rentalMovement(const CompanyFixture &f, const QDate &day, const QString &account, int job,
                           const QString &vehicle, const QString &driver, double hours, double amount,
                           const QString &note, int rental)
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, fOGLIOANNO, CodConto, Cliente, Cantiere, IDCommessa, "
                          "automezzo, autista, OreLavorate, OreTrasferta, importoollire, Note, "
                          "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES (?, 2019, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, FALSE, ?)"),
           {day, account, account.right(4), QString::number(job), job, vehicle, driver, hours, amount, note, rental});
}

inline void rentals(const CompanyFixture &f)
{
    f.exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, ALFADOC, rifdoc, datdoc, datapresa, CODCONTO, "
                          "IDCOMMESSA, automezzo) VALUES (1, 2019, 12, 'A', '2019A0000012', ?, ?, ?, 1, '000003'), "
                          "(2, 2019, 13, '', '201900000013', ?, ?, ?, 4, '000001')"),
           {QDate(2019, 1, 9), QDate(2019, 1, 9), alfa, QDate(2019, 1, 14), QDate(2019, 1, 14), beta});
    rentalMovement(f, QDate(2019, 1, 10), alfa, 1, "000003", "", 8, 400, "NOLO-10", 1);
    rentalMovement(f, QDate(2019, 1, 11), alfa, 1, "000003", "", 8, 400, "NOLO-11", 1);
    rentalMovement(f, QDate(2019, 2, 20), alfa, 1, "000003", "", 8, 400, "NOLO-FEB", 1);
    rentalMovement(f, QDate(2019, 1, 15), beta, 4, "000001", "000003", 6, 300, "NOLO-BETA", 2);
}

inline void workReports(const CompanyFixture &f)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA, TIPOLAVORO, "
                          "NUMFAT, NOTE, AUTOM1, AUTISTA1, ORELAV1, IMPLAV1, AUTOM2, AUTISTA2, ORELAV2, IMPLAV2, "
                          "IMBRAC3, OREIMB3, IMPIMB3, AUTOM4, AUTISTA4, IMBRAC4) "
                          "VALUES (1, 2019, 5, ?, ?, 3, 1, '', 'FOGLIO-5', '000001', '000001', 8, 500, '000002', "
                          "'000003', 6, 300, '000002', 4, 120, '', ' ', '')"),
           {QDate(2019, 1, 14), alfa});
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA, TIPOLAVORO, "
                          "NUMFAT, NOTE, AUTOM1, AUTISTA1, ORELAV1, IMPLAV1) "
                          "VALUES (2, 2019, 6, ?, ?, 4, 4, '77', 'FOGLIO-6', '000001', '000002', 5, 250)"),
           {QDate(2019, 1, 16), beta});
}

inline void movement(const CompanyFixture &f, const QDate &day, const QString &account, int job, const QString &vehicle,
                     const QStringList &drivers, double hours, double euro, double lire, const QString &note, int rental)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, codconto, IDCommessa, Cantiere, automezzo, autista, "
                          "Autista2, Autista3, Autista4, OreLavorate, OreTrasferta, ImportoOLEuro, importoollire, Note, "
                          "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, FALSE, ?)"),
           {day, account, job, QString::number(job), vehicle, drivers.value(0), drivers.value(1), drivers.value(2),
            drivers.value(3), hours, euro, lire, note, rental});
}

inline void movements(const CompanyFixture &f)
{
    movement(f, QDate(2019, 1, 10), alfa, 1, "000003", {}, 8, 0, 400, "MOV-RENTAL", 1);
    movement(f, QDate(2019, 1, 12), beta, 4, "000001", {"000001", "", "000003"}, 5, 250, 0, "MOV-HAND", 0);
    movement(f, QDate(2019, 1, 13), alfa, 3, "000002", {"000002"}, 0, 0, 0, "MOV-EMPTY", 0);
    movement(f, QDate(2019, 1, 14), alfa, 3, "000002", {"000002"}, 0, 0, -50, "MOV-NEGATIVE", 0);
    movement(f, QDate(2019, 2, 5), alfa, 3, "000002", {"000002"}, 4, 100, 0, "MOV-FEB", 0);
}

inline void all(const CompanyFixture &f)
{
    masterData(f);
    rentals(f);
    workReports(f);
    movements(f);
}

} // namespace movementrows
