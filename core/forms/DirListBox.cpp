/*
 * Shows one folder as a flat list of rows, each carrying its full path as item data. Double click,
 * Enter and outside callers all end in setPath, which checks the folder, stores it, rebuilds the
 * rows and only then signals. chainCount_ marks where the chain ends and the subfolders begin, so
 * each rebuild sets it again.
 */
#include "core/forms/DirListBox.h"

#include "core/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace {
constexpr int PathRole = Qt::UserRole + 1;
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open(row(item)); });
}

bool DirListBox::setPath(const QString& path)
{
    // QDir reads an empty path as the working directory, so it is refused before that can happen.
    if (path.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QDir(Paths::Normalize(path)).absolutePath());
    const QFileInfo fi(p);
    // On a folder, the execute permission is the right to enter it; read permission alone only
    // gives the names.
    if (!fi.isDir() || !fi.isReadable() || !fi.isExecutable())
        return false;
    const bool differs = p != path_;
    path_ = p;
    refresh();
    if (differs)
        Q_EMIT changed(path_);
    return true;
}

void DirListBox::refresh()
{
    clear();
    chainCount_ = 0;
    if (path_.isEmpty())
        return;
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain: "/", then each folder down to the current one.
    QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString cur = QStringLiteral("/");
    auto add = [this](const QString& text, const QString& full, const QIcon& icon, int level) {
        auto* item = new QListWidgetItem(icon, QString(level * 2, QLatin1Char(' ')) + text);
        item->setData(PathRole, full);
        item->setToolTip(full);
        addItem(item);
    };
    add(QStringLiteral("/"), cur, openIcon, 0);
    int level = 1;
    // For "/home/user" the rows are "/", "home" indented by 2 and "user" by 4; chainCount_ becomes
    // 3 and subfolders are indented by 6.
    for (const QString& part : parts) {
        cur = Paths::Join(cur, part);
        add(part, cur, openIcon, level++);
    }
    chainCount_ = count();
    setCurrentRow(chainCount_ - 1);
    QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& s : subs)
        add(s, Paths::Join(path_, s), closedIcon, level);
}

QString DirListBox::entryPath(int r) const
{
    const QListWidgetItem* it = item(r);
    return it ? it->data(PathRole).toString() : QString();
}

QStringList DirListBox::subfolders() const
{
    QStringList out;
    for (int r = chainCount_; r < count(); ++r)
        out.append(Paths::FileNamePart(entryPath(r)));
    return out;
}

void DirListBox::open(int r)
{
    // The path is copied out first, because setPath rebuilds the list and deletes the item it came
    // from.
    const QString p = entryPath(r);
    if (!p.isEmpty())
        setPath(p);
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter is consumed here, so the base class cannot activate a row of the rebuilt list as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
