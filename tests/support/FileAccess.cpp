/*
 * Sets up file trouble for tests. Guard objects change the environment, capabilities, file size
 * limit or mounts when constructed, and their destructors work from what was saved then, so guards
 * of one kind should nest rather than overlap. The functions after them read, write and make
 * files; MakeSpecialFile and AddSpecialFileRows share their kind strings, which must stay equal.
 */
#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <span>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/syscall.h>
#include <unistd.h>

TemporaryConfigFolder::TemporaryConfigFolder()
    : previous(qgetenv("OMBRIX_SYSCONFDIR"))
{
    qputenv("OMBRIX_SYSCONFDIR", dir.path().toUtf8());
}

// The body runs before the member dir is destroyed, so the settings folder is writable again when
// QTemporaryDir removes the tree.
TemporaryConfigFolder::~TemporaryConfigFolder()
{
    // Folders a test made unwritable must not stop the clean-up.
    QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("OMBRIX_SYSCONFDIR", previous);
}

namespace {

constexpr unsigned overridingCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN,
                                               CAP_FSETID};

// The first three override permissions, the other two the owners.
std::span<const unsigned> capabilities(PermissionsEnforced::Extent extent)
{
    return std::span(overridingCapabilities).first(extent == PermissionsEnforced::Permissions ? 3 : 5);
}

bool setEffective(PermissionsEnforced::Extent extent, bool keep)
{
    // Version 3 passes the capability bits as two 32-bit words, hence data[2] and the cap / 32
    // index; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (unsigned cap : capabilities(extent)) {
        const unsigned bit = 1u << (cap % 32);
        // Only the effective set changes. The permitted set keeps the bits, which lets the
        // destructor raise them again.
        if (keep)
            data[cap / 32].effective |= (data[cap / 32].permitted & bit);
        else
            data[cap / 32].effective &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

// dropped is false for a non-root user or after a failed call, and the destructor then leaves the
// capabilities alone.
PermissionsEnforced::PermissionsEnforced(Extent extent)
    : extent(extent)
    , dropped(geteuid() == 0 && setEffective(extent, false))
{
}

PermissionsEnforced::~PermissionsEnforced()
{
    if (dropped)
        setEffective(extent, true);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft = static_cast<long long>(limit.rlim_cur);
    previousHard = static_cast<long long>(limit.rlim_max);
    // By default SIGXFSZ ends the process; once it is ignored, a write past the limit fails with
    // EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, because a lowered hard limit could not be raised again without
    // privilege.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{static_cast<rlim_t>(previousSoft), static_cast<rlim_t>(previousHard)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

SmallFileSystem::SmallFileSystem(long long bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted = dir.isValid()
        && mount("ombrix-test", QFile::encodeName(dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                 options.constData())
            == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // This must come before dir is destroyed, as a mount point cannot be removed; MNT_DETACH works
    // even while files on it are open.
    if (mounted)
        umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString MakeSpecialFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QStringLiteral("named pipe")) {
        mkfifo(name.constData(), 0666);
    } else if (kind == QStringLiteral("socket")) {
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        listen(listening, 1);
    } else if (kind == QStringLiteral("folder")) {
        QDir().mkpath(path);
    } else if (kind == QStringLiteral("sparse 1 GiB + 1")) {
        QFile file(path);
        // Resizing extends the file without writing data, so its 1073741825 bytes take hardly any
        // disk space.
        if (file.open(QIODevice::WriteOnly))
            file.resize((qint64(1) << 30) + 1);
    } else if (kind == QStringLiteral("character device")) {
        // The path argument goes unused here, so callers must open the returned path, not the one
        // they passed.
        return QStringLiteral("/dev/zero");
    }
    return path;
}

void AddSpecialFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    for (const char *kind : {"named pipe", "socket", "folder", "character device"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << QStringLiteral("it is a %1, not a file").arg(kind);
    QTest::newRow("sparse 1 GiB + 1")
        << QStringLiteral("sparse 1 GiB + 1")
        << QStringLiteral("it holds 1073741825 bytes, more than the 1 GiB (1073741824 bytes) that can be opened");
}
