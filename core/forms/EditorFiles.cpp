/*
 * Holds the steps for replacing or extending an editor's data from a file. FilterFileDrop turns
 * drag events into a path list through DroppedPaths and hands it to a callback. TakeDroppedFile
 * checks such a list and leaves an accepted path in General::CommandFile.
 */
#include "core/forms/EditorFiles.h"

#include "core/General.h"
#include "core/MsgBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace EditorFiles {

bool DiscardForOpen()
{
    // The second button, No, is the default, so a stray Enter keeps the changed data.
    return MsgBox(QStringLiteral("データが変更されています。\r"
                                 "ファイルを読み込むと変更したデータが破棄されますが\rよろしいですか？"),
                  Vb::YesNo | Vb::Question | Vb::DefaultButton2) == Vb::Yes;
}

bool DiscardForDrop()
{
    return MsgBox(QStringLiteral("データが変更されています。\r"
                                 "終了すると変更したデータが保存されませんが\rよろしいですか？"),
                  Vb::YesNo | Vb::Question | Vb::DefaultButton2) == Vb::Yes;
}

bool TakeDroppedFile(const QStringList& paths, const std::function<bool(const QString&)>& accepts)
{
    if (paths.size() != 1) {
        MsgBox(QStringLiteral("ドラック＆ドロップで利用できるファイルは１つです。"), Vb::Exclamation);
        return false;
    }
    General::CommandFile = paths.front();
    // CommandFile is set before accepts runs. An empty path, which DroppedPaths gives for a web
    // address, is refused without calling accepts.
    if (General::CommandFile.isEmpty() || !accepts(General::CommandFile)) {
        General::CommandFile.clear();
        return false;
    }
    return true;
}

bool AppendsDrop(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

QStringList DroppedPaths(const QMimeData* data)
{
    QStringList paths;
    // Entries that are not local files still count: one file dropped together with one link gives
    // two paths, which TakeDroppedFile refuses.
    for (const QUrl& url : data->urls())
        paths.append(url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}

bool FilterFileDrop(QEvent* event, const std::function<void(const QStringList&, Qt::KeyboardModifiers)>& drop)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt derives the drag enter and move events from QDropEvent, so this cast fits both.
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasUrls())
            return false;
        e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasUrls())
            return false;
        const QStringList paths = DroppedPaths(e->mimeData());
        e->acceptProposedAction();
        drop(paths, e->modifiers());
        return true;
    }
    default:
        return false;
    }
}

}  // namespace EditorFiles
