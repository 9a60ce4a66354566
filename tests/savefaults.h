// Real faults for the tests of saving a file: a small file system that is full, a folder the
// process cannot write in, and a process whose writes fail past a byte. Each is what the
// system itself does, not a stand-in: the code under test meets the errors it meets on a
// user's machine.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvanta::testutil {

// Puts the process in a mount namespace of its own, so that a file system a test mounts
// vanishes with the process however it ends. Must run before any thread starts (a static
// initialiser of the test); returns why not, empty when done.
inline QString enterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("a mount namespace of its own was refused (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Mounts below "/" are usually shared with the namespace left: stop them propagating back.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts could not be made private (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

// A tmpfs of `kib` KiB mounted on `folder` for the object's life (in the namespace entered
// above), or why not.
class SmallDisk
{
public:
    SmallDisk(const QString &privateMounts, const QString &folder, int kib) : m_folder(QFile::encodeName(folder))
    {
        if (!privateMounts.isEmpty()) {
            m_why = privateMounts;
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) != 0)
            m_why = QStringLiteral("mounting a small file system was refused (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Fills the file system to its last block with a file of that name; false if it could not.
    bool fillUp(const QString &name) const
    {
        QFile filler(QDir(QFile::decodeName(m_folder)).filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) { }
        return filler.error() == QFileDevice::ResourceError;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_why;
};

// The calling thread's effective capabilities less those that let root write where the
// permissions say no, for the object's life; a folder's permissions then hold for root as
// for anyone. Nothing changes for a process that is not root.
class NoPermissionOverride
{
public:
    NoPermissionOverride()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~NoPermissionOverride()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    NoPermissionOverride(const NoPermissionOverride &) = delete;
    NoPermissionOverride &operator=(const NoPermissionOverride &) = delete;

    // Whether the folder's permissions now hold.
    bool holds() const { return m_lowered || ::geteuid() != 0; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// Every write of the process past `bytes` into a file fails (EFBIG) for the object's life,
// as on a disk that takes no more.
class WritesFailPast
{
public:
    explicit WritesFailPast(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        const rlimit limit{bytes, m_saved.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~WritesFailPast()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    WritesFailPast(const WritesFailPast &) = delete;
    WritesFailPast &operator=(const WritesFailPast &) = delete;

    bool set() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

// A folder's write permission taken away for the object's life.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        m_set = ::chmod(m_folder.constData(), 0555) == 0;
    }
    ~ReadOnlyFolder() { ::chmod(m_folder.constData(), 0755); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool set() const { return m_set; }

private:
    QByteArray m_folder;
    bool m_set = false;
};

}  // namespace corvanta::testutil
