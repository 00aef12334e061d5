// The windows core reaches without knowing their folders: the editors, the
// property windows, the map windows and the viewers. Their folders implement
// the small interfaces below and app/ registers a factory for each name, so
// that core can create, find and close them. Every window exists at most
// once: it is created on first use and destroyed when it unloads (its widget
// has Qt::WA_DeleteOnClose).
#pragma once

#include "core/PointList.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;

namespace Windows {

// Names of the windows, in the order the main window unloads them.
inline const QString PointEditor = QStringLiteral("Wendlock");
inline const QString TraceEditor = QStringLiteral("Wendlock2");
inline const QString MapFan = QStringLiteral("MapFan");
inline const QString MapFan2 = QStringLiteral("MapFan2");
inline const QString AtrasMap = QStringLiteral("AtrasMap");
inline const QString AtrasMap98 = QStringLiteral("AtrasMap98");
inline const QString PointProp = QStringLiteral("PointProp");
inline const QString PointProp2 = QStringLiteral("PointProp2");
inline const QString HenshinWave = QStringLiteral("HenshinWave");
inline const QString HolidayE = QStringLiteral("HolidayE");
inline const QString HolidayW = QStringLiteral("HolidayW");
inline const QString OvisRom = QStringLiteral("OvisRom");
inline const QString WWWForm = QStringLiteral("WWWForm");

// The shutdown order of the main window.
QStringList ShutdownOrder();

using Factory = std::function<QWidget*()>;

// Registers how a window is made (app/ does this once; tests install fakes).
void Register(const QString& name, Factory factory);
void Unregister(const QString& name);
// The same for a window that stays outside the workspace: the child host
// never receives it (the page viewer).
void RegisterTopLevel(const QString& name, Factory factory);

// Adds a new child window to the main window's workspace; set by the main
// window. Without one, a window is shown on its own.
void SetChildHost(std::function<void(QWidget*)> host);

// The main window's status panel keyed key (its SetStatusBar); windows
// call it on activation. The main window installs the handler.
void SetMainStatusBar(const QString& key, const QString& text, const QString& tip);
void SetMainStatusHandler(std::function<void(const QString&, const QString&, const QString&)> handler);

// The main window itself (message and dialog parent), when there is one.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// True while the main window unloads its children at shutdown; a window
// that had to refuse then (a job still running) repeats the shutdown
// (closes the main window again) once it has closed.
bool ShuttingDown();
void SetShuttingDown(bool on);

// The window when it is loaded, else nullptr.
QWidget* Find(const QString& name);

// The window, created (loaded) when it is not loaded yet; nullptr when no
// factory is registered. A new window is handed to the child host.
QWidget* Load(const QString& name);

// Loads and shows the window and makes it active.
QWidget* Show(const QString& name);

// Unloads the window (runs its close handling). True when it is gone
// afterwards (also when it was not loaded).
bool Unload(const QString& name);

}  // namespace Windows

// What the main window needs of an editor (the point and the track editor).
class IEditorWindow {
public:
    virtual ~IEditorWindow() = default;
    // True while the data has unsaved changes.
    virtual bool UpDateFlg() const = 0;
    // True until the editor has handled its first activation.
    virtual void SetFirstProc(bool first) = 0;
    // Shows the map of the current row.
    virtual void MapViewClick() = 0;
    // The editor's open command (asks for a file and reads it).
    virtual void DataFileOpen() = 0;
};

// The rows of an editor's list as the windows that show or edit one row ask
// for them (the property windows, the map windows, the viewers), without
// reading the editor's widgets or the texts of its columns. View rows count
// from 0 in the order the list shows them (the point editor's list may be
// sorted; the track editor's never is); data indexes are the rows' places in
// the editor's lists.
class IEditorRows {
public:
    virtual ~IEditorRows() = default;
    // Rows in the list.
    virtual int RowCount() const = 0;
    // The data index shown in view row viewRow; -1 outside the list.
    virtual int DataIndexOfRow(int viewRow) const = 0;
    // The view row that shows data index dataIndex; -1 when no row does.
    virtual int RowOfDataIndex(int dataIndex) const = 0;
    // The current row's data index; -1 without a current row.
    virtual int CurrentDataIndex() const = 0;
    // Makes the row before (delta < 0) or after (delta > 0) the current one,
    // in view order, the only selected and the current row, and returns its
    // data index. At either end nothing changes and the result is -1. The
    // caller refreshes what shows the row (the editor's own follow-ups do not
    // run).
    virtual int StepRow(int delta) = 0;
};

// What the disc and spot viewers and core need of the point editor.
class IPointEditor : public IEditorWindow {
public:
    virtual General::PointList& Points() = 0;
    // Refreshes after rows were appended to Points().
    virtual void AddDataUpDate() = 0;
};

// The point editor's add-from-file command (its dialog appends registered
// points to the point editor's own lists, marks them changed, rebuilds and
// keeps the 100-point limit). The track editor's item of the same caption
// runs it on the loaded point editor.
class IPointFileAdd {
public:
    virtual ~IPointFileAdd() = default;
    virtual void RunFileAdd() = 0;
};

// A child window that runs its activation handling (Form_Activate) each
// time it becomes the active window of the workspace; the main window calls
// it. A window shown on its own runs it on its own activation.
class IActivation {
public:
    virtual ~IActivation() = default;
    virtual void Form_Activate() = 0;
};

// A window that asks for a map: the map windows write a picked position into
// its boxes and call SetPosiTable. A window may lack the name box.
class IMapCaller {
public:
    virtual ~IMapCaller() = default;
    virtual QLineEdit* PointNameBox() { return nullptr; }
    // The text of the window's point name, for the map windows' "PointName"
    // panel: the name box's text by default; nothing for a window without
    // a point name.
    virtual std::optional<QString> PointNameText();
    // True when the point name is a box the user edits (the address
    // hand-over writes only into such a box).
    virtual bool PointNameEditable() { return false; }
    // Index 0 to 3: degrees, minutes, seconds, sub-second part.
    virtual QLineEdit* PosiDataN(int index) = 0;
    virtual QLineEdit* PosiDataE(int index) = 0;
    virtual void SetPosiTable() = 0;
};

// The main window's arrangements of its child windows (the window menu's
// items; each has its own routine).
class IChildArrangement {
public:
    virtual ~IChildArrangement() = default;
    virtual void TileHorizontally() = 0;  // one above the other, each the full width
    virtual void TileVertically() = 0;    // side by side, each the full height
    virtual void Cascade() = 0;
    virtual void ArrangeIcons() = 0;      // minimised windows in a row along the bottom
};

template <class T>
T* WindowAs(const QString& name)
{
    return dynamic_cast<T*>(Windows::Find(name));
}
