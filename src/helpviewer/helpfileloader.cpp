#include "helpfileloader.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

namespace corvanta::help {

namespace {

// The first 16 bytes of every SQLite 3 database.
constexpr char sqliteMagic[] = "SQLite format 3";
constexpr int sqliteHeaderSize = 100;

// Tables that a compressed help file always holds and that the viewer reads.
const char *const requiredTables[] = {
    "NamespaceTable", "FolderTable",  "FileNameTable", "FileDataTable",
    "ContentsTable",  "IndexTable",   "FilterAttributeTable",
};

HelpFileCheck failure(HelpFileCheck::Status status, const QString &message)
{
    HelpFileCheck result;
    result.status = status;
    result.message = message;
    return result;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString cannotOpen(const QString &path, const QString &why)
{
    return QStringLiteral("The help file %1 could not be opened: %2.").arg(shown(path), why);
}

QString notValid(const QString &path)
{
    return QStringLiteral("The help file %1 is not a valid help file: it is damaged or of "
                          "another kind.")
        .arg(shown(path));
}

// Rollback-journal databases only (header bytes 18 and 19 are 1): a read-only reader of a
// WAL database would look for -wal and -shm files beside it.
bool headerLooksRight(const QByteArray &header)
{
    if (header.size() < sqliteHeaderSize)
        return false;
    if (!header.startsWith(QByteArray(sqliteMagic, sizeof sqliteMagic)))
        return false;
    return header.at(18) == 1 && header.at(19) == 1;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("corvanta-helpfile-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

HelpFileCheck HelpFileLoader::checkFileEntry(const QString &path)
{
    if (path.isEmpty())
        return failure(HelpFileCheck::Status::Missing,
                       QStringLiteral("No help file was named."));
    const QFileInfo info(path);
    if (!info.exists())
        return failure(HelpFileCheck::Status::Missing, cannotOpen(path, QStringLiteral("it is missing")));
    if (info.isDir())
        return failure(HelpFileCheck::Status::NotAFile,
                       cannotOpen(path, QStringLiteral("it is a folder, not a file")));
    if (!info.isFile())
        return failure(HelpFileCheck::Status::NotAFile,
                       cannotOpen(path, QStringLiteral("it is not a regular file")));
    if (info.size() == 0)
        return failure(HelpFileCheck::Status::Empty, cannotOpen(path, QStringLiteral("it is empty")));
    HelpFileCheck ok;
    ok.status = HelpFileCheck::Status::Ok;
    return ok;
}

HelpFileCheck HelpFileLoader::checkDatabase(const QString &databasePath, const QString &shownPath)
{
    {
        QFile file(databasePath);
        if (!file.open(QIODevice::ReadOnly))
            return failure(HelpFileCheck::Status::Unreadable,
                           cannotOpen(shownPath, QStringLiteral("it cannot be read")));
        if (!headerLooksRight(file.read(sqliteHeaderSize)))
            return failure(HelpFileCheck::Status::Invalid, notValid(shownPath));
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return failure(HelpFileCheck::Status::Unreadable,
                       cannotOpen(shownPath, QStringLiteral("the SQLite driver of Qt is not installed")));

    const QString connection = nextConnectionName();
    HelpFileCheck result = failure(HelpFileCheck::Status::Invalid, notValid(shownPath));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Read-only and immutable: SQLite creates no journal, lock or WAL file beside it.
        QUrl uri = QUrl::fromLocalFile(QFileInfo(databasePath).absoluteFilePath());
        uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            bool sound = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
                         && query.value(0).toString() == QLatin1String("ok") && !query.next();
            if (sound) {
                for (const char *table : requiredTables) {
                    query.prepare(QStringLiteral(
                        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
                    query.addBindValue(QString::fromLatin1(table));
                    if (!query.exec() || !query.next() || query.value(0).toInt() != 1) {
                        sound = false;
                        break;
                    }
                }
            }
            QString namespaceName;
            if (sound && query.exec(QStringLiteral("SELECT Name FROM NamespaceTable"))) {
                if (query.next())
                    namespaceName = query.value(0).toString();
                sound = !namespaceName.trimmed().isEmpty() && !query.next();
            } else {
                sound = false;
            }
            if (sound)
                sound = query.exec(QStringLiteral("SELECT COUNT(*) FROM FileDataTable")) && query.next()
                        && query.value(0).toLongLong() > 0;
            if (sound) {
                result.status = HelpFileCheck::Status::Ok;
                result.message.clear();
                result.namespaceName = namespaceName;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

HelpFileCheck HelpFileLoader::check(const QString &path)
{
    HelpFileCheck entry = checkFileEntry(path);
    if (!entry.ok())
        return entry;
    return checkDatabase(path, path);
}

HelpFileCheck HelpFileLoader::loadCopy(const QString &path, const QString &copyPath)
{
    HelpFileCheck entry = checkFileEntry(path);
    if (!entry.ok())
        return entry;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return failure(HelpFileCheck::Status::Unreadable,
                       cannotOpen(path, QStringLiteral("it cannot be read")));
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failure(HelpFileCheck::Status::Unreadable,
                       cannotOpen(path, QStringLiteral("no temporary copy could be made")));
    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            return failure(HelpFileCheck::Status::Unreadable,
                           cannotOpen(path, QStringLiteral("it cannot be read")));
        if (block.isEmpty())
            break;
        if (copy.write(block) != block.size())
            return failure(HelpFileCheck::Status::Unreadable,
                           cannotOpen(path, QStringLiteral("no temporary copy could be made")));
        copied += block.size();
    }
    copy.close();
    if (copied == 0)
        return failure(HelpFileCheck::Status::Empty, cannotOpen(path, QStringLiteral("it is empty")));
    return checkDatabase(copyPath, path);
}

} // namespace corvanta::help
