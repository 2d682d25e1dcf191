/*
 * Turns a report layout written as JSON into a ReportDefinition: a list with groups and columns,
 * or a card made of sections. `loadDefinition` looks for the file in the report folder regardless
 * of letter case. If no file is found there, or the file found is in the old binary format, it
 * uses the built-in layout of that name. It then hands the bytes to `parseDefinition`. Each JSON
 * object is read through a Reader, which refuses unknown keys and wrong types by throwing
 * ReportError with a dotted path such as "sezioni[2].campi[1].colonne". `readSection` recurses for
 * nested row and column sections.
 */
#include "reports/reportdefinition.h"

#include "reports/reporterror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace reports {
namespace {

// The built-in layouts by report file name (letter case aside). Both delivery-note files share
// one layout.
QString builtInResource(const QString &fileName)
{
    // Keys are lower case because the lookup lowers the requested name, so "SKANAAU.rpt" and
    // "zeb-scadREV.rpt" still find their layouts.
    static const QHash<QString, QString> resources = {
        {"zeb-schedaint.rpt", "zeb-schedaint"},   {"skanaau.rpt", "skanaau"},
        {"zeb-ddt19.rpt", "zeb-ddt"},             {"zeb-ddt21.rpt", "zeb-ddt"},
        {"zeb-scadpolizze.rpt", "zeb-scadpolizze"}, {"zeb-scadbollo.rpt", "zeb-scadbollo"},
        {"zeb-scadrev.rpt", "zeb-scadrev"},       {"zeb-scadenpi.rpt", "zeb-scadenpi"},
        {"zeb-scadaltri.rpt", "zeb-scadaltri"},   {"zeb-noleggi7.rpt", "zeb-noleggi7"},
        {"noleggi8.rpt", "noleggi8"},             {"noleggi9.rpt", "noleggi9"},
        {"zeb-movimenti.rpt", "zeb-movimenti"},   {"zeb-noleggi7fr.rpt", "zeb-noleggi7fr"},
        {"zeb-noleggi7freddo.rpt", "zeb-noleggi7freddo"}, {"zeb-noleggi7b.rpt", "zeb-noleggi7b"},
        {"zeb-riepddtfreddo.rpt", "zeb-riepddtfreddo"}, {"zeb-plannaut.rpt", "zeb-plannaut"},
    };
    // An unknown name gives an empty value and so an empty path, which the caller treats as "no
    // built-in layout".
    const QString name = resources.value(fileName.toLower());
    return name.isEmpty() ? QString() : QStringLiteral(":/reports/definitions/") + name + QStringLiteral(".json");
}

// Boxed fields side by side on one line of a card, at most: more would leave no room to read.
constexpr int maxCellsPerLine = 12;

// A width is a share of the line; shares beyond this would add up past what a number holds.
constexpr int maxShare = 1000000;

// Only a JSON number counts as a share, so the text "2" fails, and so do 0 and anything above
// maxShare.
bool isShare(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() > 0 && value.toDouble() <= maxShare;
}

// Reads one JSON object, refusing keys it does not know so that a misspelt key is reported
// instead of silently ignored.
class Reader {
public:
    // Checking keys here makes every Reader fail as soon as it is built. That is why readSection
    // can build a second, narrower Reader for a section kind just to refuse the keys of other
    // kinds.
    Reader(const QJsonObject &object, const QString &where, const QStringList &keys) : m_object(object), m_where(where)
    {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!keys.contains(it.key()))
                fail(QStringLiteral("chiave sconosciuta \"%1\"").arg(it.key()));
        }
    }

    // The place is the reader's path joined to the key. For example, where "colonne[2]" and key
    // "totale" give "colonne[2].totale: why". With neither of them set, only the reason is thrown.
    [[noreturn]] void fail(const QString &why, const QString &key = QString()) const
    {
        QString place = m_where;
        if (!key.isEmpty())
            place += (place.isEmpty() ? QString() : QStringLiteral(".")) + key;
        throw ReportError(place.isEmpty() ? why : place + QStringLiteral(": ") + why);
    }

    QString where(const QString &key) const { return m_where.isEmpty() ? key : m_where + QLatin1Char('.') + key; }
    bool has(const QString &key) const { return m_object.contains(key); }

    // A missing key gives the fallback, but a JSON null is present and not a string, so it fails
    // instead.
    QString text(const QString &key, const QString &fallback = QString()) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            fail(QStringLiteral("atteso un testo"), key);
        return v.toString();
    }

    bool flag(const QString &key, bool fallback) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(QStringLiteral("atteso true o false"), key);
        return v.toBool();
    }

    // The fallback is returned without the range check, so callers must pass a valid share
    // themselves.
    double number(const QString &key, double fallback) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        if (!isShare(v))
            fail(QStringLiteral("atteso un numero maggiore di zero (fino a %1)").arg(maxShare), key);
        return v.toDouble();
    }

    // A count such as cells per line: a whole number from 1 to the most a page holds.
    int count(const QString &key, int fallback, int most) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        // The value is read before the type test, but a non-number still fails because `isDouble`
        // is checked first in the condition. For example, with `most` at 12, 2.5 fails the
        // whole-number test, 13 fails the range and 12 passes.
        const double value = v.toDouble();
        if (!v.isDouble() || value < 1 || value > most || value != std::floor(value))
            fail(QStringLiteral("atteso un numero intero da 1 a %1").arg(most), key);
        return int(value);
    }

    // The fallback is also checked against the allowed values, so a fallback outside the list
    // would fail even when the key is absent.
    QString choice(const QString &key, const QStringList &allowed, const QString &fallback) const
    {
        const QString value = text(key, fallback);
        if (!allowed.contains(value))
            fail(QStringLiteral("valore \"%1\" non previsto (%2)").arg(value, allowed.join(QStringLiteral(", "))), key);
        return value;
    }

    // An absent list reads as empty, so every list key of a definition is optional unless a later
    // check demands entries.
    QJsonArray array(const QString &key) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(QStringLiteral("atteso un elenco [...]"), key);
        return v.toArray();
    }

    QStringList texts(const QString &key) const
    {
        QStringList list;
        const QJsonArray items = array(key);
        for (int i = 0; i < items.size(); ++i) {
            if (!items.at(i).isString())
                fail(QStringLiteral("atteso un elenco di testi"), key);
            list << items.at(i).toString();
        }
        return list;
    }

    // The objects of an array, each with its place for messages.
    QList<QPair<QJsonObject, QString>> objects(const QString &key) const
    {
        QList<QPair<QJsonObject, QString>> list;
        const QJsonArray items = array(key);
        for (int i = 0; i < items.size(); ++i) {
            const QString place = where(key) + QStringLiteral("[%1]").arg(i + 1);
            if (!items.at(i).isObject())
                throw ReportError(place + QStringLiteral(": atteso un oggetto {...}"));
            list.append({items.at(i).toObject(), place});
        }
        return list;
    }

    QJsonObject object() const { return m_object; }

