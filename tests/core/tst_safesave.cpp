// Saving a file safely, against real faults: a full file system (a small tmpfs, where the
// machine lets the test mount one), writes that fail past a byte, a folder that cannot be
// written, a folder that is not there. A save that fails says why, leaves the file that was
// there byte for byte and leaves no temporary file behind; one that works replaces it whole.
#include "core/safesave.h"
#include "savefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace corvanta;

namespace {

// Entered before any thread starts: the file systems the test mounts vanish with it.
const QString kPrivateMounts = testutil::enterPrivateMounts();

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT
private slots:
    void save_data();
    void save();
};

void TestSafeSave::save_data()
{
    QTest::addColumn<QString>("fault");  // "", "full disk", "writes fail past 100", "read-only folder", ...
    QTest::addColumn<bool>("oldFile");  // whether a file is there before
    QTest::addColumn<int>("size");  // bytes to save
    QTest::addColumn<QString>("reason");  // empty: saved

    QTest::newRow("a new file") << "" << false << 300 << "";
    QTest::newRow("over a file, larger") << "" << true << 65536 << "";
    QTest::newRow("over a file, smaller") << "" << true << 10 << "";
    // A few hundred bytes fit in any buffer: the failure shows only when the buffer is
    // written out, which must not pass for a save.
    QTest::newRow("full disk, a small file over one") << "full disk" << true << 300 << "The disk is full.";
    QTest::newRow("full disk, a large file over one") << "full disk" << true << 65536 << "The disk is full.";
    QTest::newRow("full disk, a new file") << "full disk" << false << 300 << "The disk is full.";
    QTest::newRow("writes fail past byte 100, over a file")
        << "writes fail past 100" << true << 300 << "The file is larger than this system allows.";
    QTest::newRow("writes fail past byte 100, a new file")
        << "writes fail past 100" << false << 65536 << "The file is larger than this system allows.";
    QTest::newRow("read-only folder, its file writable")
        << "read-only folder" << true << 300 << "You cannot write in this folder.";
    QTest::newRow("read-only folder, a new file")
        << "read-only folder" << false << 300 << "You cannot write in this folder.";
    QTest::newRow("no such folder") << "no such folder" << false << 300 << "This folder does not exist.";
    QTest::newRow("a folder of that name")
        << "a folder of that name" << false << 300 << "A folder of that name is there.";
}

void TestSafeSave::save()
{
    QFETCH(QString, fault);
    QFETCH(bool, oldFile);
    QFETCH(int, size);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<testutil::SmallDisk> disk;
    if (fault == u"full disk") {
        disk = std::make_unique<testutil::SmallDisk>(kPrivateMounts, dir.path(), 16);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->why()));
    }
    QString folder = dir.path();
    if (fault == u"no such folder")
        folder = dir.filePath(QStringLiteral("gone"));
    const QString path = QDir(folder).filePath(QStringLiteral("trip-sheet.csv"));
    if (fault == u"a folder of that name")
        QVERIFY(QDir(folder).mkdir(QStringLiteral("trip-sheet.csv")));

    const QByteArray old = QByteArray("Kind,Leg\r\nleg,1\r\n").repeated(20);
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    if (disk)
        QVERIFY(disk->fillUp(QStringLiteral("filler")));
    const QStringList before = namesIn(folder);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);

    SaveResult result;
    if (fault == u"writes fail past 100") {
        const testutil::WritesFailPast limit(100);
        QVERIFY(limit.set());
        result = saveFile(path, bytes);
    } else if (fault == u"read-only folder") {
        const testutil::ReadOnlyFolder readOnly(folder);
        const testutil::NoPermissionOverride asAnyone;
        QVERIFY(readOnly.set());
        if (!asAnyone.holds())
            QSKIP("root's right to write anywhere could not be set aside");
        result = saveFile(path, bytes);
    } else {
        result = saveFile(path, bytes);
    }

    QCOMPARE(result.reason, reason);
    QCOMPARE(result.saved, reason.isEmpty());
    if (result.saved) {
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(namesIn(folder), QStringList{QStringLiteral("trip-sheet.csv")});
        return;
    }
    QCOMPARE(result.oldFileKept, oldFile);
    if (oldFile)
        QCOMPARE(readAll(path), old);
    else if (fault != u"a folder of that name")
        QVERIFY(!QFile::exists(path));
    // Nothing left behind: no temporary file, no empty file of the new name.
    QCOMPARE(namesIn(folder), before);
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
