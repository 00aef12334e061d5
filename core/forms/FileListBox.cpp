/*
 * Lists the matching files of one folder and keeps names_ in the same order as the rows, so one
 * row number serves both. Changes of folder or pattern go through refresh, which rebuilds the two
 * together and emits listed even when nothing was found.
 */
#include "core/forms/FileListBox.h"

#include "core/FilePattern.h"
#include "core/Paths.h"

#include <QDir>
#include <QKeyEvent>

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { Q_EMIT fileClicked(row(it)); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { Q_EMIT fileActivated(row(it)); });
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    // Keyboard moves choose a row as a click does.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // An arrow key at either end of the list leaves the row unchanged and so signals nothing.
    if (currentRow() != before && currentRow() >= 0)
        Q_EMIT fileClicked(currentRow());
}

void FileListBox::setPath(const QString& path)
{
    path_ = path.isEmpty() ? QString() : QDir::cleanPath(Paths::Normalize(path));
    refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh()
{
    clear();
    names_.clear();
    if (!path_.isEmpty()) {
        const QStringList all = QDir(path_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString& n : all) {
            if (FilePattern::Matches(n, pattern_))
                names_.append(n);
        }
        std::sort(names_.begin(), names_.end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            // Names that differ only in case are ordered by an exact comparison, which keeps their
            // order fixed.
            return c != 0 ? c < 0 : a < b;
        });
        addItems(names_);
    }
    Q_EMIT listed();
}

QString FileListBox::filePath(int row) const
{
    // Row -1, Qt's value for no current row, also ends here and gives an empty path.
    if (row < 0 || row >= names_.size())
        return {};
    return Paths::Join(path_, names_[row]);
}