private:
    QJsonObject m_object;
    QString m_where;
};

// A column shows either a data field or fixed text. Its width defaults to one share of the line
// and its alignment to left.
ColumnLayout readColumn(const QJsonObject &object, const QString &where)
{
    const Reader r(object, where, {"campo", "testo", "titolo", "larghezza", "allineamento", "formato", "totale"});
    ColumnLayout column;
    column.field = r.text(QStringLiteral("campo"));
    column.text = r.text(QStringLiteral("testo"));
    // Both empty and both set are refused; an empty string counts the same as a missing key.
    if (column.field.isEmpty() == column.text.isEmpty())
        r.fail(QStringLiteral("indicare \"campo\" oppure \"testo\" (uno solo dei due)"));
    column.caption = r.text(QStringLiteral("titolo"));
    column.width = r.number(QStringLiteral("larghezza"), 1);
    const QString align = r.choice(QStringLiteral("allineamento"), {"sinistra", "centro", "destra"}, QStringLiteral("sinistra"));
    column.align = align == QLatin1String("destra") ? Align::Right : align == QLatin1String("centro") ? Align::Center : Align::Left;
    column.format = r.text(QStringLiteral("formato"));
    column.total = r.flag(QStringLiteral("totale"), false);
    // Only a field column can be totalled; fixed text has nothing to add up.
    if (column.total && column.field.isEmpty())
        r.fail(QStringLiteral("si totalizza solo una colonna con \"campo\""), QStringLiteral("totale"));
    return column;
}

