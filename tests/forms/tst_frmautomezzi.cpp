/*
 * Drives the vehicle screen through its widgets as a user would and checks both what it shows and
 * what reaches ZEB_AUTOMEZZI in the company database fixture. Each case seeds its rows through
 * m_fixture, then calls open() to build the screen, acts on it with click() and type(), and reads
 * the table back with stored(). Dialogs, the screens it asks to open and the shared program state
 * are captured by m_dialogs, m_opener and m_state. Tests script these beforehand with queued
 * answers and per-screen callbacks, then inspect them afterwards. The data-driven cases pair a
 * _data table with a body that fetches its columns.
 */
#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"
#include "forms/fieldbehaviour.h"
#include "forms/frmautomezzi.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The ScreenTest base is inherited privately, so its fixture, screen, dialog recorder and widget
// helpers are used only inside this test class.
class TestFrmAutomezzi : public QObject, private ScreenTest<FrmAutomezzi> {
    Q_OBJECT

private:
    // Writes only the code, description, km/hours and interior-sheet date columns. Tests pass an
    // invalid QVariant to leave a column without a value, as the unlisted 000003 in grid does with
    // its description.
    void addVehicle(const QString &code, const QVariant &description, const QVariant &kmore = QVariant(),
                    const QVariant &sheetDate = QVariant())
    {
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, KMORE, DATAFOGLIOINT) "
                                       "VALUES (?, ?, ?, ?)"),
                        {code, description, kmore, sheetDate});
    }
    // Types into a field as a user would and leaves it with Enter.
    void type(const QString &name, const QString &text) const
    {
        // Focus must be on the field before keys are sent, or the key events would reach another
        // widget.
        line(name)->setFocus();
        // Selecting everything first makes the typed text replace the current content instead of
        // being inserted into it.
        line(name)->selectAll();
        QTest::keyClicks(line(name), text);
        // Enter is what leaves the field, so the leave-time rules in codeTyped and periods run at
        // this point.
        QTest::keyClick(line(name), Qt::Key_Return);
    }
    // Reads straight from the database rather than through the screen. The column name is pasted
    // into the SQL and must be a real column; the code is bound as a parameter.
    QVariant stored(const QString &column, const QString &code) const
    {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ZEB_AUTOMEZZI WHERE CODICE = ?"),
                                     {code});
        return query.next() ? query.value(0) : QVariant(QStringLiteral("<none>"));
    }

