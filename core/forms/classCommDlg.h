// The program's file dialog: every window that asks for a file name sets
// the caption, filter, default extension, flags and initial name, calls
// ShowOpen or ShowSave, and reads the chosen full path from filename (empty
// when the user cancelled). It wraps the non-native QFileDialog, which opens
// in the current folder. Tests install a handler in place of the dialog.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// Option bits of Flags.
namespace Ofn {
inline constexpr int OverwritePrompt = 0x2;
inline constexpr int HideReadOnly = 0x4;
inline constexpr int PathMustExist = 0x800;
inline constexpr int FileMustExist = 0x1000;
inline constexpr int OpenFlags = 6148;  // HideReadOnly | PathMustExist | FileMustExist
inline constexpr int SaveFlags = 6150;  // OpenFlags | OverwritePrompt
}  // namespace Ofn

// What a dialog is asked to show; handed to an installed handler.
struct FileDialogRequest {
    int action = 1;              // 1 open, 2 save
    QString title;               // DialogTitle
    QString filter;              // Filter as the caller set it ("desc|pat|...")
    QStringList nameFilters;     // the type box's entries, "desc (pat)"
    QString defaultExt;          // DefaultExt as set (".csv")
    int flags = 0;
    QString filename;            // the initial name
    QString directory;           // the folder the dialog opens in
    bool alsoNoExtension = false;
};

// Returns the chosen path, or nothing for a cancel.
using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;

class classCommDlg {
public:
    explicit classCommDlg(QWidget* owner = nullptr) : OwnerhWnd(owner) {}

    QString DefaultExt;
    QString DialogTitle;
    QString Filter;
    int Flags = 0;
    QPointer<QWidget> OwnerhWnd;
    QString filename;
    // Besides the patterns of a filter that names an extension, also list
    // files without any extension (programs on Linux have none).
    bool AlsoNoExtension = false;

    void ShowOpen();
    void ShowSave();
    // The viewers' CSV exports: the save dialog with their title, filter,
    // extension and flags, proposedName first; the event loop runs once
    // after it. Returns the chosen path, empty for a cancel.
    QString ShowCsvSave(const QString& proposedName);
    // 1 acts as ShowOpen, 2 as ShowSave; any other value shows nothing and
    // sets filename to "0".
    void Action(int new_Action);

    // "desc|pat|desc|pat" as the type box's entries "desc (pat)"; "*.*"
    // becomes "*".
    static QStringList NameFilters(const QString& filter);
    // The default extension without its point ("" for none).
    static QString Suffix(const QString& defaultExt);
    // path with the default extension added when its name has none.
    static QString WithDefaultExt(const QString& path, const QString& defaultExt);

    // Installs the function that answers in place of the dialog (tests);
    // an empty one restores the dialog. Returns the previous one.
    static FileDialogHandler SetHandler(FileDialogHandler handler);

private:
    QString ShowDialog(int action);
};