// A group breaks on a data field, so names starting with "@" are refused. The caption defaults to
// the field in braces, for example "CLIENTE" gives "{CLIENTE}". Totals are on and a new page is
// off unless stated.
GroupLayout readGroup(const QJsonObject &object, const QString &where)
{
    const Reader r(object, where, {"campo", "titolo", "totali", "nuovaPagina"});
    GroupLayout group;
    group.field = r.text(QStringLiteral("campo"));
    if (group.field.isEmpty() || group.field.startsWith(QLatin1Char('@')))
        r.fail(QStringLiteral("atteso il nome di un campo dei dati"), QStringLiteral("campo"));
    group.caption = r.text(QStringLiteral("titolo"), QStringLiteral("{") + group.field + QStringLiteral("}"));
    group.totals = r.flag(QStringLiteral("totali"), true);
    group.newPage = r.flag(QStringLiteral("nuovaPagina"), false);
    return group;
}

SectionLayout readSection(const QJsonObject &object, const QString &where)
{
    // This reader accepts the keys of every kind and is used only to read "tipo" and "titolo". The
    // Reader built for the chosen kind then refuses keys of other kinds, for example "caselle" in
    // a "campi" section.
    const Reader kindReader(object, where, {"tipo", "titolo", "colonne", "campi", "intestazioni", "larghezze", "righe",
                                            "voci", "valori", "caselle", "sezioni"});
    const QString kind = kindReader.choice(QStringLiteral("tipo"),
                                           {"campi", "tabella", "testo", "firme", "riga", "colonna", "azienda"},
                                           QStringLiteral("campi"));
    SectionLayout section;
    section.title = kindReader.text(QStringLiteral("titolo"));
    if (kind == QLatin1String("campi")) {
        const Reader r(object, where, {"tipo", "titolo", "colonne", "campi"});
        section.kind = SectionLayout::Kind::Fields;
        // The number of cells per line defaults to 2 and may be from 1 to 12.
        section.columns = r.count(QStringLiteral("colonne"), 2, maxCellsPerLine);
        for (const auto &[item, place] : r.objects(QStringLiteral("campi"))) {
            const Reader f(item, place, {"etichetta", "valore", "colonne"});
            // A field's span is capped at the section's columns, so a field asking for 4 in a
            // 2-column section takes 2.
            section.fields.append({f.text(QStringLiteral("etichetta")), f.text(QStringLiteral("valore")),
                                   std::min(section.columns, f.count(QStringLiteral("colonne"), 1, maxCellsPerLine))});
        }
    } else if (kind == QLatin1String("tabella")) {
        const Reader r(object, where, {"tipo", "titolo", "intestazioni", "larghezze", "righe", "voci", "valori"});
        section.kind = SectionLayout::Kind::Table;
        section.headers = r.texts(QStringLiteral("intestazioni"));
        for (const QJsonValue &w : r.array(QStringLiteral("larghezze"))) {
            if (!isShare(w))
                r.fail(QStringLiteral("atteso un elenco di numeri maggiori di zero (fino a %1)").arg(maxShare),
                       QStringLiteral("larghezze"));
            section.widths << w.toDouble();
        }
        const QJsonArray rows = r.array(QStringLiteral("righe"));
        for (int i = 0; i < rows.size(); ++i) {
            QStringList cells;
            // Each cell of a row must be text; one wrong cell fails the whole "righe" key.
            for (const QJsonValue &cell : rows.at(i).toArray()) {
                if (!cell.isString())
                    r.fail(QStringLiteral("ogni riga è un elenco di testi"), QStringLiteral("righe"));
                cells << cell.toString();
            }
            section.rows << cells;
        }
        // A numbered checklist: one row per item, "#" in a value standing for the item's number.
        const QStringList items = r.texts(QStringLiteral("voci"));
        const QStringList values = r.texts(QStringLiteral("valori"));
        // Each item gets its own row: the item itself and then every value with "#" replaced by
        // the item's number. For example, voci ["Freni","Luci"] with valori ["#.ok"] give
        // ["Freni","1.ok"] and ["Luci","2.ok"].
        for (int i = 0; i < items.size(); ++i) {
            QStringList cells{items.at(i)};
            // The loop variable is a copy, so replacing "#" never changes the template used for
            // the next item.
            for (QString value : values)
                cells << value.replace(QLatin1Char('#'), QString::number(i + 1));
            section.rows << cells;
        }
        // Fixed rows and checklist rows alike must match the header count; with no headers, every
        // row must be empty. Widths are optional, but when given there must be one per header.
        const int width = int(section.headers.size());
        for (const QStringList &row : section.rows) {
            if (row.size() != width)
                r.fail(QStringLiteral("ogni riga deve avere tante celle quante intestazioni"), QStringLiteral("righe"));
        }
        if (!section.widths.isEmpty() && section.widths.size() != width)
            r.fail(QStringLiteral("servono tante larghezze quante intestazioni"), QStringLiteral("larghezze"));
    } else if (kind == QLatin1String("testo")) {
        const Reader r(object, where, {"tipo", "titolo", "righe"});
        section.kind = SectionLayout::Kind::Text;
        section.lines = r.texts(QStringLiteral("righe"));
    } else if (kind == QLatin1String("azienda")) {
        const Reader r(object, where, {"tipo", "titolo"});
        section.kind = SectionLayout::Kind::Company;
    } else if (kind == QLatin1String("firme")) {
        const Reader r(object, where, {"tipo", "titolo", "caselle"});
        section.kind = SectionLayout::Kind::Signatures;
        section.lines = r.texts(QStringLiteral("caselle"));
    } else {
        // Only "riga" and "colonna" reach this branch, because `choice` has already limited the
        // kind. Children are read recursively, with places such as "sezioni[1].sezioni[2]".
        const Reader r(object, where, {"tipo", "titolo", "sezioni"});
        section.kind = kind == QLatin1String("riga") ? SectionLayout::Kind::Row : SectionLayout::Kind::Column;
        for (const auto &[item, place] : r.objects(QStringLiteral("sezioni")))
            section.children.append(readSection(item, place));
    }
    return section;
}

} // namespace

