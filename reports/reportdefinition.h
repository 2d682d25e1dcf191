#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// A report's layout and where its rows come from. The readable form (JSON) is described in
// reports/README.md; built-in definitions ship in that form too.

enum class Align { Left, Center, Right };

// A column of a list: a data field or a formula field ("@name"), or a text template.
struct ColumnLayout {
    QString field;
    QString text;
    QString caption;
    double width = 1;        // share of the printable width
    Align align = Align::Left;
    QString format;          // see README: "data", "sino", "elenco:a|b", a number mask
    bool total = false;
};

struct GroupLayout {
    QString field;           // the rows are grouped by this data field
    QString caption;         // text template shown above each group
    bool totals = true;      // a line with the totals below each group
    bool newPage = false;
};

// A block of a card (one record per page).
struct SectionLayout {
    enum class Kind { Fields, Table, Text, Signatures, Row, Column, Company };
    struct Field {
        QString label;
        QString value;       // text template
        int span = 1;
    };
    Kind kind = Kind::Fields;
    QString title;
    int columns = 2;                  // Fields: cells per line
    QList<Field> fields;              // Fields
    QStringList headers;              // Table
    QList<double> widths;             // Table: shares
    QList<QStringList> rows;          // Table: cell templates
    QStringList lines;                // Text: templates; Signatures: captions
    QList<SectionLayout> children;      // Row (side by side), Column (one below the other)
};

struct ReportDefinition {
    enum class Kind { List, Card };
    Kind kind = Kind::List;
    QString title;
    bool landscape = false;
    std::optional<bool> readsReportDatabase; // none: the data file of the print
    QString table;                    // the rows: a table or view...
    QString select;                   // ...or a select
    QStringList tableNames;           // names formulas may give the rows' table
    QStringList order;                // fields the rows are sorted by, after the print's sort fields
    QHash<QString, QString> formulas; // formula fields {@name}: name -> formula text
    QStringList headerLines;          // text templates under the title
    QList<GroupLayout> groups;
    bool details = true;              // false: group lines and totals only
    QList<ColumnLayout> columns;
    bool grandTotal = false;
    QList<SectionLayout> sections;      // Card
    bool companyHeading = true;       // the company's identity heads every page
    QStringList copies;               // each copy printed in turn, labelled ("Copia mittente", ...)
    QString documentName;             // text template naming the saved file ("DDT {anndoc} ...")
};

// Reads the JSON form; throws ReportError naming the place of the fault.
ReportDefinition parseDefinition(const QByteArray &json);

// The definition of a report file name: a readable definition file at the report path
// replaces the built-in one. Throws ReportError when there is neither, or the file is not a
// valid definition.
ReportDefinition loadDefinition(const QString &reportPath, const QString &fileName);

} // namespace reports
