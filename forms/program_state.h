#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the start-up sequence fills for the whole run, and the values one screen hands to the
// screen it opens. One object for the run; screens receive it by reference.
struct ProgramState {
    // Fixed after start-up.
    QString workingDate;        // "dd/mm/yyyy"
    QString workingYear;        // "yyyy"
    QString operatorCode;       // 2 characters
    QString companyDatabase;    // path of the company file
    QString companyPassword;    // of the connect string; never shown or written out
    QString reportFolder;       // where report definition files are looked up
    QString reportDatabase;     // scratch database the reports read
    QString customerLedger;     // "0104": customers are the accounts of this ledger
    QStringList monthNames;     // index 0 = "Gennaio"

    // Hand-over values between screens.
    long documentId = 0;        // 0 = new document
    bool newRecord = false;
    bool openedFromOtherScreen = false;
    QString dayText;
    QString vehicleText;
    QString pickedDate;         // set by the calendar; empty = no day picked
    QString keyText;
    QString searchResult;
    QString searchResultName;
    bool searchActive = false;  // true while a search screen is open
    int tableKind = 0;
    QString customerAccount;
    QString openAtKey;          // a record screen opened for one row shows it first; it clears this

    // What the user chose on the search screens, kept for the run as screens made once and then
    // hidden keep it: the customer search's mode and options, the table search's "disabled too".
    struct SearchOptions {
        int customerSearchBy = 0;
        bool containing = false;
        bool withDisabled = false;
        bool withoutTaxCode = false;
        bool tableWithDisabled = false;
    } searchOptions;

    // Print parameters: what the print dialog renders. A screen that prints sets every one its
    // report uses, then opens "frmprint".
    int reportCode = 0;
    QString selectionFormula;   // cleared when the print dialog closes
    QString fromDateText;       // formula DADATA, "dd/mm/yyyy"
    QString toDateText;         // formula ADATA
    QString filterTexts[4];     // formulas FILTRO1..FILTRO4
    QString ddtKey;             // delivery note: account | job number | vehicle code

    // The customer and job the delivery note's "&Foglio" or the job screen's "Rapportini" leave
    // for the rental reports screen, applied the next time that screen opens; rentalId is the
    // note's, 0 from a job.
    struct SheetPreset {
        long rentalId = 0;
        QString account;
        QString job;
    } sheetPreset;

    // Record form flags.
    bool adding = false;
    bool validated = false;

    // Values of the last lookup by code.
    QString vehicleCode, vehicleDescription;
    QString driverCode, driverName, driverRole;
    QString deadlineCode, deadlineDescription;
};