ReportDefinition parseDefinition(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The line number is one more than the newlines before the error offset, so an error on
        // the third line, after two newlines, reads "riga 3".
        const int line = int(json.left(error.offset).count('\n')) + 1;
        throw ReportError(QStringLiteral("riga %1: %2").arg(line).arg(error.errorString()));
    }
    if (!document.isObject())
        throw ReportError(QStringLiteral("la definizione deve essere un oggetto {...}"));

    // The top-level reader has no place, so its messages begin with the key alone.
    const Reader r(document.object(), QString(),
                   {"tipo", "titolo", "orientamento", "database", "tabella", "sorgente", "tabelle", "ordine", "formule",
                    "intestazione", "gruppi", "dettaglio", "colonne", "totaleGenerale", "sezioni", "intestazioneAzienda",
                    "copie", "nomeFile"});
    ReportDefinition definition;
    // The kind defaults to a list, and the orientation to portrait.
    definition.kind = r.choice(QStringLiteral("tipo"), {"elenco", "scheda"}, QStringLiteral("elenco")) == QLatin1String("scheda")
                          ? ReportDefinition::Kind::Card
                          : ReportDefinition::Kind::List;
    definition.title = r.text(QStringLiteral("titolo"));
    definition.landscape =
        r.choice(QStringLiteral("orientamento"), {"verticale", "orizzontale"}, QStringLiteral("verticale")) == QLatin1String("orizzontale");
    // The report-database flag is set only when "database" is present; otherwise it keeps its
    // initial value in ReportDefinition.
    if (r.has(QStringLiteral("database")))
        definition.readsReportDatabase = r.choice(QStringLiteral("database"), {"report", "azienda"}, QString()) == QLatin1String("report");
    definition.table = r.text(QStringLiteral("tabella"));
    definition.select = r.text(QStringLiteral("sorgente"));
    // The data comes either from a table name or from a query text, never both and never neither.
    if (definition.table.isEmpty() == definition.select.isEmpty())
        r.fail(QStringLiteral("indicare \"tabella\" oppure \"sorgente\" (uno solo dei due)"));
    // Only a table name is checked: it must be one identifier, so "movimenti" passes and "tmp
    // Piacon" fails. The query text is not checked here.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!definition.table.isEmpty() && !name.match(definition.table).hasMatch())
        r.fail(QStringLiteral("nome di tabella non valido"), QStringLiteral("tabella"));
    // The named table is appended after the extra "tabelle", so tableNames lists every table the
    // report reads.
    definition.tableNames = r.texts(QStringLiteral("tabelle"));
    if (!definition.table.isEmpty())
        definition.tableNames << definition.table;
    definition.order = r.texts(QStringLiteral("ordine"));

    const QJsonValue formulas = r.object().value(QStringLiteral("formule"));
    if (!formulas.isUndefined()) {
        if (!formulas.isObject())
            r.fail(QStringLiteral("atteso un oggetto {\"nome\": \"formula\"}"), QStringLiteral("formule"));
        const QJsonObject object = formulas.toObject();
        // Every formula value must be text; each name is mapped to its formula.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!it.value().isString())
                r.fail(QStringLiteral("la formula \"%1\" deve essere un testo").arg(it.key()), QStringLiteral("formule"));
            definition.formulas.insert(it.key(), it.value().toString());
        }
    }

    definition.headerLines = r.texts(QStringLiteral("intestazione"));
    for (const auto &[item, place] : r.objects(QStringLiteral("gruppi")))
        definition.groups.append(readGroup(item, place));
    // Detail rows and the company heading are on unless stated; the grand total is off.
    definition.details = r.flag(QStringLiteral("dettaglio"), true);
    for (const auto &[item, place] : r.objects(QStringLiteral("colonne")))
        definition.columns.append(readColumn(item, place));
    definition.grandTotal = r.flag(QStringLiteral("totaleGenerale"), false);
    for (const auto &[item, place] : r.objects(QStringLiteral("sezioni")))
        definition.sections.append(readSection(item, place));
    definition.companyHeading = r.flag(QStringLiteral("intestazioneAzienda"), true);
    definition.copies = r.texts(QStringLiteral("copie"));
    definition.documentName = r.text(QStringLiteral("nomeFile"));

    // Keys of the other kind are still read and checked, but only the chosen kind must have
    // content: a list needs a column and a card needs a section.
    if (definition.kind == ReportDefinition::Kind::List && definition.columns.isEmpty())
        r.fail(QStringLiteral("un elenco ha bisogno di almeno una colonna"), QStringLiteral("colonne"));
    if (definition.kind == ReportDefinition::Kind::Card && definition.sections.isEmpty())
        r.fail(QStringLiteral("una scheda ha bisogno di almeno una sezione"), QStringLiteral("sezioni"));
    return definition;
}

