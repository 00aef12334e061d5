/*
 * Keeps a combo box of cleaned volume roots and maps a path to the longest listed root that
 * contains it. A user's choice goes through choose, which tests the volume before accepting it and
 * emitting changed. setDrive and setDrives move the selection with signals blocked. previous_
 * holds the last accepted row, the one choose returns to when a volume cannot be read.
 */
#include "core/forms/DriveListBox.h"

#include "core/MsgBox.h"
#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace {
QString cleanRoot(const QString& root)
{
    // Cleaning removes a trailing slash, so roots can be compared as plain text.
    QString r = QDir::cleanPath(Paths::Normalize(root));
    if (r.isEmpty())
        r = QStringLiteral("/");
    return r;
}

bool under(const QString& path, const QString& root)
{
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The added slash keeps "/media/usb2" from counting as part of "/media/usb". The root "/"
    // needs its own case above, since it would otherwise be tested as "//".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}
}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::activated, this, &DriveListBox::choose);
}

void DriveListBox::refresh()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (v.isValid())
            roots.append(v.rootPath());
    }
    setDrives(roots);
}

void DriveListBox::setDrives(const QStringList& roots)
{
    // The choice is remembered by root, not by row, because rows move when the list is rebuilt. If
    // that root is gone, row 0 ("/") is chosen.
    const QString keep = drive();
    QStringList list;
    list.append(QStringLiteral("/"));
    QStringList rest;
    for (const QString& r : roots) {
        const QString c = cleanRoot(r);
        if (!list.contains(c) && !rest.contains(c))
            rest.append(c);
    }
    std::sort(rest.begin(), rest.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list += rest;
    filling_ = true;
    {
        const QSignalBlocker block(this);
        clear();
        for (const QString& r : list)
            addItem(r, r);
        const int i = keep.isEmpty() ? 0 : indexOf(keep);
        setCurrentIndex(i < 0 ? 0 : i);
    }
    previous_ = currentIndex();
    filling_ = false;
}

QStringList DriveListBox::drives() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(itemData(i).toString());
    return out;
}

QString DriveListBox::drive() const
{
    const int i = currentIndex();
    return i < 0 ? QString() : itemData(i).toString();
}

int DriveListBox::indexOf(const QString& root) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).toString() == root)
            return i;
    }
    return -1;
}

void DriveListBox::addRoot(const QString& root)
{
    const QSignalBlocker block(this);
    // Starting at row 1 keeps "/" first. An insertion can shift the chosen row, so previous_ is
    // out of date until setDrive sets it again.
    int pos = 1;
    while (pos < count() && itemData(pos).toString().compare(root, Qt::CaseInsensitive) < 0)
        ++pos;
    insertItem(pos, root, root);
}

QString DriveListBox::volumeOf(const QString& path) const
{
    const QString p = QDir::cleanPath(Paths::Normalize(path));
    QString best = QStringLiteral("/");
    for (const QString& r : drives()) {
        // With "/", "/mnt" and "/mnt/card" listed, "/mnt/card/a" matches all three and the
        // longest, "/mnt/card", wins.
        if (under(p, r) && r.size() > best.size())
            best = r;
    }
    return best;
}

QString DriveListBox::folderOf(const QString& root) const
{
    const QString cur = QDir::currentPath();
    if (volumeOf(cur) == root)
        return cur;
    return root;
}

bool DriveListBox::setDrive(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString p = QDir::cleanPath(Paths::Normalize(path));
    QString root = volumeOf(p);
    // A volume the list does not know yet (mounted since it was filled).
    const QStorageInfo info(p);
    if (info.isValid()) {
        const QString r = cleanRoot(info.rootPath());
        // Only a root longer than the one found is new: had it been listed, volumeOf would have
        // returned it already. This also prevents duplicates.
        if (r.size() > root.size() && under(p, r)) {
            addRoot(r);
            root = r;
        }
    }
    const QSignalBlocker block(this);
    setCurrentIndex(indexOf(root));
    previous_ = currentIndex();
    return true;
}

bool DriveListBox::IsReadable(const QString& root)
{
    const QFileInfo fi(root);
    if (!fi.isDir() || !fi.isReadable())
        return false;
    const QStorageInfo info(root);
    return info.isValid() && info.isReady();
}

void DriveListBox::choose(int index)
{
    if (filling_ || index < 0)
        return;
    // Picking the accepted row again emits nothing, so listeners keep their present folder.
    if (index == previous_) {
        setCurrentIndex(index);
        return;
    }
    const QString root = itemData(index).toString();
    if (!IsReadable(root)) {
        MsgBox(QStringLiteral("ドライブ [") + root + QStringLiteral("] を読み込めません。\r") +
                   QStringLiteral("ﾃﾞｨｽｸやﾒﾃﾞｨｱが入っているか確認して下さい。"),
               Vb::Exclamation, QStringLiteral("ドライブエラー"));
        // The combo box has already moved to the new row when activated arrives, so the old row
        // must be put back, silently.
        const QSignalBlocker block(this);
        setCurrentIndex(previous_);
        return;
    }
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    // Updated before the signal, so a listener that calls setDrive has its own value of previous_
    // kept.
    previous_ = index;
    Q_EMIT changed(root);
}
