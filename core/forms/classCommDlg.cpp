#include "core/forms/classCommDlg.h"

#include "core/FilePattern.h"
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {
FileDialogHandler& handler()
{
    static FileDialogHandler h;
    return h;
}

// Lets the dialog's view show, beside the files its name filter passes,
// the files without an extension.
class NoExtensionProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    bool enabled = false;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex i = sourceModel()->index(row, 0, parent);
        if (!i.isValid())
            return true;
        const auto* fs = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!fs || fs->isDir(i))
            return true;
        if (sourceModel()->flags(i) & Qt::ItemIsEnabled)
            return true;
        return enabled && FilePattern::HasNoExtension(fs->fileName(i));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
        if (index.isValid())
            f |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return f;
    }
};

std::optional<QString> runDialog(const FileDialogRequest& r, QWidget* owner)
{
    QFileDialog dlg(owner, r.title, r.directory);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(r.action == 2 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (r.action == 1 && (r.flags & Ofn::FileMustExist))
        dlg.setFileMode(QFileDialog::ExistingFile);
    else
        dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & Ofn::OverwritePrompt));
    // Name filters never look at letter case.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    auto* proxy = new NoExtensionProxy(&dlg);
    proxy->enabled = r.alsoNoExtension;
    if (r.alsoNoExtension) {
        // Files the name filter refuses stay in the model (disabled); the
        // proxy lets those without an extension through.
        if (auto* fs = dlg.findChild<QFileSystemModel*>())
            fs->setNameFilterDisables(true);
        dlg.setProxyModel(proxy);
    }
    dlg.setDirectory(r.directory);
    if (!r.nameFilters.isEmpty()) {
        dlg.setNameFilters(r.nameFilters);
        dlg.selectNameFilter(r.nameFilters.first());
    }
    dlg.setDefaultSuffix(classCommDlg::Suffix(r.defaultExt));
    if (!r.filename.isEmpty())
        dlg.selectFile(r.filename);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}
}  // namespace

QStringList classCommDlg::NameFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList pats = FilePattern::Split(parts[i + 1]);
        for (QString& p : pats) {
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        // A description that already ends with its pattern in brackets
        // shows it once, as the dialog will match it.
        const QString desc = parts[i];
        const QString own = QLatin1Char('(') + parts[i + 1].trimmed() + QLatin1Char(')');
        if (desc.trimmed().endsWith(own, Qt::CaseInsensitive))
            out.append(desc.trimmed().chopped(own.size()) + QLatin1Char('(') + pats.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
        else
            out.append(desc + QStringLiteral(" (") + pats.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}

QString classCommDlg::Suffix(const QString& defaultExt)
{
    QString s = defaultExt.trimmed();
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s;
}

QString classCommDlg::WithDefaultExt(const QString& path, const QString& defaultExt)
{
    const QString suffix = Suffix(defaultExt);
    if (suffix.isEmpty() || path.isEmpty())
        return path;
    const QString name = Paths::FileNamePart(path);
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

FileDialogHandler classCommDlg::SetHandler(FileDialogHandler h)
{
    FileDialogHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

QString classCommDlg::ShowDialog(int action)
{
    FileDialogRequest r;
    r.action = action;
    r.title = DialogTitle;
    r.filter = Filter;
    r.nameFilters = NameFilters(Filter);
    r.defaultExt = DefaultExt;
    r.flags = Flags;
    r.filename = filename;
    r.directory = QDir::currentPath();
    r.alsoNoExtension = AlsoNoExtension;
    const std::optional<QString> chosen = handler() ? handler()(r) : runDialog(r, OwnerhWnd.data());
    if (!chosen || chosen->isEmpty())
        return {};
    QString path = Paths::Normalize(*chosen);
    if (QFileInfo(path).isRelative())
        path = QDir(r.directory).absoluteFilePath(path);
    path = QDir::cleanPath(path);
    // An open dialog takes an existing name as it is.
    if (action == 1 && QFileInfo::exists(path))
        return path;
    return WithDefaultExt(path, DefaultExt);
}

void classCommDlg::ShowOpen() { filename = ShowDialog(1); }

QString classCommDlg::ShowCsvSave(const QString& proposedName)
{
    filename = proposedName;
    DialogTitle = QStringLiteral("名前を付けて保存");
    Filter = QStringLiteral("CSVﾌｧｲﾙ(*.csv)|*.csv|すべてのﾌｧｲﾙ (*.*)|*.*");
    DefaultExt = QStringLiteral(".csv");
    Flags = Ofn::SaveFlags;
    ShowSave();
    // The owner may unload while events run: nothing of this object is
    // touched after them.
    const QString chosen = filename;
    QCoreApplication::processEvents();
    return chosen;
}

void classCommDlg::ShowSave() { filename = ShowDialog(2); }

void classCommDlg::Action(int new_Action)
{
    if (new_Action == 1)
        ShowOpen();
    else if (new_Action == 2)
        ShowSave();
    else
        filename = QStringLiteral("0");
}
