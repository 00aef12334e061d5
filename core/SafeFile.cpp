#include "core/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// 76 when the folder of path does not exist, else 75.
int accessError(const QString& path) { return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? 75 : 76; }

// The error number of a path that cannot be read.
int missingError(const QString& path) { return accessError(path) == 76 ? 76 : 53; }

// Opens a regular file for reading without ever blocking in open; -1 with
// the error number in err when it cannot or must not be read.
int openRegular(const QString& path, int& err)
{
    const QByteArray name = native(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        err = path.isEmpty() ? 53 : missingError(path);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        err = 75;
        return -1;
    }
    // O_NONBLOCK: should the name be swapped for a FIFO between the check and
    // the open, the open still returns at once; fstat then refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        err = 75;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        err = 75;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Reads up to size bytes; false on a read error.
bool readFd(int fd, char* buffer, qint64 size, qint64& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, static_cast<size_t>(size - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    return true;
}

bool writeFd(int fd, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new, empty file beside target, created with the usual permissions of a
// new file; -1 when none can be made.
int createTemporary(const QByteArray& target, QByteArray& tempName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace

bool OpenRead(const QString& path, QFile& file)
{
    int err = 0;
    const int fd = openRegular(path, err);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

int Read(const QString& path, char* buffer, qint64 size, qint64& got)
{
    got = 0;
    int err = 0;
    const int fd = openRegular(path, err);
    if (fd < 0)
        return err;
    const bool ok = readFd(fd, buffer, size, got);
    ::close(fd);
    return ok ? 0 : 75;
}

int ReadAll(const QString& path, QByteArray& data)
{
    data.clear();
    int err = 0;
    const int fd = openRegular(path, err);
    if (fd < 0)
        return err;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        // The size is only a hint: the file may grow or shrink meanwhile.
        QByteArray buf(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            qint64 got = 0;
            ok = readFd(fd, buf.data() + total, buf.size() - total, got);
            total += got;
            if (!ok || total < buf.size())
                break;
            buf.resize(buf.size() * 2);
        }
        buf.truncate(total);
        data = buf;
    }
    ::close(fd);
    if (!ok)
        data.clear();
    return ok ? 0 : 75;
}

int Write(const QString& givenPath, QByteArrayView bytes)
{
    if (givenPath.isEmpty())
        return 75;
    QString path = givenPath;
    const QFileInfo info(givenPath);
    if (info.isSymLink() && info.exists())
        path = info.canonicalFilePath();
    const QByteArray target = native(path);

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0))
        return 75;
    if (accessError(path) == 76)
        return 76;

    QByteArray temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0)
        return 75;
    bool ok = true;
    if (exists) {
        // The owner stays where it may (root saving a user's file); the
        // permission bits always do.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && writeFd(fd, bytes.data(), bytes.size());
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return 75;
    }
    return 0;
}

int Copy(const QString& source, const QString& target)
{
    QByteArray data;
    const int err = ReadAll(source, data);
    if (err != 0)
        return err;
    return Write(target, data);
}

}  // namespace SafeFile