namespace {

// A file of that name in the report folder, letter case aside (files copied between systems
// often change case).
QString fileInFolder(const QString &reportPath, const QString &fileName)
{
    // A report path that is itself a file is used as it is, whatever its name.
    if (QFileInfo(reportPath).isFile())
        return reportPath;
    // Otherwise the file is searched in the directory that contains the report path, comparing
    // names without letter case; the first entry in listing order wins.
    const QDir folder = QFileInfo(reportPath).absoluteDir();
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return QString();
}

} // namespace

ReportDefinition loadDefinition(const QString &reportPath, const QString &fileName)
{
    // An empty report path skips the folder search and goes straight to the built-in layouts.
    const QString local = reportPath.isEmpty() ? QString() : fileInFolder(reportPath, fileName);
    QString source = local;
    QByteArray content;
    if (!local.isEmpty()) {
        QFile file(local);
        if (!file.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("Impossibile leggere la definizione del report %1:\n%2").arg(local, file.errorString()));
        content = file.readAll();
        // A report file of the old report engine (a binary compound document) is not ours to
        // read: the built-in layout takes its place.
        static const QByteArray compoundDocument("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        // A file starting with this eight-byte signature is dropped in favour of the built-in
        // layout of the same name.
        if (content.startsWith(compoundDocument))
            source.clear();
    }
    if (source.isEmpty()) {
        const QString resource = builtInResource(fileName);
        // Neither a readable local file nor a built-in layout exists for this name.
        if (resource.isEmpty())
            throw ReportError(QStringLiteral("Report non trovato: %1").arg(reportPath.isEmpty() ? fileName : reportPath));
        QFile file(resource);
        file.open(QIODevice::ReadOnly);
        content = file.readAll();
        // Errors from a built-in layout are reported under the report file name, since there is no
        // path to show.
        source = fileName;
    }
    try {
        return parseDefinition(content);
    } catch (const ReportError &error) {
        // The error is thrown again with the local path or the file name in front, so the user can
        // tell which layout failed.
        throw ReportError(QStringLiteral("Definizione del report non valida (%1):\n%2").arg(source, error.message()));
    }
}

} // namespace reports
