#include "safesave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace corvanta {

namespace {

SaveResult failed(int error) { return {false, saveFailureReason(error)}; }

// Why the temporary file could not be made beside the target, asked of the system directly.
SaveResult cannotOpen(const QFileInfo &target, int openError)
{
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return failed(ENOENT);
    if (!folder.isDir())
        return failed(ENOTDIR);
    if (target.isDir())
        return failed(EISDIR);
    // Asked with the process's effective rights, as the open was made.
    const auto writable = [](const QString &path) {
        return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
    };
    if (!writable(folder.absoluteFilePath()))
        return failed(errno);
    if (target.exists() && !writable(target.absoluteFilePath()))
        return {false, QStringLiteral("This file is read-only.")};
    return failed(openError);
}

SaveResult write(const QFileInfo &target, QByteArrayView bytes)
{
    // No direct-write fallback: where no temporary file can be made beside it, the target is
    // left alone rather than truncated and written over.
    QSaveFile file(target.filePath());
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotOpen(target, errno);
    for (qsizetype done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 wrote = file.write(bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) {
            // (Qt reports a full disk as a resource error.)
            const int error = errno ? errno : (file.error() == QFileDevice::ResourceError ? ENOSPC : EIO);
            file.cancelWriting();  // the temporary file is removed as `file` closes
            return failed(error);
        }
        done += qsizetype(wrote);
    }
    // Some file systems take the blocks only when the file is flushed to the disk (delayed
    // allocation, network disks): a full disk shows there, before anything is renamed.
    errno = 0;
    if (!file.flush() || ::fsync(file.handle()) != 0 || file.error() != QFileDevice::NoError) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        return failed(error);
    }
    if (file.size() != bytes.size()) {
        file.cancelWriting();
        return failed(EIO);
    }
    errno = 0;
    if (!file.commit())
        return failed(errno ? errno : EIO);
    return {true, {}, false};
}

}  // namespace

QString saveFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk is full.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("You cannot write in this folder.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("This folder does not exist.");
    case EISDIR:
        return QStringLiteral("A folder of that name is there.");
    case EFBIG:
        return QStringLiteral("The file is larger than this system allows.");
    default:
        return QStringLiteral("The file could not be written (%1).")
            .arg(error ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("unknown error"));
    }
}

SaveResult saveFile(const QString &path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    SaveResult result = write(target, bytes);
    result.oldFileKept = !result.saved && target.isFile();
    return result;
}

}  // namespace corvanta
