#include "FileAccess.h"

#include <QFile>

#include <csignal>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

TemporaryConfigFolder::TemporaryConfigFolder()
    : previous(qgetenv("OMBRIX_SYSCONFDIR"))
{
    qputenv("OMBRIX_SYSCONFDIR", dir.path().toUtf8());
}

TemporaryConfigFolder::~TemporaryConfigFolder()
{
    // Folders a test made unwritable must not stop the clean-up.
    QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("OMBRIX_SYSCONFDIR", previous);
}

namespace {

constexpr unsigned overridingCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool setEffective(bool keep)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (unsigned cap : overridingCapabilities) {
        const unsigned bit = 1u << (cap % 32);
        if (keep)
            data[cap / 32].effective |= (data[cap / 32].permitted & bit);
        else
            data[cap / 32].effective &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced()
    : dropped(geteuid() == 0 && setEffective(false))
{
}

PermissionsEnforced::~PermissionsEnforced()
{
    if (dropped)
        setEffective(true);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft = static_cast<long long>(limit.rlim_cur);
    previousHard = static_cast<long long>(limit.rlim_max);
    std::signal(SIGXFSZ, SIG_IGN);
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
