#include "helpfileloader.h"
#include "helpfixtures.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using corvanta::help::HelpFileCheck;
using corvanta::help::HelpFileLoader;
using namespace corvanta::help::testing;

class TestHelpFileLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void acceptsTheBuiltFiles_data();
    void acceptsTheBuiltFiles();
    void rejectsFilesItCannotShow_data();
    void rejectsFilesItCannotShow();
    void copyOfAGoodFileIsTheSameFile();

private:
    QString makeCase(const QString &kind);

    QTemporaryDir m_dir;
    QByteArray m_glossary;
};

void TestHelpFileLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_glossary = readFile(builtGlossaryFile());
    QVERIFY2(m_glossary.size() > 16 * 1024, qPrintable(builtGlossaryFile()));
}

void TestHelpFileLoader::acceptsTheBuiltFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namespaceName");
    QTest::newRow("pelmora.hlp") << builtHelpFile() << QStringLiteral("usa.corvanta.help");
    QTest::newRow("pelmoraGL.hlp") << builtGlossaryFile() << QStringLiteral("usa.corvanta.glossary");
}

void TestHelpFileLoader::acceptsTheBuiltFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, namespaceName);
    const HelpFileCheck check = HelpFileLoader::check(path);
    QVERIFY2(check.ok(), qPrintable(check.message));
    QCOMPARE(check.namespaceName, namespaceName);
    QVERIFY(check.message.isEmpty());
}

// Builds the damaged file of one kind in its own folder and returns its path.
QString TestHelpFileLoader::makeCase(const QString &kind)
{
    const QString folder = m_dir.filePath(kind);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/pelmora.hlp");
    QRandomGenerator random(20261215);
    auto randomBytes = [&random](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    };
    if (kind == QLatin1String("missing"))
        return path;
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
        return path;
    }
    QByteArray bytes;
    if (kind == QLatin1String("truncated to half"))
        bytes = m_glossary.left(m_glossary.size() / 2);
    else if (kind == QLatin1String("truncated to three quarters"))
        bytes = m_glossary.left(m_glossary.size() * 3 / 4);
    else if (kind == QLatin1String("truncated inside the header"))
        bytes = m_glossary.left(60);
    else if (kind == QLatin1String("random bytes"))
        bytes = randomBytes(64 * 1024);
    else if (kind == QLatin1String("random bytes after a good header"))
        bytes = m_glossary.left(100) + randomBytes(m_glossary.size() - 100);
    else if (kind == QLatin1String("write-ahead log database")) {
        bytes = m_glossary;
        bytes[18] = 2;
        bytes[19] = 2;
    } else if (kind == QLatin1String("text file"))
        bytes = "Corvanta - USA help\nThis is not a help file.\n";
    if (kind == QLatin1String("another database")) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kind);
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Trips (Name TEXT)"));
                QSqlQuery(db).exec(QStringLiteral("INSERT INTO Trips VALUES ('Atlanta')"));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(kind);
        return path;
    }
    if (kind != QLatin1String("empty"))
        Q_ASSERT(!bytes.isEmpty());
    writeFile(path, bytes);
    return path;
}

void TestHelpFileLoader::rejectsFilesItCannotShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    const QString invalid = QStringLiteral("is not a valid help file: it is damaged or of another kind.");
    using S = HelpFileCheck::Status;
    QTest::newRow("missing") << "missing" << int(S::Missing) << "could not be opened: it is missing.";
    QTest::newRow("folder") << "folder" << int(S::NotAFile) << "could not be opened: it is a folder, not a file.";
    QTest::newRow("empty") << "empty" << int(S::Empty) << "could not be opened: it is empty.";
    const char *const damaged[] = {"truncated to half", "truncated to three quarters",
                                   "truncated inside the header", "random bytes",
                                   "random bytes after a good header", "write-ahead log database",
                                   "text file", "another database"};
    for (const char *kind : damaged)
        QTest::newRow(kind) << kind << int(S::Invalid) << invalid;
}

void TestHelpFileLoader::rejectsFilesItCannotShow()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, reason);
    const QString path = makeCase(kind);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = folderListing(folder);
    const QString expected = QStringLiteral("The help file %1 %2").arg(QDir::toNativeSeparators(path), reason);

    const HelpFileCheck inPlace = HelpFileLoader::check(path);
    QCOMPARE(int(inPlace.status), status);
    QCOMPARE(inPlace.message, expected);
    QVERIFY(inPlace.namespaceName.isEmpty());

    QTemporaryDir work;
    const HelpFileCheck copied = HelpFileLoader::loadCopy(path, work.filePath(QStringLiteral("copy.qch")));
    QCOMPARE(int(copied.status), status);
    QCOMPARE(copied.message, expected);

    QCOMPARE(folderListing(folder), before);
}

void TestHelpFileLoader::copyOfAGoodFileIsTheSameFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("good"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/pelmoraGL.hlp");
    QVERIFY(writeFile(path, m_glossary));
    const QStringList before = folderListing(folder);
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("copy.qch"));
    const HelpFileCheck check = HelpFileLoader::loadCopy(path, copy);
    QVERIFY2(check.ok(), qPrintable(check.message));
    QCOMPARE(check.namespaceName, QStringLiteral("usa.corvanta.glossary"));
    QCOMPARE(readFile(copy), m_glossary);
    QCOMPARE(folderListing(folder), before);
}

QTEST_GUILESS_MAIN(TestHelpFileLoader)
#include "tst_helpfileloader.moc"
