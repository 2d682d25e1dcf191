/*
 * Runs the built administration tool as a child process and checks its exit code, standard output
 * and standard error. The data-driven commands test first puts the target path into one of several
 * starting states. It can hold an exclusive SQLite transaction on that path, then runs one command
 * and checks that a refused command left the file and its folder as they were. The other tests
 * damage pages of a demo file to check the one-line damage report, and compare two demo files row
 * by row to check that the demo data is reproducible and dated today.
 */
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The built administration tool, run as the installer and the Makefile run it.
class TestZebadmin : public QObject {
    Q_OBJECT

private:
    // Result of one run of the tool; an exitCode of -1 means the run timed out or did not end
    // normally.
    struct Outcome {
        int exitCode;
        QString out, err;
    };

    // Starts the tool at the path fixed at build time and waits up to 60 seconds. Both streams are
    // read only once the process has ended and are decoded as UTF-8. A crash also reports -1,
    // because exitCode() is only meaningful after a normal exit.
    static Outcome zebadmin(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(ZEBADMIN_PATH), arguments);
        // waitForFinished also returns false when the process could not be started, so a missing
        // tool reports -1 here as well.
        if (!process.waitForFinished(60000))
            return {-1, QString(), QStringLiteral("non terminato")};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("existing"); // "", "other" (a file not ours), "init" (a new company file),
                                               // "truncated" (one cut in half), "locked" (one another program
                                               // writes), "empty" (a file of 0 bytes), "folder" (a folder at the
                                               // path) or "nofolder" (not even the folder of the path)
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");      // %1 = the path
        // Expected error text, where %2 stands for the absolute folder of the path; placed() in
        // commands fills in both placeholders.
        QTest::addColumn<QString>("err");

