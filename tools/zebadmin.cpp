#include "db/connections.h"
#include "db/dberror.h"
#include "db/demodata.h"
#include "db/newdatabase.h"
#include "db/upgrade.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

int usage()
{
    QTextStream(stderr) << "Uso: zebadmin init PERCORSO | demo PERCORSO | upgrade PERCORSO\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeb2019"));
    QCoreApplication::setOrganizationName(QStringLiteral("zeb2019"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return usage();
    const QString command = args.at(1);
    const QString path = args.at(2);
    QTextStream out(stdout);
    try {
        if (command == QLatin1String("init")) {
            db::createCompanyDatabase(path);
            out << "Creato " << path << "\n";
        } else if (command == QLatin1String("demo")) {
            db::createCompanyDatabase(path);
            db::fillDemoData(db::company(), QDate::currentDate());
            out << "Creato con dati dimostrativi " << path << "\n";
        } else if (command == QLatin1String("upgrade")) {
            if (!QFileInfo(path).isFile()) {
                QTextStream(stderr) << "File database: " << path << " inesistente!\n";
                return 1;
            }
            const int added = db::upgradeSchema(db::openCompany(path));
            out << "Aggiornato " << path << ": " << added << " tabelle o colonne aggiunte\n";
        } else {
            return usage();
        }
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.message() << "\n";
        db::closeAll();
        return 1;
    }
    db::closeAll();
    return 0;
}