private Q_SLOTS:
    // Every case runs between the base's start() and finish(). Rows must be inserted after start
    // and before open so the screen sees them.
    void init() { start(); }
    void cleanup() { finish(); }

    // Each field carries its caption and shows its own column of the row.
    void captions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");

        // Each row pairs a value written to the column with the text the field must show. Decimals
        // use a comma and dates use dd/MM/yyyy: 1234.5 shows "1234,5", QDate(2015, 3, 1) shows
        // "01/03/2015", and 40.0 shows just "40".
        struct Row {
            const char *field, *caption, *column;
            QVariant stored;
            const char *shown;
        };
        const QList<Row> fields = {
            {"txtid", "Codice", "CODICE", "000001", "000001"},
            {"txtFields_1", "Descrizione :", "DESCRIZIONE", "AUTOGRU 50T", "AUTOGRU 50T"},
            {"txtFields_2", "Targa :", "TARGA", "AB123CD", "AB123CD"},
            {"txtFields_3", "Telaio  :", "TELAIO", "ZFA3120", "ZFA3120"},
            {"txtFields_4", "Data imm.  :", "DATIMM", QDate(2015, 3, 1), "01/03/2015"},
            {"txtFields_5", "Assicurazione : ", "CODASS", "GENERALI", "GENERALI"},
            {"txtFields_7", "Num. Polizza :", "POLIZZA", "P-77", "P-77"},
            {"txtFields_0", "Importo  :", "importopolizza", 1234.5, "1234,5"},
            {"txtFields_6", "Scadenza  :", "SCADPOL", QDate(2019, 6, 30), "30/06/2019"},
            {"txtFields_8", "Periodo polizza (mesi ):", "mesipolizza", 6, "6"},
            {"txtFields_11", "Importo  :", "importobollo", 321.25, "321,25"},
            {"txtFields_10", "Scadenza  :", "SCADBOLLO", QDate(2019, 12, 31), "31/12/2019"},
            {"txtFields_9", "Periodo Bollo (mesi ) :", "mesibollo", 12, "12"},
            {"txtFields_12", "Scadenza Revisione  :", "SCADREVISIONE", QDate(2020, 1, 15), "15/01/2020"},
            {"txtFields_13", "Scadenza  :", "SCADENPI", QDate(2020, 2, 16), "16/02/2020"},
            {"txtFields_14", "Sinistri  :", "sinistri", 3, "3"},
            {"txtFields_16", "Num.Matricola Enpi  :", "ENPIMATR", "EN-9", "EN-9"},
            {"txtFields_17", "Tara  :", "TARA", 11.5, "11,5"},
            {"txtFields_18", "Portata  :", "PORTATA", 20.25, "20,25"},
            {"txtFields_19", "Complessiva:", "COMPLESSIVA", 31.75, "31,75"},
            {"txtFields_20", "Rimorchi. :", "RIMORCHIABILE", 40.0, "40"},
            {"txtFields_21", "Matricola:", "MATRICOLA", "M1", "M1"},
            {"txtFields_22", "Num.:", "NUMERO", "N2", "N2"},
            {"txtFields_23", "Costruttore:", "COSTRUTTORE", "FIAT", "FIAT"},
            {"txtFields_24", "Km/ore:", "KMORE", 12850.5, "12850,5"},
            {"txtFields_25", "Data su foglio int.:", "DATAFOGLIOINT", QDate(2019, 1, 5), "05/01/2019"},
            {"txtFields_26", "Sigla nel planning:", "SiglaBreve", "GRU50", "GRU50"},
            {"txtFields_15", "Note :", "NOTE2", "nota libera", "nota libera"},
        };
        // Rows are named by field, because several captions such as "Importo  :" and "Scadenza  :"
        // repeat.
        for (const Row &row : fields)
            QTest::newRow(row.field) << row.field << row.caption << row.column << row.stored << row.shown;
    }
    void captions()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // Each row starts from a plain vehicle and then sets only the column under test. For the
        // txtid row, CODICE is rewritten with the same "000001".
        addVehicle("000001", "AUTOGRU");
        m_fixture->exec(QStringLiteral("UPDATE ZEB_AUTOMEZZI SET ") + column + QStringLiteral(" = ? WHERE CODICE = ?"),
                        {stored, "000001"});
        open();
        QCOMPARE(m_screen->objectName(), QStringLiteral("frmautomezzi"));
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Automezzi"));
        QWidget *input = widget(field);
        const QList<QLabel *> labels = m_screen->findChildren<QLabel *>();
        // The caption is found through the label's buddy rather than by its text. Repeated
        // captions would make a text search ambiguous, and this ties each caption to its own
        // input.
        const auto label = std::find_if(labels.cbegin(), labels.cend(), [&](QLabel *l) { return l->buddy() == input; });
        QVERIFY(label != labels.cend());
        QCOMPARE((*label)->text(), caption);
        QCOMPARE(fieldText(input), shown);
        // The check box caption is verified in every row because it has no column of its own in
        // the table.
        QCOMPARE(widget<QCheckBox>("Check1")->text(), QStringLiteral("Disabilitato"));
    }

    // The keys each field takes and what leaving it makes of the text.
    void inputRules_data()
    {
        // whileTyping is the text after the key clicks with focus still in the field; afterLeaving
        // is the text once focus has moved away.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterLeaving");

        // Only digits are taken, so the letter and dot are dropped. On leaving, the six digits
        // 150309 become day 15, month 03 and year 2009.
        QTest::newRow("date: digits only") << "txtFields_4" << "15a03.09" << "150309" << "15/03/2009";
        // This date field takes any key. Text that is not a date is left exactly as typed.
        QTest::newRow("road-tax date: any key, no date kept") << "txtFields_10" << "3112x19" << "3112x19" << "3112x19";
        // 31 February does not exist, so the typed digits stay as they are instead of being turned
        // into a date.
        QTest::newRow("date: no such day kept") << "txtFields_4" << "31022019" << "31022019" << "31022019";
        QTest::newRow("road-tax date completed") << "txtFields_10" << "311219" << "311219" << "31/12/2019";
        // The dot is turned into the decimal comma and the letter is refused, so "12.5a" shows
        // "12,5".
        QTest::newRow("decimal") << "txtFields_0" << "12.5a" << "12,5" << "12,5";
        QTest::newRow("digits") << "txtFields_14" << "3x-" << "3" << "3";
        // Ordinary text fields keep the case while typing and are upper-cased only on leaving. The
        // notes field below is the exception.
        QTest::newRow("text upper-cased") << "txtFields_2" << "ab-12" << "ab-12" << "AB-12";
        QTest::newRow("notes keep their case") << "txtFields_15" << "nota a" << "nota a" << "nota a";
    }
    void inputRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterLeaving);
        addVehicle("000001", "AUTOGRU");
        open();
        // Editing must be switched on first, or the fields would not take keys.
        click("cmdedit");
        QWidget *input = widget(field);
        input->setFocus();
        // Emptying the field first makes the typed keys its whole content.
        setFieldText(input, QString());
        QTest::keyClicks(input, typed);
        QCOMPARE(fieldText(input), whileTyping);
        // Focus is moved with setFocus rather than Enter, so losing focus by itself must apply the
        // leave-time rule.
        line("txtFields_1")->setFocus();
        QCOMPARE(fieldText(input), afterLeaving);
    }

    // A date typed wrong never reaches the table as an empty date.
    void anInvalidDateNeverWipesTheStoredOne()
    {
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SCADPOL) VALUES (?, ?, ?)"),
                        {"000001", "AUTOGRU", QDate(2019, 6, 30)});
        open();
        click("cmdedit");
        // 31 June does not exist, so this text cannot become a date.
        type("txtFields_6", "31062019");
        click("cmdupdate");
        // The save shows a message instead of writing.
        QVERIFY(!m_dialogs.shown.isEmpty());
        // The stored policy date keeps 2019-06-30 and is not replaced by an empty date.
        QCOMPARE(stored("SCADPOL", "000001").toDate(), QDate(2019, 6, 30));
        // The typed text stays in the field so the user can correct it.
        QCOMPARE(line("txtFields_6")->text(), QStringLiteral("31062019"));
    }

    void grid()
    {
        // BETONIERA is inserted before AUTOGRU, yet row 0 must show AUTOGRU, so the grid does not
        // follow insertion order.
        addVehicle("000002", "BETONIERA");
        addVehicle("000001", "AUTOGRU");
        addVehicle("000003", QVariant()); // no description: not listed
        open();
        const QAbstractItemModel *model = widget<QTableView>("DBGrid1")->model();
        // Three vehicles exist but only two are listed; the one with a NULL description is left
        // out.
        QCOMPARE(model->rowCount(), 2);
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Codice", "Sigla Planning", "Descrizione"}));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("AUTOGRU"));
        // On open, the form fields show the vehicle in the grid's first row.
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
    }

    // Only a vehicle without a name is left out of the list: one whose name begins with a blank
    // or a sign is listed and found as any other, and a save names the code it wrote.
    void everyNamedVehicleIsListed()
    {
        addVehicle("000001", "AUTOGRU");
        // A description made only of blanks counts as no name and is not listed.
        addVehicle("000003", "   ");        // blanks only: not listed
        addVehicle("000005", "-GRU PROVA");
        addVehicle("000006", " PALA");
        // When the screen asks to open frmfindtabella, this callback puts 000005 into
        // m_state.searchResult, which cmdfind then uses to move to that vehicle.
        m_opener.answers.insert(QStringLiteral("frmfindtabella"), [this] { m_state.searchResult = QStringLiteral("000005"); });
        open();
        const QAbstractItemModel *model = widget<QTableView>("DBGrid1")->model();
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->index(row, 0).data().toString();
        // Sorting makes the check about which codes are listed, not about their order.
        listed.sort();
        QCOMPARE(listed, (QStringList{"000001", "000005", "000006"}));
        click("cmdfind");
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("-GRU PROVA"));
        // No dialog at all: neither the leading sign nor the leading blank produces a message when
        // the vehicle is found.
        QCOMPARE(m_dialogs.texts(), QStringList());
    }

    void addAVehicle()
    {
        open();
        click("cmdadd");
        // On an empty table the proposed code is 000001, always six digits padded with zeros.
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
        // Enter on the code field accepts the proposed code and moves on.
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        type("txtFields_1", "gru mobile");
        // "150309" is completed to 15/03/2009 and stored as 2009-03-15.
        type("txtFields_4", "150309");
        type("txtFields_0", "1234.5");
        type("txtFields_8", "12");
        type("txtFields_24", "12.5");
        // "0102" gives day 1, month 2, which is stored as 2019-02-01.
        type("txtFields_25", "0102");
        // The notes field is a plain-text editor, not a line edit, so its text is set directly
        // instead of going through type().
        widget<QPlainTextEdit>("txtFields_15")->setPlainText("revisione gru");
        // the Enter chain passes the check box: Space ticks it, Enter moves on
        line("txtFields_22")->setFocus();
        QTest::keyClick(line("txtFields_22"), Qt::Key_Return);
        // Enter from the last field in the chain lands on the check box.
        QCOMPARE(QApplication::focusWidget(), widget("Check1"));
        QTest::keyClick(widget("Check1"), Qt::Key_Space);
        QTest::keyClick(widget("Check1"), Qt::Key_Return);
        // After ticking it, Enter moves on to the insurance field.
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_5"));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("GRU MOBILE"));
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("15/03/2009"));
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("1234,5"));
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        // A successful save returns the screen to browsing.
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Browse);
        QCOMPARE(stored("DESCRIZIONE", "000001").toString(), QStringLiteral("GRU MOBILE"));
        QCOMPARE(stored("DATIMM", "000001").toString(), QStringLiteral("2009-03-15"));
        QCOMPARE(stored("importopolizza", "000001").toDouble(), 1234.5);
        QCOMPARE(stored("mesipolizza", "000001").toInt(), 12);
        QCOMPARE(stored("KMORE", "000001").toDouble(), 12.5);
        QCOMPARE(stored("DATAFOGLIOINT", "000001").toString(), QStringLiteral("2019-02-01"));
        QCOMPARE(stored("NOTE2", "000001").toString(), QStringLiteral("revisione gru"));
        // The Space key on the check box is what makes DISABILITATO true.
        QCOMPARE(stored("DISABILITATO", "000001").toBool(), true);
        // A field never touched leaves its column NULL, not an empty string.
        QVERIFY(stored("TARGA", "000001").isNull());
    }

    void emptyDescriptionComesBeforeTheCode()
    {
        addVehicle("000001", "AUTOGRU");
        open();
        click("cmdadd");
        // The code duplicates an existing vehicle and the description is empty. The first save
        // must complain about the description, not the code.
        line("txtid")->setText("000001");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{"Daro obbligatorio non inserito o non valido"});
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::None);
        // Focus goes to the missing description.
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_1"));
        // now the code
        line("txtFields_1")->setText("BETONIERA");
        click("cmdupdate");
        // With the description filled in, the next save reaches the code check and finds the
        // duplicate.
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Codice già esistente"));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione !"));
        // The duplicate code is cleared and focus goes back to it. No row is written, so the table
        // still has one vehicle.
        QCOMPARE(line("txtid")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        QCOMPARE(m_fixture->count("ZEB_AUTOMEZZI"), 1);
    }

    void codeTyped()
    {
        addVehicle("000004", "AUTOGRU");
        open();
        click("cmdadd");
        // The proposed code follows the highest existing one: 000004 gives 000005.
        QCOMPARE(line("txtid")->text(), QStringLiteral("000005"));
        // The short entry "4" is padded to 000004 on leaving. That code already exists, so a
        // message appears and focus stays on the code.
        type("txtid", "4");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000004"));
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Codice indicato già esistente"));
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::None);
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        // "17" becomes 000017, which is free, so focus moves on to the description.
        type("txtid", "17");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000017"));
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_1"));
    }

    void periods_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");

        // 12 months is accepted for the policy period and 13 is refused. The road-tax period
        // refuses 99 but leaves an empty field alone.
        QTest::newRow("policy 12") << "txtFields_8" << "12" << false;
        QTest::newRow("policy 13") << "txtFields_8" << "13" << true;
        QTest::newRow("road tax 99") << "txtFields_9" << "99" << true;
        QTest::newRow("road tax empty") << "txtFields_9" << "" << false;
    }
    void periods()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        addVehicle("000001", "AUTOGRU");
        open();
        click("cmdedit");
        type(field, typed);
        // An accepted entry shows no dialog and keeps the text exactly as typed.
        if (!refused) {
            QCOMPARE(m_dialogs.shown.size(), 0);
            QCOMPARE(line(field)->text(), typed);
            return;
        }
        QCOMPARE(m_dialogs.texts(), QStringList{"Dato inserito non valido"});
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::Information);
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione !"));
        // A refused entry empties the field and keeps focus there.
        QCOMPARE(line(field)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), widget(field));
        // a save that comes before the field is left checks it too
        line(field)->setText(typed);
        click("cmdupdate");
        // The save shows a second message and writes neither period, so both columns keep their
        // NULL.
        QCOMPARE(m_dialogs.shown.size(), 2);
        QVERIFY(stored("mesipolizza", "000001").isNull());
        QVERIFY(stored("mesibollo", "000001").isNull());
    }

    // Km/ore and the interior-sheet date belong to the row shown; an emptied field keeps them.
    void keptColumns()
    {
        addVehicle("000001", "AUTOGRU", 12850.5, QDate(2019, 1, 5));
        addVehicle("000002", "BETONIERA");
        open();
        QCOMPARE(line("txtFields_24")->text(), QStringLiteral("12850,5"));
        QCOMPARE(line("txtFields_25")->text(), QStringLiteral("05/01/2019"));
        // The next vehicle has no km/hours or sheet date. Its empty fields show that values from
        // the previous row are not carried over.
        widget<QToolButton>("Data1_next")->click();
        QCOMPARE(line("txtFields_24")->text(), QString());
        QCOMPARE(line("txtFields_25")->text(), QString());

        widget<QToolButton>("Data1_first")->click();
        click("cmdedit");
        // Emptied fields are not written as empty. KMORE and DATAFOGLIOINT keep their stored
        // values while the description change is saved.
        line("txtFields_24")->clear();
        line("txtFields_25")->clear();
        line("txtFields_1")->setText("AUTOGRU 50T");
        click("cmdupdate");
        QCOMPARE(stored("DESCRIZIONE", "000001").toString(), QStringLiteral("AUTOGRU 50T"));
        QCOMPARE(stored("KMORE", "000001").toDouble(), 12850.5);
        QCOMPARE(stored("DATAFOGLIOINT", "000001").toString(), QStringLiteral("2019-01-05"));
        // After the save, the field shows the kept value again.
        QCOMPARE(line("txtFields_24")->text(), QStringLiteral("12850,5"));

        click("cmdedit");
        // A non-empty value does replace the stored one: 13000 replaces 12850.5.
        line("txtFields_24")->setText("13000");
        click("cmdupdate");
        QCOMPARE(stored("KMORE", "000001").toDouble(), 13000.0);
    }

    void cancel()
    {
        addVehicle("000001", "AUTOGRU", 100);
        open();
        click("cmdedit");
        line("txtFields_1")->setText("ALTRO");
        line("txtFields_24")->setText("5");
        // In edit mode this button cancels. The fields return to the stored row and nothing is
        // written.
        click("cmddelete");
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("AUTOGRU"));
        QCOMPARE(line("txtFields_24")->text(), QStringLiteral("100"));
        QCOMPARE(stored("KMORE", "000001").toDouble(), 100.0);
        // While adding, the same button discards the new row. The screen goes back to 000001 with
        // no dialog.
        click("cmdadd");
        line("txtFields_1")->setText("NUOVO");
        click("cmddelete");
        QCOMPARE(m_fixture->count("ZEB_AUTOMEZZI"), 1);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
        QCOMPARE(m_dialogs.shown.size(), 0);
    }

    // A vehicle that movements, work reports, delivery notes, deadlines or interventions use is
    // not deleted: they would point at nothing. The message says what holds it.
    void deleteRefused_data()
    {
        // Each insert makes a different table point at vehicle 000001; held is how the refusal
        // message counts that use.
        QTest::addColumn<QString>("insert"); // the row holding vehicle 000001
        QTest::addColumn<QString>("held");

        QTest::newRow("deadline") << "INSERT INTO AUTOMEZZISCAD (AUTOMEZZO) VALUES ('000001')" << "1 scadenza";
        QTest::newRow("movement") << "INSERT INTO ZEB_MOVIMENTI (automezzo, OreLavorate) VALUES ('000001', 8)"
                                  << "1 movimento";
        // A zero-hour movement still holds the vehicle when codconto is set. Compare remove, where
        // zero-hour movements with nothing else go with the vehicle.
        QTest::newRow("zero-hour movement of a customer")
            << "INSERT INTO ZEB_MOVIMENTI (automezzo, OreLavorate, codconto) VALUES ('000001', 0, '01040001')" << "1 movimento";
        QTest::newRow("rental day") << "INSERT INTO FREDDO_MOVIMENTI (automezzo) VALUES ('000001')" << "1 movimento di noleggio";
        // Two rows in one crew column are counted together as "2 rapportini", with the plural
        // form.
        QTest::newRow("crew slot of a work report") << "INSERT INTO ZEB_FOGLILAV (AUTOM4) VALUES ('000001'), ('000001')"
                                                    << "2 rapportini";
        // A return-accompanying vehicle column in NOLEGGIFREDDO counts as a DDT.
        QTest::newRow("accompanying a delivery note") << "INSERT INTO NOLEGGIFREDDO (automezzoacc2_RIENTRO) VALUES ('000001')"
                                                      << "1 DDT";
        QTest::newRow("intervention") << "INSERT INTO INTERVENTI (AUTOMEZZO, numreg) VALUES ('000001', 1)" << "1 intervento";
    }
    void deleteRefused()
    {
        QFETCH(QString, insert);
        QFETCH(QString, held);
        addVehicle("000001", "AUTOGRU");
        m_fixture->exec(insert);
        // A deadline of vehicle 000002 must not be counted against 000001.
        m_fixture->exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO) VALUES ('000002')"));
        open();
        // The queued yes matters only if a question is asked. The expected texts() holds the
        // refusal alone, so the refusal comes without a confirmation question.
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_dialogs.texts(),
                 QStringList{"Impossibile eliminare l'automezzo AUTOGRU: è usato da " + held
                             + ".\nPer non proporlo più, spuntare \"Disabilitato\"."});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        // The vehicle row is still there.
        QCOMPARE(m_fixture->count("ZEB_AUTOMEZZI"), 1);
    }

    // Each holder counted, in one message.
    void deleteRefusedNamesEveryHolder()
    {
        addVehicle("000001", "AUTOGRU");
        // Two movements, one deadline and one delivery note. The message lists them as movements,
        // DDT and deadline, joined by commas with "e" before the last.
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (automezzo, OreLavorate) VALUES ('000001', 8), ('000001', 4)"));
        m_fixture->exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO) VALUES ('000001')"));
        m_fixture->exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (automezzo) VALUES ('000001')"));
        open();
        click("cmddelete");
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Impossibile eliminare l'automezzo AUTOGRU: è usato da 2 movimenti, "
                                                      "1 DDT e 1 scadenza.\nPer non proporlo più, spuntare \"Disabilitato\"."));
    }

    // The question names the vehicle; the day sheet's placeholders of the vehicle (a day, 0 hours
    // and nothing else) hold nothing and go with it.
    void remove()
    {
        addVehicle("000001", "AUTOGRU");
        // A deadline of another vehicle does not block this delete.
        m_fixture->exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO) VALUES (?)"), {"000002"});
        // Three zero-hour movements with no other data. The two of 000001 are deleted with it, and
        // the one of 000002 stays, leaving one row.
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, automezzo, OreLavorate) VALUES "
                                       "('2019-03-12', '000001', 0), ('2019-03-13', '000001', 0), ('2019-03-12', '000002', 0)"));
        open();
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_dialogs.shown.first().kind, QStringLiteral("question"));
        QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Vuoi proprio cancellare l'automezzo AUTOGRU ?"));
        QCOMPARE(m_fixture->count("ZEB_MOVIMENTI"), 1);
        QCOMPARE(m_fixture->count("ZEB_AUTOMEZZI"), 0);
        // Deleting the last vehicle leaves the table empty, which the screen reports.
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Tabella vuota.Aggiungete un record o uscire"));
        // The delete button's caption is "&Cancella" again, its browse-mode text.
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Cancella"));
    }

    void find()
    {
        addVehicle("000001", "AUTOGRU");
        addVehicle("000002", "BETONIERA");
        m_opener.answers.insert(QStringLiteral("frmfindtabella"), [this] {
            // The kind is checked inside the callback, so it must already be set when the find
            // screen is opened.
            QCOMPARE(m_state.tableKind, 1);
            m_state.searchResult = QStringLiteral("000002");
        });
        open();
        click("cmdfind");
        QCOMPARE(m_opener.opened, QStringList{"frmfindtabella"});
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("BETONIERA"));
        // 000002 is the second record, so the caption reads "Record: 2".
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 2"));
    }

    void toolbar_data()
    {
        // index picks the button cmdtoolbar_N. formula and reportCode are what the print screen
        // receives; the other screens get an empty formula and 0.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("reportCode");

        QTest::newRow("deadlines") << 0 << "Gestione scadenze automezzo" << "frmscadenzeaut" << "" << 0;
        QTest::newRow("interventions") << 1 << "Gestione interventi automezzo" << "frminterventi" << "" << 0;
        QTest::newRow("interventions card") << 2 << "Scheda interventi automezzo" << "frmprint"
                                            << "{interventi.automezzo}='000007'" << 10;
        QTest::newRow("deadline reports") << 3 << "Stampa scadenze automezzi" << "Frmstampeautomezzi" << "" << 0;
        QTest::newRow("vehicle card") << 4 << "Stampa scheda automezzi" << "frmprint" << "{automezzI.CODICE}='000007'"
                                      << 21;
    }
    void toolbar()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, screen);
        QFETCH(QString, formula);
        QFETCH(int, reportCode);
        addVehicle("000007", "AUTOGRU");
        const QString name = QStringLiteral("cmdtoolbar_") + QString::number(index);
        // not built yet: switched off
        open();
        QCOMPARE(widget<QPushButton>(name)->text(), caption);
        QVERIFY(!widget(name)->isEnabled());

        // Availability is registered under the lower-case name, while the opened list keeps the
        // screen's own case, as with "Frmstampeautomezzi".
        m_opener.available.append(screen.toLower());
        // The screen is opened again so the button's state is worked out anew with the screen now
        // available.
        open();
        QVERIFY(widget(name)->isEnabled());
        click(name);
        QCOMPARE(m_opener.opened, QStringList{screen});
        // Code and description of the shown vehicle are in m_state once the screen is opened,
        // together with the formula and report code.
        QCOMPARE(m_state.vehicleText, QStringLiteral("000007"));
        QCOMPARE(m_state.vehicleDescription, QStringLiteral("AUTOGRU"));
        QCOMPARE(m_state.selectionFormula, formula);
        QCOMPARE(m_state.reportCode, reportCode);
        // only while browsing
        click("cmdadd");
        // Adding a vehicle disables the whole toolbar.
        QVERIFY(!widget("FrmToolbar")->isEnabled());
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestFrmAutomezzi)
#include "tst_frmautomezzi.moc"