        QTest::newRow("init") << "init" << "" << 0 << "Creato %1\n" << "";
        QTest::newRow("init on an existing file") << "init" << "other" << 1 << "" << "Il file esiste già: %1\n";
        // The folder named in the message is sub, the parent of the file, which the test did not
        // create for this row.
        QTest::newRow("init in a missing folder") << "init" << "nofolder" << 1 << "" << "La cartella %2 non esiste\n";
        QTest::newRow("demo") << "demo" << "" << 0 << "Creato con dati dimostrativi %1\n" << "";
        QTest::newRow("demo on an existing file") << "demo" << "init" << 1 << "" << "Il file esiste già: %1\n";
        QTest::newRow("upgrade of a missing file") << "upgrade" << "" << 1 << "" << "File database: %1 inesistente!\n";
        // A file just made by init is already current, so upgrade succeeds and reports zero
        // additions.
        QTest::newRow("upgrade of a current file")
            << "upgrade" << "init" << 0 << "Aggiornato %1: 0 tabelle o colonne aggiunte\n" << "";
        QTest::newRow("upgrade of a file that is no database")
            << "upgrade" << "other" << 1 << "" << "%1: il file non è un database\n";
        QTest::newRow("upgrade of a truncated file")
            << "upgrade" << "truncated" << 1 << "" << "%1: il database è danneggiato\n";
        QTest::newRow("upgrade of an empty file")
            << "upgrade" << "empty" << 1 << "" << "File database: %1 è vuoto: non è un database\n";
        QTest::newRow("upgrade of a folder") << "upgrade" << "folder" << 1 << "" << "File database: %1 è una cartella!\n";
        QTest::newRow("upgrade of a file in use")
            << "upgrade" << "locked" << 1 << "" << "%1: il database è in uso da un altro programma\n";
        // The existing file makes this row about the unknown command alone: exit code 2 and the
        // usage text on standard error.
        QTest::newRow("unknown command") << "export" << "init" << 2 << ""
                                         << "Uso: zebadmin init PERCORSO | demo PERCORSO | upgrade PERCORSO\n"
                                            "       zebadmin stampa PERCORSO --codice N [--pdf FILE] [--csv FILE]\n"
                                            "                [--data GG/MM/AAAA] [parametri del codice]\n"
                                            "       zebadmin --help\n";
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QString, existing);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QTemporaryDir dir;
        // The file sits in the subfolder sub so that the "nofolder" case can leave its parent
        // missing; the temporary folder itself always exists.
        const QString path = dir.filePath(QStringLiteral("sub/torva19.az"));
        if (existing != QLatin1String("nofolder"))
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
        QByteArray before;
        if (existing == QLatin1String("other") || existing == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(existing == QLatin1String("other") ? "not a company file" : "");
        } else if (existing == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (!existing.isEmpty() && existing != QLatin1String("nofolder")) {
            QCOMPARE(zebadmin({QStringLiteral("init"), path}).exitCode, 0);
        }
        // Halves the file made by init; QFile::resize on an unopened QFile resizes the file on
        // disk by its name.
        if (existing == QLatin1String("truncated")) {
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        }
        // The snapshot is taken after setup and before the command, so the final check compares
        // against the prepared state; before stays empty when the path is a folder or is missing.
        const bool existed = QFileInfo::exists(path);
        if (QFileInfo(path).isFile()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        // Another program in the middle of writing holds the file for longer than the tool waits
        // (taken last: closing any other handle on the file would drop this process's locks).
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        // The connection is added for every row but opened only for "locked"; it is removed by
        // name at the end so that the next row can add "other" again.
        other.setDatabaseName(path);
        if (existing == QLatin1String("locked"))
            QVERIFY(other.open() && other.exec(QStringLiteral("BEGIN EXCLUSIVE")).lastError().type() == QSqlError::NoError);

        const Outcome outcome = zebadmin({command, path});
        // ROLLBACK ends the exclusive transaction before closing. Resetting the handle then drops
        // the last QSqlDatabase copy, so removeDatabase finds the connection no longer in use.
        if (other.isOpen())
            other.exec(QStringLiteral("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        const QString folder = QFileInfo(path).absolutePath();
        // Fills in the expected texts, e.g. "Creato %1\n" becomes "Creato
        // <temp>/sub/torva19.az\n".
        const auto placed = [&](QString text) {
            return text.replace(QStringLiteral("%1"), path).replace(QStringLiteral("%2"), folder);
        };
        // The streams are compared before the exit code, so a failing row reports the tool's own
        // message first.
        QCOMPARE(outcome.err, placed(err));
        QCOMPARE(outcome.out, placed(out));
        QCOMPARE(outcome.exitCode, exitCode);

        // A refused or failed command leaves the file as it was, or absent, and makes no folder.
        if (exitCode != 0) {
            QFile file(path);
            // For "nofolder" both existed and the folder check expect false, so the tool must not
            // create sub. For "folder" the path is a directory, so the content comparison is
            // skipped.
            QCOMPARE(QFileInfo::exists(path), existed);
            QCOMPARE(QFileInfo::exists(folder), existing != QLatin1String("nofolder"));
            if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
                QCOMPARE(file.readAll(), before);
        }
    }

    // A file damaged in many places is told in one line: its first findings and how many more.
    void widespreadDamageToldInBrief()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("danneggiato.az"));
        QCOMPARE(zebadmin({QStringLiteral("demo"), path}).exitCode, 0);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The cell pointers of every third page point past the page's end.
            for (qint64 page = 3; page < file.size() / 4096; page += 3) {
                file.seek(page * 4096 + 8);
                file.write(QByteArray(40, '\xff'));
            }
        }
        const Outcome outcome = zebadmin({QStringLiteral("upgrade"), path});
        QCOMPARE(outcome.exitCode, 1);
        // Exactly one newline: the whole report, however many findings, is a single line.
        QCOMPARE(outcome.err.count(u'\n'), 1);
        QVERIFY2(outcome.err.startsWith(path + QStringLiteral(": il database è danneggiato (")), qPrintable(outcome.err));
        // The line must end with a count of further problems and the closing parenthesis opened
        // after the damage message.
        QVERIFY2(outcome.err.contains(QRegularExpression(QStringLiteral("; e altri \\d+ problemi\\)\n$"))), qPrintable(outcome.err));
    }

    // "demo" fills the company file for today's working year, ready to be started on; two
    // runs of the tool (each with its own hash seeds) write the same rows.
    void demoUsesToday()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("demo.az"));
        const QString again = dir.filePath(QStringLiteral("again.az"));
        // The date is read before both runs; if midnight passes during them, the rows may rightly
        // differ, so the test skips.
        const QDate today = QDate::currentDate();
        QCOMPARE(zebadmin({QStringLiteral("demo"), path}).exitCode, 0);
        QCOMPARE(zebadmin({QStringLiteral("demo"), again}).exitCode, 0);
        if (QDate::currentDate() != today)
            QSKIP("the day changed while the files were made");
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            base.setDatabaseName(path);
            QVERIFY(base.open());
            QSqlQuery query(base);
            // Attaching the second file as "other" lets a single query read tables from both
            // files.
            QVERIFY(query.prepare(QStringLiteral("ATTACH DATABASE ? AS other")));
            query.addBindValue(again);
            QVERIFY(query.exec());
            QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
            QStringList tables;
            while (query.next())
                tables << query.value(0).toString();
            // Makes sure the listed tables include one known table, so the comparison loop runs
            // over the real schema.
            QVERIFY(tables.contains(QStringLiteral("FREDDO_FERMATE")));
            for (const QString &table : tables) {
                // Each direction of EXCEPT finds rows present only in one file; both counts must
                // be 0. Including rowid makes duplicate rows count separately and requires
                // identical row ids.
                for (const char *difference : {"SELECT count(*) FROM (SELECT rowid, * FROM main.%1 EXCEPT "
                                               "SELECT rowid, * FROM other.%1)",
                                               "SELECT count(*) FROM (SELECT rowid, * FROM other.%1 EXCEPT "
                                               "SELECT rowid, * FROM main.%1)"}) {
                    QVERIFY(query.exec(QString::fromLatin1(difference).arg(table)) && query.next());
                    QVERIFY2(query.value(0).toInt() == 0, qPrintable(table));
                }
            }
            QVERIFY(query.prepare(QStringLiteral("SELECT count(*) FROM NOLEGGIFREDDO WHERE anndoc = ?")));
            query.addBindValue(today.year());
            QVERIFY(query.exec() && query.next());
            // The demo holds exactly 10 rental documents numbered in today's year.
            QCOMPARE(query.value(0).toInt(), 10);
            QVERIFY(query.prepare(QStringLiteral("SELECT count(*) FROM ZEB_FOGLILAV WHERE DATREG = ?")));
            query.addBindValue(today);
            QVERIFY(query.exec() && query.next());
            QVERIFY(query.value(0).toInt() > 0);
        }
        // The connection is removed after the block has destroyed base and query, so nothing still
        // uses it.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }
};

QTEST_GUILESS_MAIN(TestZebadmin)
#include "tst_zebadmin.moc"
